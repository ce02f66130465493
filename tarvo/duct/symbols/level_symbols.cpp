// Single-line riser, slope and incline symbols.
#include "tarvo/duct/symbols/level_symbols.h"

#include "tarvo/duct/core/engine_values.h"
#include "tarvo/duct/state/duct_engine_state.h"
#include "tarvo/duct/symbols/symbol_drawing.h"
#include "tarvo/duct/symbols/symbol_entities.h"
#include "tarvo/duct/symbols/symbol_primitives.h"

#include "host/db/block_record.h"
#include "host/db/entities/line.h"
#include "host/geom/point_vector.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

namespace {

using host::Point3d;
using namespace tarvo::duct;
using namespace tarvo::duct::symbols;

constexpr double kArrowHalf = 10.0;     // half the width of the slope arrow
constexpr double kRoundBandHalf = 40.0;  // half the band of the round incline outline

// The round mark open toward the leg: the arc from 30 to 330 degrees past the leg's direction.
void AppendOpenCircle(host::BlockRecord& record, double angleDeg)
{
    // The arc covers 300 degrees and leaves a 60-degree gap centred on the leg. For a leg at 90
    // degrees the ends are 120 and 420, which is the direction 60, so the gap runs from 60 to 120.
    AppendArc(record, Point3d(), kRoundRadius, FoldAngle(angleDeg + 30.0),
              FoldAngle(angleDeg + 330.0));
}

}  // namespace

// The shape is tested first, so upDown matters only for a round duct: set gives the full circle,
// clear the open arc. The mark also decides where the leg starts, so that the leg never crosses a
// closed mark.
int DuctCore_DrawRiserSymbol(host::BlockRecord& record, int shape, int /*branchForm*/,
                             int whisker, int upDown, double directionDeg, Point3d& first,
                             Point3d& second, Point3d& third)
{
    const double length = DuctCore_GetSymbolLength();
    const Point3d legEnd = TurnedPoint(length, 0.0, directionDeg);
    // Stays at the origin for the open arc alone: there the leg runs through the gap to the
    // centre. The square and the full circle move it out to their edge.
    Point3d legStart;
    if (shape != 0) {
        AppendSquareMark(record, false, directionDeg);
        legStart = TurnedPoint(kHalfSquare, 0.0, directionDeg);
    } else if (upDown != 0) {
        AppendCircle(record, Point3d(), kRoundRadius);
        legStart = TurnedPoint(kRoundRadius, 0.0, directionDeg);
    } else {
        AppendOpenCircle(record, directionDeg);
    }
    AppendByBlockSegment(record, legStart, legEnd);
    AppendEndTick(record, whisker, directionDeg, legEnd);
    // The connection points go in as first, second, third, the same order as the returned points.
    // This symbol has no third end, so the origin fills that place too.
    AppendConnectPoint(record, Point3d());
    AppendConnectPoint(record, legEnd);
    AppendConnectPoint(record, Point3d());
    first = Point3d();
    second = legEnd;
    third = Point3d();
    return 0;
}

// Besides its arguments this reads the engine's current fitting size set, so the sizes must be in
// place before the call. The arrow's length comes from those sizes and the leg's from the symbol
// length; neither limits the other.
int DuctCore_DrawSlopeSymbol(host::BlockRecord& record, int shape, int /*branchForm*/,
                             int whisker, int upDown, double directionDeg, Point3d& first,
                             Point3d& second)
{
    const double length = DuctCore_GetSymbolLength();
    const auto& sizes = tarvo::duct::DuctEngine().fittingSizeSet;
    // The arrow's slant runs a quarter of the smaller size, its shaft to the larger.
    const double smaller = shape != 0 ? std::min(sizes.widthA, sizes.heightA) : sizes.diameterA;
    const double larger = shape != 0 ? std::max(sizes.widthA, sizes.heightA) : sizes.diameterA;
    // With upDown clear no mark is drawn and both the leg and the arrow start at the origin. With
    // it set both start at the edge of the mark.
    double startX = 0.0;
    if (upDown != 0) {
        if (shape != 0) {
            AppendSquareMark(record, false, directionDeg);
            startX = kHalfSquare;
        } else {
            AppendCircle(record, Point3d(), kRoundRadius);
            startX = kRoundRadius;
        }
    }
    const Point3d legStart = TurnedPoint(startX, 0.0, directionDeg);
    const Point3d legEnd = TurnedPoint(length, 0.0, directionDeg);
    AppendByBlockSegment(record, legStart, legEnd);

    // Five corners in order round the arrow, the tip at the leg's start. For a 400 by 200 duct
    // smaller is 200 and larger 400, so the slants end 50 past startX and the far edge lies 400
    // past it. A round duct uses its diameter for both: 200 gives 50 and 200.
    const std::array<Point3d, 5> arrow = {
        legStart, TurnedPoint(startX + smaller / 4.0, kArrowHalf, directionDeg),
        TurnedPoint(startX + larger, kArrowHalf, directionDeg),
        TurnedPoint(startX + larger, -kArrowHalf, directionDeg),
        TurnedPoint(startX + smaller / 4.0, -kArrowHalf, directionDeg)};
    // The modulo joins the last corner back to the tip, giving five edges for five corners.
    for (std::size_t i = 0; i < arrow.size(); ++i)
        AppendHiddenLine(record, arrow[i], arrow[(i + 1) % arrow.size()]);

    // Nothing above sets first and second; they are filled here, from the leg's end.
    FinishSingleLeg(record, whisker, directionDeg, legEnd, first, second);
    return 0;
}

