// The vertices of a section: a closed lightweight polyline, or a block reference whose block holds
// one (a section block).
#pragma once

#include "host/db/fwd.h"
#include "host/geom/point_vector.h"

namespace host {
class BlockReference;
}

#include <vector>

namespace gentani {

using PointList = std::vector<host::Point3d>;

// Empties points; a lightweight polyline gives its vertices (world points), a block reference the
// vertices of the first lightweight polyline of its block, transformed by its block transform.
// 1 for a block reference with a polyline or a closed polyline, 0 for an open polyline, -1 when
// the entity cannot be opened or is neither.
int GetOutlineVertices(host::ObjectId entityId, PointList& points);
// Empties points; appends the vertices of every lightweight polyline of the section reference's
// block, moved by the reference's insertion point (x and y added, z 0; rotation and scale are not
// applied). 0, or -1 when the id does not open as a block reference or its block cannot be read.
int GetSectionVertices(host::ObjectId sectionId, PointList& points);
// The vertices of the first lightweight polyline of the reference's block in block coordinates;
// empty when there is none or the block cannot be read.
PointList FirstBlockPolylineVertices(const host::BlockReference& reference);

}  // namespace gentani
