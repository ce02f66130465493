// The inline plan symbols' points: route joint band, offset piece, transition, stretched piece.
#include "tarvo/duct/plan/inline_symbol_points.h"

#include "tarvo/duct/core/angle_routines.h"
#include "tarvo/duct/state/duct_palette_state.h"

#include "kxcomn/data/points_angles.h"

namespace tarvo::duct::plan {
namespace {

// Measured from the centre, so the joint band is 30 long.
constexpr double kJointHalfLength = 15.0;
constexpr double kJointFixedHalfHeight = 5.0;
constexpr double kOffsetLength = 150.0;
// Each end bar is therefore 120 across, centred on the run.
constexpr double kOffsetHalfBar = 60.0;
// Kinds 2 and 3 of the transition keep their end widths whatever the palette sets.
constexpr double kFixedWideHalf = 100.0;
// Halves again: the fixed kinds are 200 across at the wide end and 100 at the narrow one.
constexpr double kFixedNarrowHalf = 50.0;

// Turns the point about the block origin; a zero direction leaves it exactly as it is.
void Turn(host::Point3d& point, double directionDeg)
{
    if (directionDeg != 0.0)
        (void)RootComn_2PointRotation({}, point, directionDeg);
}

}  // namespace

RouteJointSymbol ComputeRouteJointSymbol(int mode, double directionDeg, double diameter)
{
    // The diameter counts only for a nonzero mode: 100 gives a half height of 50, while mode 0
    // gives 5 whatever the diameter.
    const double h = mode != 0 ? diameter / 2.0 : kJointFixedHalfHeight;
    const double x = kJointHalfLength;
    RouteJointSymbol symbol;
    // The order is fixed because points are picked by index below: the centre, then top, middle
    // and bottom of the left end, the right end and the middle line. The centre appears twice, at
    // 0 and 8.
    symbol.frame = {{{0, 0, 0},
                     {-x, h, 0},
                     {-x, 0, 0},
                     {-x, -h, 0},
                     {x, h, 0},
                     {x, 0, 0},
                     {x, -h, 0},
                     {0, h, 0},
                     {0, 0, 0},
                     {0, -h, 0}}};
    // Other modes ignore directionDeg and return the frame lying along x.
    if (mode == 0) {
        for (host::Point3d& point : symbol.frame)
            Turn(point, directionDeg);
    }
    // Indexes 2 and 5 are the middles of the two ends, read after the turn so that they follow the
    // direction.
    symbol.first = symbol.frame[2];
    symbol.second = symbol.frame[5];
    return symbol;
}

OffsetSymbol ComputeOffsetSymbol(double directionDeg)
{
    host::Point3d startTop{0, kOffsetHalfBar, 0};
    host::Point3d startBottom{0, -kOffsetHalfBar, 0};
    host::Point3d end{kOffsetLength, 0, 0};
    host::Point3d endTop{kOffsetLength, kOffsetHalfBar, 0};
    host::Point3d endBottom{kOffsetLength, -kOffsetHalfBar, 0};
    // The start centre is missing from the list because it is the turning centre itself. At
    // direction 90 the end moves from (150, 0) to about (0, 150).
    for (host::Point3d* point : {&startTop, &startBottom, &end, &endTop, &endBottom})
        Turn(*point, directionDeg);
    const host::Point3d origin;
    return {{{{origin, end}, {startTop, startBottom}, {endTop, endBottom}}}, origin, end};
}

TransitionSizes CurrentTransitionSizes()
{
    const DuctSymbolSizes& sizes = DuctSymbols();
    // A fitting rebuilt where the start-up never fixed the palette's sizes (a drawing worked on
    // without the palette's load) takes the standard ones rather than collapsing to a point.
    if (sizes.second[0] <= 0.0 && sizes.second[1] <= 0.0 && sizes.second[2] <= 0.0)
        return {};
    // Filled by position, so slot 2 comes ahead of slots 0 and 1.
    return {sizes.second[2], sizes.second[0], sizes.second[1]};
}

TransitionSymbol ComputeTransitionSymbol(int kind, int sideFlag, double offset,
                                         double directionDeg, const TransitionSizes& sizes)
{
    const double wideX = -sizes.length / 2.0;
    const double narrowX = sizes.length / 2.0;
    // All six points start at the wide end's centre. A kind outside 0 to 3 leaves them there, so
    // its four outline segments have no length and first equals second.
    host::Point3d wc{wideX, 0, 0}, wt = wc, wb = wc, nc = wc, nt = wc, nb = wc;
    const bool known = kind >= 0 && kind <= 3;
    if (known) {
        const bool fixedWidths = kind >= 2;
        const double wideHalf = fixedWidths ? kFixedWideHalf : sizes.wideWidth / 2.0;
        const double narrowHalf = fixedWidths ? kFixedNarrowHalf : sizes.narrowWidth / 2.0;
        // Kinds 0 and 1 shift the narrow end whatever sideFlag says; kinds 2 and 3 do so only when
        // it is nonzero, and otherwise shift the wide end. Kind 2 with flag 0 and offset 30 puts
        // the wide end from 130 to -70 and leaves the narrow one at 50 to -50.
        const bool offsetNarrow = !fixedWidths || sideFlag != 0;
        const double wideOffset = offsetNarrow ? 0.0 : offset;
        const double narrowOffset = offsetNarrow ? offset : 0.0;
        wc = {wideX, wideOffset, 0};
        wt = {wideX, wideHalf + wideOffset, 0};
        wb = {wideX, -wideHalf + wideOffset, 0};
        nc = {narrowX, narrowOffset, 0};
        nt = {narrowX, narrowHalf + narrowOffset, 0};
        nb = {narrowX, -narrowHalf + narrowOffset, 0};
    }
    for (host::Point3d* point : {&wc, &wt, &wb, &nc, &nt, &nb})
        Turn(*point, directionDeg);

    TransitionSymbol symbol;
    // The first four segments form the outline: wide end, two sides, narrow end.
    symbol.segments[0] = SymbolSegment{wt, wb};
    symbol.segments[1] = SymbolSegment{wt, nt};
    symbol.segments[2] = SymbolSegment{wb, nb};
    symbol.segments[3] = SymbolSegment{nt, nb};
    // Even kinds draw the inner lines from the wide end's centre to the narrow corners, odd kinds
    // from the narrow centre to the wide corners. Other kinds leave slots 4 and 5 unset here.
    if (kind == 0 || kind == 2) {
        symbol.segments[4] = SymbolSegment{wc, nt};
        symbol.segments[5] = SymbolSegment{wc, nb};
    } else if (kind == 1 || kind == 3) {
        symbol.segments[4] = SymbolSegment{nc, wt};
        symbol.segments[5] = SymbolSegment{nc, wb};
    }
    symbol.first = wc;
    symbol.second = nc;
    return symbol;
}

// The result is relative to the block origin, not to start: only the distance and angle between
// the two points are used, so their position in the drawing drops out.
host::Point3d StretchedPieceEnd(const host::Point3d& start, const host::Point3d& end)
{
    const double distance = start.DistanceTo(end);
    // The angle is rounded before use, so the returned point can differ slightly from end minus
    // start.
    const double directionDeg = DuctCore_Round3(RootComn_Get2PointAngle(end, start));
    host::Point3d far;
    RootComn_PointRotation4(host::Point3d(), distance, directionDeg, far);
    // Keeps the point in the plan whatever heights the inputs had.
    far.z = 0.0;
    return far;
}

}  // namespace tarvo::duct::plan
