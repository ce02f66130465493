// A division from a room tag (customer settings): the tag ("A71" block with ROOMNAME) picked,
// possibly inside an external reference, and the outline traced along the wall lines around it
// by the common library's wall tracer. Main thread only.
#pragma once

#include "host/db/ids.h"
#include "host/geom/matrix.h"
#include "host/geom/point_vector.h"

#include <string>
#include <string_view>

// The nested pick of a room tag: 5100 with the tag, the room the room-object module makes of the
// pick, or what was picked; 5000 for Enter, -5002 for a cancel; a miss asks again. xref is set with the reference's transform when the pick lay
// in an external reference; container is the outermost insert holding the pick (null: none).
int Kanki_PickRoomTag(host::ObjectId& id, host::Point3d& point, host::Matrix3d& xform, bool& xref,
                      host::ObjectId& container);
// Whether a GKD row of the proxy table names a loaded module whose kind function calls the entity
// a room (kind 5); the module becomes the add-in's room-object module. False, with that handle
// cleared, when no row does; false, the handle kept, when there is no proxy table.
bool Kanki_IsCustomRoomObject(host::ObjectId id);
// A block reference on "A71" (the layer's own name after the last "|" for a reference's).
bool Kanki_IsRoomTagBlock(host::ObjectId id, bool xref);
// The room object's name from its module; else the text of the block reference's first attribute
// whose trimmed tag is tag; empty when none.
std::wstring Kanki_GetRoomName(host::ObjectId id, std::wstring_view tag);
// The closed outline of the walls around the tag (of a room object: the module's outline, placed
// by the reference's transform), on the kind's division layer, as the new division: 0, or the
// code of the first failure (-1 the tag unreadable or the module gave no outline, -2 no block reference,
// 246/245/244 the reference unreadable, no insert or its block unreadable, 253/252 the drawing's
// wall selection failed or found nothing, 251 no wall line, 250 the walls do not close, 247 the
// outline not added).
int Kanki_TraceRoomOutline(host::ObjectId tag, bool xref, host::ObjectId container,
                           const host::Matrix3d& xform, host::ObjectId& division, int kind);
