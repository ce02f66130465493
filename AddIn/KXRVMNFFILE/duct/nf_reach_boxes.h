// Where in plan an element of the duct conversion can be touched: for each straight or vertical
// duct and each elbow, a box around every point the attachment tests accept for it (its ends,
// the axis lines of its block, the outline on the block's hidden-line layer and the lines the
// block explodes into), in a grid of square cells. A tee or outlet is tested only against the
// elements whose box holds its point, in place of every element in turn, which on a large
// drawing (or one holding many copies of a run) would take minutes. An element whose entity is
// no block reference is found everywhere, as the outline test counts any point inside it.
#pragma once

#include "host/geom/point_vector.h"

#include <vector>

namespace kxrvmnf {

// The elements whose box holds point in plan, ascending, each once; candidates only.
void ReachCandidates(const host::Point3d& point, std::vector<int>& out);
// The same for any of points.
void ReachCandidates(const std::vector<host::Point3d>& points, std::vector<int>& out);
// The axis lines of element index's block as NfGeo_BlockAxisLines gives them, read once with
// the boxes (the searches test many outlets against one duct); nullptr for an element no box is
// measured for.
struct NfAxisLines {
    std::vector<host::Point3d> starts, ends;
    std::vector<int> flags;
};
const NfAxisLines* ReachAxisLines(int index);
// Forgets the boxes; they are measured again on the next search (with the neighbour grid).
void ResetReachBoxes();

}  // namespace kxrvmnf
