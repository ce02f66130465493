// The placement's look-ups in the drawing: names of symbol-table records by id, ids from handle
// texts, a part's link fields, a combo's selected text, the grip point of a part block, the
// crossing points of construction lines inside the layout rectangle and the plan piece of a
// section piece.
#pragma once

#include "host/base/text.h"
#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <array>
#include <string>
#include <vector>

namespace host {
class BlockReference;
class WindowHandle;
}  // namespace host

namespace tarvo::equipment {

// The name of the unlocked layer with the id (the document locked for the walk); "" for a locked
// layer or an id that names none.
std::wstring GetLayerNameById(host::ObjectId id);
// The name of the linetype with the id; "".
std::wstring GetLinetypeNameById(host::ObjectId id);
// 1 and the id when the hexadecimal handle names an object of the current drawing (of its plan
// when the current drawing is a section drawing), else 0.
int GetIdFromHandle(const std::wstring& handle, host::ObjectId& id);
// The fields of the entity's KX_LINK record into fields: their number, 0 (and empty) without one.
int SplitLinkRecord(host::ObjectId entity, host::StringList& fields);
// Fields 0 to 10 of the entity's KX_LINK record into texts, the ones it lacks emptied: the number
// of fields it has (fields past 10 are counted, not kept).
int ReadLinkFields(host::ObjectId entity, std::array<std::wstring, 11>& texts);
// The selected text of a combo; "" when nothing is selected.
std::wstring GetComboText(host::WindowHandle combo);

// The grip point of a part block: the candidates are the first point on the arrangement layer
// (or the origin), then the points on the snap layer, then those on the connection layer; grip
// number modulo their count picks one. base and grip start at the origin. 0.
int GetGripPoint(const host::BlockReference& reference, host::Point3d& base, host::Point3d& grip,
                 int gripNo);

// Crossings of the first n line ids and of the segment pairs (starts[i], ends[i]) with one
// another in the XY plane, each segment against every other (equal segments passed over), added
// to result unless within 0.1 of one there; the number added.
int CountLineIntersections(std::size_t n, const host::ObjectIdList& ids,
                           const std::vector<host::Point3d>& starts,
                           const std::vector<host::Point3d>& ends,
                           std::vector<host::Point3d>& result);
// The crossings inside the rectangle P1, P4, P5, P3 into result (emptied first): only searched
// with more than one id or any segment pair; the number kept.
int CollectCrossPointsInRect(const host::Point3d& p1, const host::Point3d& p5,
                             const host::Point3d& p3, const host::Point3d& p4,
                             const host::ObjectIdList& ids, const std::vector<host::Point3d>& starts,
                             const std::vector<host::Point3d>& ends,
                             std::vector<host::Point3d>& result);

// The plan piece linked to a piece of the current section drawing; null when the drawing has no
// plan or the piece no link (defined with the located-entity test).
host::ObjectId PlanPieceOf(host::ObjectId sectionPiece);

}  // namespace tarvo::equipment
