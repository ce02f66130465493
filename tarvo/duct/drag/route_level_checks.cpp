// The level comparisons of the duct route drag against the route record.
#include "tarvo/duct/drag/route_level_checks.h"

#include "tarvo/common/plugin_settings.h"
#include "tarvo/duct/core/fitting_geometry_helpers.h"
#include "tarvo/duct/state/duct_engine_state.h"

#include "kxcomn/data/numeric_helpers.h"
#include "kxcomn/data/points_angles.h"

#include "host/geom/point_vector.h"

#include <cmath>

namespace {

// The default elbow radius of a square section size by size, on the whole part of each size.
double ElbowRadius(double sizeA, double sizeB)
{
    return DuctCore_GetDefaultElbowRadius(std::trunc(sizeA), std::trunc(sizeB));
}

bool Between(double value, double low, double high)
{
    // Both bounds count, so sections that merely touch are treated as overlapping.
    return value >= low && value <= high;
}

}  // namespace

int DuctCore_LevelDiffers(int partRectangular, double partHeight, double partLevel)
{
    const tarvo::duct::DuctRouteState& route = tarvo::duct::DuctEngine().route;
    const bool routeRectangular = route.RectangularShape != 0;
    const bool partRect = partRectangular != 0;
    const double level = route.CurrentHeight;
    double routeValue = level;
    double partValue = partLevel;
    // For a rectangular route with a last depth of 200, a round part at level 3000 is compared as
    // 2900. For a round route, a rectangular part 200 high at level 2900 is compared as 3000.
    if (routeRectangular != partRect) {
        // A round part's level is its centre, a rectangular one's its bottom.
        partValue = routeRectangular ? partLevel - route.LastDepth / 2.0
                                     : partHeight / 2.0 + partLevel;
    } else if (routeRectangular && route.HeightReference == 1) {
        // Tops are compared: a route 300 deep at 2700 and a part 200 high at 2800 both reach 3000,
        // so they count as level.
        routeValue = route.PieceDepth + level;
        partValue = partHeight + partLevel;
    } else if (routeRectangular && route.HeightReference == 2) {
        routeValue = route.PieceDepth / 2.0 + level;
        partValue = partHeight / 2.0 + partLevel;
    }
    // There is no tolerance, so the smallest difference in the computed values counts.
    return routeValue != partValue ? 1 : 0;
}

void DuctCore_CheckLevelChange(double newLevel, int& tooClose, int& tooShort)
{
    const tarvo::duct::DuctRouteState& route = tarvo::duct::DuctEngine().route;
    if (route.RectangularShape == 0)
        return;
    const double b = route.PieceDepth;
    const double level = route.CurrentHeight;
    const double x = std::fabs(level - newLevel);
    // Two elbow radii plus one section depth. With a depth and a radius of 200 each this is 600: a
    // change of 150 is too close, 400 is too short and 600 passes.
    double e = 2.0 * (ElbowRadius(b, b) + b / 2.0);
    if (!tarvo::Settings().rvmCustomer) {
        if (x < b)
            tooClose = 1;
        else if (x < e)
            tooShort = 1;
        return;
    }
    const double f = route.PreviousHeight;
    const double g = route.LastDepth;
    if (b == g) {
        if (x < b)
            tooClose = 1;
        else if (x >= b && x < e)
            tooShort = 1;
        return;
    }
    // The depth that counts is the previous section's when the route lies above the previous
    // height, otherwise the current one's.
    const double h = level > f ? g : b;
    e = ElbowRadius(g, g) + ElbowRadius(b, g) + h;
    // The edges of the smaller section are tested against the span of the larger one, which is
    // enough to find an overlap. With b 300, g 200, level 1000 and f 1250, the edge at 1250 falls
    // within 1000 to 1300, so tooClose is set. newLevel takes part only through x.
    if (b > g && (Between(f, level, level + b) || Between(f + g, level, level + b)))
        tooClose = 1;
    else if (b < g && (Between(level, f, f + g) || Between(level + b, f, f + g)))
        tooClose = 1;
    else if (x >= h && x < e)
        tooShort = 1;
}

int DuctCore_CheckLegHeight(int flag, double x, const host::Point3d& centre,
                            const host::Point3d& /*p2*/, const host::Point3d& /*p3*/,
                            const host::Point3d& p4)
{
    const tarvo::duct::DuctRouteState& route = tarvo::duct::DuctEngine().route;
    // A direction of 30 degrees with x = 90 gives 300, which lies outside the middle half.
    double a = KxComn_C4O5I(RootComn_Get2PointAngle(p4, centre) + x + 180.0);
    a = std::fmod(a, 360.0);
    // fmod keeps the sign of its input, so a negative angle needs one more turn to reach the range
    // tested below.
    if (a < 0.0)
        a += 360.0;
    // The flag decides which half owns the boundaries: exactly 90 is in the middle only with flag
    // 1, exactly 270 only with flag 0.
    const bool middle = flag == 0 ? (a > 90.0 && a <= 270.0) : (a >= 90.0 && a < 270.0);
    // The two halves ask opposite questions: here equal depths give 1, while outside the middle it
    // is unequal depths that do.
    if (middle)
        return route.PieceDepth == route.LegDepths[0] ? 1 : 0;
    return route.PieceDepth != route.LegDepths[3] ? 1 : 0;
}
