// The finishing touches of an automatic connection's vertices: the vertex at which the height
// changes picked by the user, and an end that would leave its port backwards routed round.
// Main thread only.
#pragma once

#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <string>
#include <vector>

class CPipeView;

namespace tarvo::pipe {

// The vertices of an automatic connection with one size text each; reducer is the index of the
// reducer vertex, -1 without one.
struct AutoRouteVertices {
    std::vector<host::Point3d> points;
    std::vector<std::wstring> sizes;
    int reducer = -1;
};

// The directions the connection leaves its two parts in, with their kinds and port codes.
struct AutoRouteTurn {
    int firstKind = 0, secondKind = 0;
    host::ObjectId first, second;
    double alpha = 0, beta = 0;  // radians
    wchar_t startCode = L'D', endCode = L'D';
    bool secondIsTemporary = false;  // a temporary line, not a part of the drawing
};

}  // namespace tarvo::pipe

// With [ｵﾌﾟｼｮﾝ] PIPE_LEVEL_SPOT on and the heights at least 1 apart, markers at the candidate
// vertices (the line start when the first part is a route piece, every vertex but the reducer
// and, unless the second part is a route piece, the last) and the user's pick among them decide
// where the height changes. A cancelled pick keeps the heights.
void CPipeView_PickLevelSpot(CPipeView& palette, tarvo::pipe::AutoRouteVertices& route,
                             const host::Point3d& lineStart, double startHeight,
                             double endHeight, int firstKind, int secondKind);

// An end whose first or last segment runs against its port direction is routed round: offsets
// of 5 sizes (500 at a size change) out of both ports, a bend where the offsets meet, and a
// reducer 200 before the end when the sizes differ. start is the first part's port.
void CPipeView_FixReverseEnds(CPipeView& palette, tarvo::pipe::AutoRouteVertices& route,
                              const host::Point3d& start, const tarvo::pipe::AutoRouteTurn& turn);
