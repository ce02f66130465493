// Writing a cable-rack generator's group list into an existing block definition: the definition's
// entities are reused kind by kind in record order and only the difference is appended or dropped,
// so the definition, its references and the ids of its entities survive every redraw of the drag
// preview. The rack's rule for what the group no longer needs is its own: a part rewritten in place
// erases its surplus lines, arcs and circles and keeps its surplus points at the origin; a part
// being built shrinks every surplus entity in place. Main thread only; the definition is open for
// write and the group list stays the caller's to free.
#pragma once

#include "host/geom/point_vector.h"

#include <string>
#include <vector>

struct KXEntity;
struct KXGroup;

namespace host {
class BlockRecord;
class PointEntity;
}  // namespace host

namespace tarvo::rack {

// The connection points of the written group land in points (emptied first), in generator order.
// In a section drawing, while the section line limit of the rack engine state is raised, at most two
// lines are written. 0, or -1 with nothing written when the group is empty or the definition is
// not open for write.
int RackCore_WriteGroupToBlock(host::BlockRecord& block, const KXGroup* group,
                               std::vector<host::Point3d>& points);

// The same for a part being built: surplus entities are shrunk in place, never erased; with
// useLayer the reused circles, lines and ellipses go to layer, and new current-layer elements are
// made on layer with colour. In a section drawing at most two lines are written.
int RackCore_WriteGroupToNewBlock(host::BlockRecord& block, const KXGroup* group,
                                  std::vector<host::Point3d>& points, bool useLayer,
                                  const std::wstring& layer, int colour);

// The point entity of the wanted-th point element of a group (0-based). From *cursor at most
// count nodes are walked, each point element raising *counter until it equals wanted. Found: with
// create a point is made at the element, styled by its line kind and layer meaning and appended
// to block (its id in point is not kept: point is set to null after the append); without create an
// existing point (point, open for write) is moved and restyled. found and element, when given,
// receive the node and its item. wanted + 1 when found, else wanted with nothing created.
int RackCore_PlaceGroupPoint(bool create, int count, int& counter, const KXGroup*& cursor,
                             host::PointEntity*& point, host::BlockRecord& block,
                             const KXGroup** found, const KXEntity** element, int wanted);

}  // namespace tarvo::rack