// Each case reads different arms. A rectangular duct uses arm3Deg alone with upDown clear, and
// arm1Deg with its opposite when set; a round one uses arm1Deg and arm2Deg. In the first case
// thirdPoint keeps its initial value, the origin.
int DuctCore_DrawRiserUpSymbol(host::BlockRecord& record, int shape, int /*branchForm*/,
                               int whisker, int upDown, double arm1Deg, double arm2Deg,
                               double arm3Deg, Point3d& first, Point3d& second, Point3d& third)
{
    const double length = DuctCore_GetSymbolLength();
    Point3d firstEnd;
    Point3d thirdPoint;
    if (shape != 0 && upDown == 0) {
        AppendSquareMark(record, true, arm3Deg);
        firstEnd = TurnedPoint(length, 0.0, arm3Deg);
        AppendByBlockSegment(record, Point3d(), firstEnd);
    } else if (shape != 0) {
        // Both arms pass through the square: its left and right sides are open.
        AppendThroughSquare(record, arm1Deg);
        firstEnd = TurnedPoint(length, 0.0, arm1Deg);
        // The second leg is the first one mirrored through the origin, so arm2Deg has no say here.
        // With arm1Deg 0 and a length of 300 the ends are (300, 0) and (-300, 0).
        thirdPoint = TurnedPoint(-length, 0.0, arm1Deg);
        AppendByBlockSegment(record, Point3d(), firstEnd);
        AppendByBlockSegment(record, Point3d(), thirdPoint);
    } else {
        firstEnd = TurnedPoint(length, 0.0, arm1Deg);
        thirdPoint = TurnedPoint(length, 0.0, arm2Deg);
        AppendByBlockSegment(record, Point3d(), firstEnd);
        AppendByBlockSegment(record, Point3d(), thirdPoint);
        // Each arc covers 120 degrees, centred 90 degrees past its arm. For opposite arms at 0 and
        // 180 they run 30 to 150 and 210 to 330, which leaves a 60-degree gap round each leg. With
        // upDown clear the two legs stand without a mark.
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
    const Point3d legEnd = TurnedPoint(length, 0.0, directionDeg);
    // Both marks are open toward the leg, so the leg starts at the origin and not at the edge of
    // the mark.
    if (shape != 0) {
        AppendSquareMark(record, true, directionDeg);
        AppendByBlockSegment(record, Point3d(), legEnd);
        // The square with the band of the leg, segment by segment: corners P1..P4, band B1..B4.
        const Point3d p1 = TurnedPoint(-kHalfSquare, kHalfSquare, directionDeg);
        const Point3d p2 = TurnedPoint(kHalfSquare, kHalfSquare, directionDeg);
        const Point3d p3 = TurnedPoint(kHalfSquare, -kHalfSquare, directionDeg);
        const Point3d p4 = TurnedPoint(-kHalfSquare, -kHalfSquare, directionDeg);
        // At direction 0, p1 to p4 run clockwise from the upper left. b1 and b2 are the upper and
        // lower ends of the opening in the right side, b3 and b4 the lower and upper corners at
        // the leg's end. Each call gets the whole set and picks its segment by index, so the order
        // of the arguments matters.
        const Point3d b1 = TurnedPoint(kHalfSquare, kGapHalf, directionDeg);
        const Point3d b2 = TurnedPoint(kHalfSquare, -kGapHalf, directionDeg);
        const Point3d b3 = TurnedPoint(length, -kGapHalf, directionDeg);
        const Point3d b4 = TurnedPoint(length, kGapHalf, directionDeg);
        constexpr int kSquareWithBand = 0;
        for (int index = 0; index < 8; ++index)
            AppendPlain(record, DuctCore_MakeOutlineSegment(kSquareWithBand, index, p1, p2, p3,
                                                            p4, b1, b2, b3, b4));
    } else {
        AppendOpenCircle(record, directionDeg);
        AppendByBlockSegment(record, Point3d(), legEnd);
        // The band meets the circle where y is 40: at 30 and 330 degrees.
        const double bandX = std::sqrt(kRoundRadius * kRoundRadius -
                                       kRoundBandHalf * kRoundBandHalf);
        const Point3d p = TurnedPoint(bandX, kRoundBandHalf, directionDeg);
        const Point3d q = TurnedPoint(bandX, -kRoundBandHalf, directionDeg);
        const Point3d farTop = TurnedPoint(length, kRoundBandHalf, directionDeg);
        const Point3d farBottom = TurnedPoint(length, -kRoundBandHalf, directionDeg);
        constexpr int kCircleWithBand = 0;
        // The far points are passed bottom before top, so that p, q, farBottom and farTop go round
        // the band in one direction.
        for (int index = 0; index < 4; ++index)
            AppendPlain(record, DuctCore_MakeRoundOutlineSegment(kCircleWithBand, index, Point3d(),
                                                                 kRoundRadius, p, q, farBottom,
                                                                 farTop));
    }
    FinishSingleLeg(record, whisker, directionDeg, legEnd, first, second);
    return 0;
}
