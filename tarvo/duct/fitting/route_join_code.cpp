// The joint code of a route join.
#include "tarvo/duct/fitting/route_join_code.h"

#include "tarvo/duct/core/fitting_geometry_helpers.h"

#include <cmath>

namespace tarvo::duct {
namespace {

// Classifies the join between a route and its target as one joint code, with flags for the level
// relation and a joined route. DecideRouteJoin splits first on open or closed, then lets a height
// difference outrank size and shape changes; only an open rectangular duct goes on to measure the
// rise, through OpenRectangularRise. The facts are only read, and the decision is built afresh for
// each call.
bool Within(double value, double from, double to)
{
    return value >= from && value <= to;
}

// Fractions are cut off before the radius lookup: 350.7 is looked up as 350.
double Radius(double a, double b)
{
    return DuctCore_GetDefaultElbowRadius(std::trunc(a), std::trunc(b));
}

double RiseRadius(const RouteJoinFacts& f, double height)
{
    return f.wholeMillimetreRadius ? Radius(height, height)
                                   : DuctCore_GetDefaultElbowRadius(height, height);
}

// The rise or drop at an open rectangular target.
int OpenRectangularRise(const RouteJoinFacts& f)
{
    const double p = std::fabs(f.startLevel - f.targetLevel);
    const double h1 = f.h1, h2 = f.h2;
    if (!f.customerRvm)
        return PlainOpenRiseCode(p, h2, RiseRadius(f, h2));
    const double o = f.secondLevel;
    double s = 0.0, t = 0.0;
    if (h1 != h2) {
        s = f.startLevel > o ? h1 : h2;
        t = Radius(h2, h1) + Radius(h1, h1) + s;
        // Compares the spans o to o + h1 and startLevel to startLevel + h2 by testing the smaller
        // one's edges against the larger. Touching counts: h1 200, h2 300, start 1000 and o 1300
        // overlap.
        const bool overlap =
            (h1 < h2 && (Within(o, f.startLevel, f.startLevel + h2) ||
                         Within(o + h1, f.startLevel, f.startLevel + h2))) ||
            (h2 < h1 && (Within(f.startLevel, o, o + h1) || Within(f.startLevel + h2, o, o + h1)));
        if (overlap)
            return kJoinOpenOverlap;
    } else {
        s = h2;
        t = (Radius(h2, h2) + h2 * 0.5) * 2.0;
        if (p < h2)
            return kJoinOpenOverlap;
    }
    // Only differing heights can get here with p below s, since equal heights have already
    // returned. The short rise is therefore s up to, but not including, t.
    if (p < s)
        return kJoinOpenRise;
    return p < t ? kJoinOpenShortRise : kJoinOpenRise;
}

}  // namespace

// Expects a difference without sign. Height 300 and radius 150 give a limit of 600: 299 overlaps,
// 300 is a short rise, 600 a full one.
int PlainOpenRiseCode(double levelDifference, double height, double elbowRadius)
{
    if (levelDifference < height)
        return kJoinOpenOverlap;
    return levelDifference < (elbowRadius + height * 0.5) * 2.0 ? kJoinOpenShortRise
                                                                : kJoinOpenRise;
}

RouteJoinDecision DecideRouteJoin(const RouteJoinFacts& f)
{
    RouteJoinDecision d;
    if (f.open) {
        if (f.heightDiffers) {
            d.code = f.rectangularDuct ? OpenRectangularRise(f) : kJoinOpenRise;
            d.levelRelation = f.sectionDrawing ? f.sectionLevelFlag : f.targetLevel <= f.startLevel;
            d.joinedRoute = true;
        } else if (f.shapeChanged) {
            // Size outranks shape when both changed, as in the closed case below.
            d.code = f.sizeChanged ? kJoinOpenResize : kJoinOpenReshape;
            d.joinedRoute = true;
        } else if (f.sizeChanged) {
            d.code = kJoinOpenResize;
            d.joinedRoute = true;
        }
        return d;
    }
    if (f.heightDiffers) {
        // The second span must lie within the first: 100-300 inside 0-400 is a resize, while
        // 100-500 stays a rise.
        const bool rvmLevels = f.customerRvm && f.rectangularDuct && f.rectangularTarget &&
                               f.paletteSecondIndex == 0 && f.bottomLevel2 >= f.bottomLevel1 &&
                               f.topLevel1 >= f.topLevel2;
        d.code = rvmLevels ? kJoinClosedResize
                           : f.shapeChanged ? kJoinClosedRiseReshape : kJoinClosedRise;
        // The opposite sense to the open case, where a target at or below the start sets the flag.
        d.levelRelation = f.sectionDrawing ? f.sectionLevelFlag : f.targetLevel > f.startLevel;
        d.joinedRoute = true;
    } else if (f.sizeChanged) {
        d.code = kJoinClosedResize;
        d.joinedRoute = true;
    } else if (f.shapeChanged) {
        d.code = kJoinClosedReshape;
        d.joinedRoute = true;
    } else {
        d.code = kJoinClosedNone;
    }
    return d;
}

}  // namespace tarvo::duct
