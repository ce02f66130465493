// Single-line riser, slope and incline symbols.
#include "tarvo/duct/symbols/level_symbols.h"

#include "tarvo/duct/core/duct_engine_state.h"
#include "tarvo/duct/core/engine_values.h"
#include "tarvo/duct/symbols/symbol_drawing.h"

#include "host/db/block_record.h"
#include "host/geom/point_vector.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

namespace {

using host::Point3d;
using namespace tarvo::duct::symbols;

constexpr double kArrowHalf = 10.0;     // half the width of the slope arrow
constexpr double kRoundBandHalf = 40.0;  // half the band of the round incline outline

// The four edges of the square of side 200 about O, turned: top, left, bottom, right.
void AppendSquare(host::BlockRecord& record, double angleDeg)
{
    const Point3d tl = Turned(-kHalfSquare, kHalfSquare, angleDeg);
    const Point3d tr = Turned(kHalfSquare, kHalfSquare, angleDeg);
    const Point3d bl = Turned(-kHalfSquare, -kHalfSquare, angleDeg);
    const Point3d br = Turned(kHalfSquare, -kHalfSquare, angleDeg);
    AppendLine(record, tl, tr);
    AppendLine(record, tl, bl);
    AppendLine(record, bl, br);
    AppendLine(record, br, tr);
}

// One vertical side of the square at x in two pieces, open between y -50 and 50.
void AppendSplitSide(host::BlockRecord& record, double x, double angleDeg)
{
    AppendLine(record, Turned(x, kHalfSquare, angleDeg), Turned(x, kGapHalf, angleDeg));
    AppendLine(record, Turned(x, -kHalfSquare, angleDeg), Turned(x, -kGapHalf, angleDeg));
}

// The square open on its right side where the leg leaves: top, left and bottom whole.
void AppendOpenSquare(host::BlockRecord& record, double angleDeg)
{
    const Point3d tl = Turned(-kHalfSquare, kHalfSquare, angleDeg);
    const Point3d tr = Turned(kHalfSquare, kHalfSquare, angleDeg);
    const Point3d bl = Turned(-kHalfSquare, -kHalfSquare, angleDeg);
    const Point3d br = Turned(kHalfSquare, -kHalfSquare, angleDeg);
    AppendLine(record, tr, tl);
    AppendLine(record, tl, bl);
    AppendLine(record, bl, br);
    AppendSplitSide(record, kHalfSquare, angleDeg);
}

// The round mark open toward the leg: the arc from 30 to 330 degrees past the leg's direction.
void AppendOpenCircle(host::BlockRecord& record, double angleDeg)
{
    AppendArc(record, Point3d(), kRoundRadius, FoldAngle(angleDeg + 30.0),
              FoldAngle(angleDeg + 330.0));
}

}  // namespace

int DuctCore_DrawRiserSymbol(host::BlockRecord& record, int shape, int /*branchForm*/,
                             int whisker, int upDown, double directionDeg, Point3d& first,
                             Point3d& second, Point3d& third)
{
    const double length = DuctCore_GetSymbolLength();
    const Point3d legEnd = Turned(length, 0.0, directionDeg);
    Point3d legStart;
    if (shape != 0) {
        AppendSquare(record, directionDeg);
        legStart = Turned(kHalfSquare, 0.0, directionDeg);
    } else if (upDown != 0) {
        AppendCircle(record, Point3d(), kRoundRadius);
        legStart = Turned(kRoundRadius, 0.0, directionDeg);
    } else {
        AppendOpenCircle(record, directionDeg);
    }
    AppendLine(record, legStart, legEnd);
    AppendEndTick(record, whisker, directionDeg, legEnd);
    AppendConnectPoint(record, Point3d());
    AppendConnectPoint(record, legEnd);
    AppendConnectPoint(record, Point3d());
    first = Point3d();
    second = legEnd;
    third = Point3d();
    return 0;
}

int DuctCore_DrawSlopeSymbol(host::BlockRecord& record, int shape, int /*branchForm*/,
                             int whisker, int upDown, double directionDeg, Point3d& first,
                             Point3d& second)
{
    const double length = DuctCore_GetSymbolLength();
    const auto& sizes = tarvo::duct::DuctEngine().fittingSizeSet;
    // The arrow's slant runs a quarter of the smaller size, its shaft to the larger.
    const double smaller = shape != 0 ? std::min(sizes.widthA, sizes.heightA) : sizes.diameterA;
    const double larger = shape != 0 ? std::max(sizes.widthA, sizes.heightA) : sizes.diameterA;
    double startX = 0.0;
    if (upDown != 0) {
        if (shape != 0) {
            AppendSquare(record, directionDeg);
            startX = kHalfSquare;
        } else {
            AppendCircle(record, Point3d(), kRoundRadius);
            startX = kRoundRadius;
        }
    }
    const Point3d legStart = Turned(startX, 0.0, directionDeg);
    const Point3d legEnd = Turned(length, 0.0, directionDeg);
    AppendLine(record, legStart, legEnd);

    const std::array<Point3d, 5> arrow = {
        legStart, Turned(startX + smaller / 4.0, kArrowHalf, directionDeg),
        Turned(startX + larger, kArrowHalf, directionDeg),
        Turned(startX + larger, -kArrowHalf, directionDeg),
        Turned(startX + smaller / 4.0, -kArrowHalf, directionDeg)};
    for (std::size_t i = 0; i < arrow.size(); ++i)
        AppendHiddenLine(record, arrow[i], arrow[(i + 1) % arrow.size()]);

    AppendEndTick(record, whisker, directionDeg, legEnd);
    AppendConnectPoint(record, legEnd);
    AppendConnectPoint(record, Point3d());
    first = Point3d();
    second = legEnd;
    return 0;
}

