// The route pieces the checks start from: those of a drawing's model space, following its
// external references into side databases read for the purpose, and those of the current
// drawing alone.
#pragma once

#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <memory>
#include <string>
#include <vector>

namespace host {
class Database;
}

namespace kxta {

// The side databases read while collecting, each with the insertion point of the reference that
// brought it in (inside its parent drawing; the offsets of nested levels are not added up).
struct SideDrawings {
    std::vector<std::unique_ptr<host::Database>> databases;
    std::vector<host::Point3d> insertions;
};

// The drawing an external-reference block's path names (found beside the parent drawing as the
// host finds references), read into a side database; null when it cannot be.
std::unique_ptr<host::Database> ReadReferencedDrawing(const host::Database& parent,
                                                      const std::wstring& path);

// Appends the pieces (references carrying KX_LINK) of the database's model space and, through
// every external-reference insert whose drawing reads and holds pieces, those of that drawing
// (again once per insert). The number found directly in db; -1 when its block table or model
// space cannot be opened.
int CollectRoutePieces(host::Database& db, host::ObjectIdList& ids, SideDrawings& sides);
// The pieces of the current drawing's model space, without external references; 1.
int CollectDrawingRoutePieces(host::ObjectIdList& ids);
// Takes out of the pieces those past the first few copies of each stack of identical pieces
// lying on one another (the route grouping's rule, kxcomn/data/route/stacked_copies.h), keeping
// the order of the rest, and says once, naming the drawing, that they were left out. In a
// drawing pasted over itself thousands of times every copy of a piece crosses every copy of
// the next and of the beam it runs through: the checks grew with the square of the stack.
void LeaveOutStackedPieces(host::ObjectIdList& ids);

}  // namespace kxta
