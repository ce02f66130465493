// The hopper's offsets across the route for the incline and the end points of a part.
#include "tarvo/duct/palette/duct_view_placement.h"

#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/numeric_helpers.h"
#include "kxcomn/data/points_angles.h"
#include "kxcomn/data/route/connect_points.h"
#include "tarvo/duct/state/duct_palette_state.h"

#include <vector>

namespace {

constexpr int kInclineRoundHopperKind = 2;

// The round hopper's offset along the run: its straight length k by the larger diameter, taken
// from the end that is the larger one.
double RoundHopperAlongOffset(double lengthA, double s1, double s2)
{
    const double larger = s1 >= s2 ? s1 : s2;
    // The bounds are inclusive, so a larger diameter of exactly 125 still takes 75. With lengthA
    // 300, s1 250 and s2 200, k is 95 and h is 102.5, which gives 197.5; with the two diameters
    // swapped the result is 102.5.
    const double k = larger <= 125.0 ? 75.0 : larger <= 300.0 ? 95.0 : 115.0;
    const double h = (lengthA - k) / 2.0;
    return s1 >= s2 ? lengthA - h : h;
}

}  // namespace

void DuctView_CalcInclineOffsets(int side, double lengthA, double lengthB, double directionDeg,
                                 double s0, double s1, double s2, const host::Point3d& base,
                                 double& halfB, double& offsetQ, double& angleQDeg, double& offsetR,
                                 double& angleRDeg, host::Point3d& point, host::Point3d& pointCopy)
{
    const int kind = static_cast<int>(tarvo::duct::DuctPaletteGlobals().hopperKind);
    const double along =
        kind == kInclineRoundHopperKind ? RoundHopperAlongOffset(lengthA, s1, s2) : lengthA / 2.0;
    halfB = lengthB / 2.0;
    host::Point3d p0;
    RootComn_PointRotation2(base, along, directionDeg, p0);
    if (side > 0) {
        // Kinds 0 and 1 compare s0 with s2, the others s1. For kind 0, side 1 and direction 0, s0
        // 400 against s2 300 gives offsetQ 50 at 270 degrees, while s0 200 gives offsetR 50 at 90.
        // Equal widths take the second branch with offsetR 0.
        const double first = kind < kInclineRoundHopperKind ? s0 : s1;
        if (first > s2) {
            offsetQ = (first - s2) / 2.0;
            angleQDeg = KXComn_AngleAptitude(side == 1 ? directionDeg - 90.0 : directionDeg + 90.0);
        } else {
            offsetR = (s2 - first) / 2.0;
            angleRDeg = KXComn_AngleAptitude(side == 1 ? directionDeg + 90.0 : directionDeg - 90.0);
        }
    }
    point = p0;
    // offsetQ is read here even when no branch above wrote it, so callers pass it in as 0; an old
    // value would shift the point for kind 0.
    if (kind == 0 && offsetQ != 0.0)
        RootComn_PointRotation2(p0, offsetQ, angleQDeg, point);
    pointCopy = point;
}

int DuctView_GetEndPoints(host::ObjectId part, bool lengthLayer, host::Point3d& first,
                          host::Point3d& second)
{
    std::vector<host::Point3d> points;
    (void)KxComn_GetConnectPoint(part, points,
                                 (lengthLayer ? KXLENGTH_LAYER : KXCONECT_LAYER).c_str(), nullptr);
    // The look-up's own result is dropped, so a failure is noticed only as an empty list.
    if (points.empty())
        return 0;
    first = points[0];
    if (points.size() == 1)
        return 1;
    second = points[1];
    return 3;
}
