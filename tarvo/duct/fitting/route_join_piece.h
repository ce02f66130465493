// The join of the duct being dragged to a part of an existing route, as the live preview of the
// route drag asks for it whenever the new duct reaches the part the drag located: the points
// where the two meet, the joint the drag needs (route_join_code.h) and the size of the existing
// route taken into the current duct sizes. Main thread only.
#pragma once

#include "host/db/ids.h"
#include "host/geom/fwd.h"

#include <optional>
#include <vector>

namespace tarvo::duct {
struct DuctPaletteModel;
}
struct dragdata;

namespace tarvo::duct {

// The part's connection points (KXCONECT_LAYER) when it has two or more; nullopt otherwise.
std::optional<std::vector<host::Point3d>> TwoConnectPoints(host::ObjectId part);

// The end of an open target L-M away from the joint: without exactly one fitting attached, the
// end farther from the foot of the drag's point on the axis (L on a tie); with one, the end that
// fitting touches (an end at distance 0 from its nearest connection point counts as touched).
host::Point3d OpenJoinPoint(const dragdata* drag, const host::Point3d& l, const host::Point3d& m,
                            int attachedCount, const host::ObjectIdList& attached);

}  // namespace tarvo::duct

// Joins the last piece of routeIds to the engine's located part. With two connection points on
// each (G0, G1 and L, M) and a route group of the located part: reads its shape, sizes and level
// (and its part table), decides whether its height differs (in a section drawing by the plan
// positions across the view direction), takes a different size into W1/H1 or D1 and marks a
// change of shape; an open located part (a route end with not two fittings attached) gives
// first = its end away from the joint (the one farther from the drag's corner on its axis, or,
// with one fitting attached, the end that fitting touches) and second = G0; a closed one
// first = L, second = M, third = G0. code gets the joint code, heightDiffers the height test; the
// level-relation and joined-route flags of the engine are set as the joint needs. Missing points or
// groups leave every output as it was. Always -1: the outputs carry the result.
int DuctCore_DragJoinRoutePiece(dragdata* drag, const host::ObjectIdList& routeIds,
                                tarvo::duct::DuctPaletteModel* palette, int spare, int& code,
                                const host::Point3d& reference, host::Point3d& first,
                                host::Point3d& second, host::Point3d& third, int spare2,
                                int& heightDiffers);
