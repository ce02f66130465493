// The VERTEX records that POLYLINE-type entities own (2D and 3D polylines, polygon and polyface
// meshes), in one place for file writers and readers: a POLYLINE record is followed by its
// vertex records (a polyface mesh's vertices, then its face records) and a SEQEND.
#pragma once

#include <optional>

#include "host/base/result.h"
#include "host/db/coded_value.h"
#include "host/db/entity.h"
#include "host/db/ids.h"
#include "host/export.h"

namespace host {

// How many VERTEX records follow the entity's POLYLINE record; 0 for other kinds.
HOST_API int VertexRecordCount(const Entity& entity);
// The handle the record keeps (null when it has none yet: the writer gives it one).
HOST_API Handle VertexRecordHandle(const Entity& entity, int index);
// The record's fields after its common entity section ({100 AcDbEntity}, layer). InvalidInput
// for an index out of range, NotApplicable for other kinds.
HOST_API Status AppendVertexRecordFields(const Entity& entity, int index, CodedList& out);
// Adds what one VERTEX record holds (with its handle in group 5) to the entity. Needs write.
HOST_API Status ReadVertexRecordFields(Entity& entity, const DxfRecord& record);
// The handle of the SEQEND that closes the records; null when none yet.
HOST_API Handle SeqEndRecordHandle(const Entity& entity);
// Keeps the handle a file gave the SEQEND, so later saves write it again. Needs write;
// NotApplicable for other kinds.
HOST_API Status SetSeqEndRecordHandle(Entity& entity, Handle handle);
// The class a POLYLINE record makes, by its flags (group 70): 8 a 3D polyline, 16 a polygon
// mesh, 64 a polyface mesh, otherwise a 2D polyline.
HOST_API const ClassInfo& PolylineClassForFlags(int flags);

}  // namespace host
