// The points of the single-line plan symbols of pieces that sit inline on a duct run: the
// route joint band, the offset piece, the transition and the stretched straight piece. Computed
// apart from any block so that the plan drawers and their tests share one source of the
// geometry. Angles in degrees, points in block coordinates about the origin.
#pragma once

#include "tarvo/duct/plan/symbol_segment.h"

#include "host/geom/point_vector.h"

#include <array>
#include <optional>

namespace tarvo::duct::plan {

// The route joint band, 30 long, with its seam bar: the ten-point frame the symbol line setters
// take (P0 centre, P1 left-top, P2 left-middle, P3 left-bottom, P4 right-top, P5 right-middle,
// P6 right-bottom, P7 seam top, P8 centre, P9 seam bottom). The half-height is half the given
// diameter with the mode flag set, else 5; the band is turned by the direction only when the mode
// flag is clear (with it set the block reference carries the turn). first and second are the
// left and right middle points.
struct RouteJointSymbol {
    std::array<host::Point3d, 10> frame;
    host::Point3d first;
    host::Point3d second;
};
RouteJointSymbol ComputeRouteJointSymbol(int mode, double directionDeg, double diameter);

// The offset piece: the 150-long line O to E with a 120-long bar across each end, turned by
// the direction. segments: O-E, the start bar, the end bar. first O, second E.
struct OffsetSymbol {
    std::array<SymbolSegment, 3> segments;
    host::Point3d first;
    host::Point3d second;
};
OffsetSymbol ComputeOffsetSymbol(double directionDeg);

// The palette's transition symbol dimensions.
struct TransitionSizes {
    double length = 200.0;
    double wideWidth = 200.0;
    double narrowWidth = 100.0;
};
// The sizes the palette fixed at start-up; the standard ones (the defaults above) while none is
// fixed.
TransitionSizes CurrentTransitionSizes();

// The transition trapezoid: segments 0 the wide end, 1 and 2 the sides, 3 the narrow end, 4 and
// 5 the diagonals (from the wide end's centre to the narrow corners for kinds 0 and 2, from the
// narrow end's centre to the wide corners for kinds 1 and 3; empty for other kinds, whose six
// points all lie at (-length/2, 0) before the turn). first is the wide end's centre, second the
// narrow end's. The offset moves the narrow end for kinds 0 and 1, and for kinds 2 and 3 the
// narrow end with the side flag set, the wide end with it clear.
struct TransitionSymbol {
    std::array<std::optional<SymbolSegment>, 6> segments;
    host::Point3d first;
    host::Point3d second;
};
TransitionSymbol ComputeTransitionSymbol(int kind, int sideFlag, double offset,
                                         double directionDeg, const TransitionSizes& sizes);

// The far end of a straight piece stretched from start to end, measured from the block origin:
// the distance between them along their direction rounded to three decimals, z 0.
host::Point3d StretchedPieceEnd(const host::Point3d& start, const host::Point3d& end);

}  // namespace tarvo::duct::plan
