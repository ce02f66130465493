// The hand-off of automatic routing to the pipe palette and the pipe route engine: the palette
// set up from the picked route piece, each path drawn either through the drag (its points played
// back as the user's picks) or fed straight to the palette's drag handlers (direct mode), and the
// palette's diameter, height and vertical-pipe lists kept in step with each piece of equipment.
// Main thread only.
#pragma once

#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <string>
#include <vector>

class CPipeView;

namespace tarvo::addin::autoroute {

// One point of a path and the object picked there (null between the ends).
struct PathPoint {
    host::Point3d point;
    host::ObjectId object;
};
using AutoPath = std::vector<PathPoint>;

// Whether key AUTO_ROUTE_DIRECT of the options section holds "ON".
bool AutoRouteDirectMode();

// The palette's route-kind list told of a change, its shape list from the route's product file,
// its single/double toggle from field 9 of the piece's link, the joint-direction check from the
// direction flag and the vertical-pipe list from the dialog's choice.
void SetPipePaletteFromRoute(CPipeView& palette, host::ObjectId routePiece,
                             const std::vector<std::wstring>& linkFields, bool directionFlag,
                             int vertical);

// Draws the path through the pipe palette; direct feeds the engine without a drag. False when
// the palette is missing or the path has fewer than two points.
bool DrawAutoPath(const AutoPath& path, bool direct);

// The equipment settings applied after the n-th accepted point of a branch.
void AutoRouteMoveNotify(int accepted);

}  // namespace tarvo::addin::autoroute