int DuctCore_DrawRiserUpSymbol(host::BlockRecord& record, int shape, int /*branchForm*/,
                               int whisker, int upDown, double arm1Deg, double arm2Deg,
                               double arm3Deg, Point3d& first, Point3d& second, Point3d& third)
{
    const double length = DuctCore_GetSymbolLength();
    Point3d firstEnd;
    Point3d thirdPoint;
    if (shape != 0 && upDown == 0) {
        AppendOpenSquare(record, arm3Deg);
        firstEnd = Turned(length, 0.0, arm3Deg);
        AppendLine(record, Point3d(), firstEnd);
    } else if (shape != 0) {
        // Both arms pass through the square: its left and right sides are open.
        const Point3d tl = Turned(-kHalfSquare, kHalfSquare, arm1Deg);
        const Point3d tr = Turned(kHalfSquare, kHalfSquare, arm1Deg);
        const Point3d bl = Turned(-kHalfSquare, -kHalfSquare, arm1Deg);
        const Point3d br = Turned(kHalfSquare, -kHalfSquare, arm1Deg);
        AppendLine(record, tl, tr);
        AppendLine(record, bl, br);
        AppendSplitSide(record, -kHalfSquare, arm1Deg);
        AppendSplitSide(record, kHalfSquare, arm1Deg);
        firstEnd = Turned(length, 0.0, arm1Deg);
        thirdPoint = Turned(-length, 0.0, arm1Deg);
        AppendLine(record, Point3d(), firstEnd);
        AppendLine(record, Point3d(), thirdPoint);
    } else {
        firstEnd = Turned(length, 0.0, arm1Deg);
        thirdPoint = Turned(length, 0.0, arm2Deg);
        AppendLine(record, Point3d(), firstEnd);
        AppendLine(record, Point3d(), thirdPoint);
        if (upDown != 0) {
            AppendArc(record, Point3d(), kRoundRadius, FoldAngle(arm1Deg + 30.0),
                      FoldAngle(arm1Deg + 150.0));
            AppendArc(record, Point3d(), kRoundRadius, FoldAngle(arm2Deg + 30.0),
                      FoldAngle(arm2Deg + 150.0));
        }
    }
    AppendEndTick(record, whisker, arm3Deg, firstEnd);
    AppendConnectPoint(record, Point3d());
    AppendConnectPoint(record, firstEnd);
    AppendConnectPoint(record, thirdPoint);
    first = Point3d();
    second = firstEnd;
    third = thirdPoint;
    return 0;
}

int DuctCore_DrawInclineSymbol(host::BlockRecord& record, int shape, int /*branchForm*/,
                               int whisker, double directionDeg, Point3d& first, Point3d& second)
{
    const double length = DuctCore_GetSymbolLength();
    const Point3d legEnd = Turned(length, 0.0, directionDeg);
    if (shape != 0) {
        AppendOpenSquare(record, directionDeg);
        AppendLine(record, Point3d(), legEnd);
        // The square with the band of the leg, as one closed hidden chain.
        const std::array<Point3d, 8> outline = {
            Turned(kHalfSquare, kGapHalf, directionDeg),
            Turned(kHalfSquare, kHalfSquare, directionDeg),
            Turned(-kHalfSquare, kHalfSquare, directionDeg),
            Turned(-kHalfSquare, -kHalfSquare, directionDeg),
            Turned(kHalfSquare, -kHalfSquare, directionDeg),
            Turned(kHalfSquare, -kGapHalf, directionDeg),
            Turned(length, -kGapHalf, directionDeg),
            Turned(length, kGapHalf, directionDeg)};
        for (std::size_t i = 0; i < outline.size(); ++i)
            AppendHiddenLine(record, outline[i], outline[(i + 1) % outline.size()]);
    } else {
        AppendOpenCircle(record, directionDeg);
        AppendLine(record, Point3d(), legEnd);
        // The band meets the circle where y is 40: at 30 and 330 degrees.
        const double bandX = std::sqrt(kRoundRadius * kRoundRadius -
                                       kRoundBandHalf * kRoundBandHalf);
        const Point3d p = Turned(bandX, kRoundBandHalf, directionDeg);
        const Point3d q = Turned(bandX, -kRoundBandHalf, directionDeg);
        const Point3d farTop = Turned(length, kRoundBandHalf, directionDeg);
        const Point3d farBottom = Turned(length, -kRoundBandHalf, directionDeg);
        AppendHiddenLine(record, p, farTop);
        AppendHiddenLine(record, farTop, farBottom);
        AppendHiddenLine(record, farBottom, q);
        AppendHiddenArc(record, Point3d(), kRoundRadius, FoldAngle(directionDeg + 30.0),
                        FoldAngle(directionDeg + 330.0));
    }
    AppendEndTick(record, whisker, directionDeg, legEnd);
    AppendConnectPoint(record, legEnd);
    AppendConnectPoint(record, Point3d());
    first = Point3d();
    second = legEnd;
    return 0;
}
