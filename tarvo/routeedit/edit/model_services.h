// Small services over the edit model's records and single parts: a field of a part's KX_LINK
// record, the part name of a record, the look-up of a parallel entry, the piece record linked to a
// moved part, and whether a duct part keeps its default parameters for both shapes. Reads only.
// Main thread only.
#pragma once

#include "host/db/fwd.h"
#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <string>
#include <vector>

namespace tarvo::routeedit {
struct RouteEditModel;
struct RouteEditPiece;
}  // namespace tarvo::routeedit

// Field n (counted from 0) of the first string of the entity's KX_LINK record, trailing blanks
// trimmed; empty when the entity, the record or the field is missing.
std::wstring GetLinkField(const host::Entity& entity, int n);
std::wstring GetLinkField(host::ObjectId id, int n);

namespace tarvo::routeedit {

// The part name of the route-piece record (kind 0) or the moved-part record (kind 1) at index;
// empty for another kind or an index out of range.
std::wstring GetModelRecordPartName(const RouteEditModel& model, int kind, int index);

// The part name of an object (its block's KX_ELEMENT name, else the block name); empty for
// anything else.
std::wstring GetPartNameText(host::ObjectId id);

// Finds id in ids; when there, point and other get the entries at the same index of points and
// others (when those lists reach that far); otherwise the origin and a null id.
void LookupParallelEntry(const host::ObjectIdList& ids, host::ObjectId id,
                         const std::vector<host::Point3d>& points, const host::ObjectIdList& others,
                         host::Point3d& point, host::ObjectId& other);

// The index of the first piece record other than skip whose start or end part is partIndex; -1
// when none.
int FindRecordLinkedTo(const std::vector<const RouteEditPiece*>& pieces, int skip,
                       unsigned partIndex);
int FindRecordLinkedTo(const RouteEditModel& model, int skip, unsigned partIndex);

// An ordinary selection of block references for a linked move: a bare symbol block ("RB-" with
// neither KX_LINK nor KX_ATTR data) or a block of route kind 0 or 3 is appended to ids unless
// there already. 0; -1 when the selection was cancelled, -2 when nothing was selected.
int SelectLinkedBlocks(host::ObjectIdList& ids);

// Rewrites the notes in a duct part's block (a KX_LINK record of kind 2 with more than three
// fields): texts on the uses layer take the record's note text (field 3), or go when it is
// empty; while the duct change converts shapes, texts on the size layer take the new size (S120
// going round, S121 "X" S122 going rectangular), or go when that is empty. Nothing for other
// parts.
void RefreshDuctSizeTexts(host::ObjectId part);

// 1 when the part carries neither KX_DUCTPARA_KAKU nor KX_DUCTPARA_MARU (or cannot be opened),
// else 0.
int LacksShapeParameterSets(host::ObjectId part);

}  // namespace tarvo::routeedit
