// The inline plan symbols' points: route joint band, offset piece, transition, stretched piece.
#include "tarvo/duct/plan/inline_symbol_points.h"

#include "plan_point_expect.h"
#include "tarvo/app/tests/tarvo_fixture.h"
#include "tarvo/duct/palette/duct_view_options.h"
#include "tarvo/duct/state/duct_palette_state.h"

#include "host/geom/point_vector.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <numbers>

namespace tarvo::testing {
namespace {

using namespace duct::plan;
using host::Point3d;

// An empty optional ends this helper at the first check, so segment is not dereferenced without a
// value. ASSERT_TRUE returns from the helper only: the calling test carries on with its next
// expectation.
void ExpectSegment(const std::optional<SymbolSegment>& segment, const Point3d& start,
                   const Point3d& end)
{
    ASSERT_TRUE(segment.has_value());
    ExpectNearPoint(segment->start, start);
    ExpectNearPoint(segment->end, end);
}

TEST(RouteJointPoints, TheBandIsThirtyLongAndTenHighUnlessTheModeTakesTheDiameter)
{
    // In mode 0 the half height is 5 and a turn by 90 maps (x, y) to (-y, x), so the left top
    // (-15, 5) becomes (-5, -15). In mode 1 the half height is 300 / 2 = 150 and the points stay
    // unturned although 90 is passed.
    struct Case {
        const char* name;
        int mode;
        double directionDeg;
        Point3d leftTop, seamBottom, first, second;
    };
    const Case cases[] = {
        {"mode 0", 0, 0.0, {-15, 5, 0}, {0, -5, 0}, {-15, 0, 0}, {15, 0, 0}},
        {"mode 0 turned 90", 0, 90.0, {-5, -15, 0}, {5, 0, 0}, {0, -15, 0}, {0, 15, 0}},
        // With the mode set the band takes the diameter and the reference carries the turn.
        {"mode 1 turned 90", 1, 90.0, {-15, 150, 0}, {0, -150, 0}, {-15, 0, 0}, {15, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const RouteJointSymbol symbol = ComputeRouteJointSymbol(c.mode, c.directionDeg, 300.0);
        ExpectNearPoint(symbol.frame[1], c.leftTop);
        ExpectNearPoint(symbol.frame[9], c.seamBottom);
        ExpectNearPoint(symbol.frame[0], {0, 0, 0});
        ExpectNearPoint(symbol.frame[8], {0, 0, 0});
        ExpectNearPoint(symbol.first, c.first);
        ExpectNearPoint(symbol.second, c.second);
    }
}

TEST(OffsetPoints, TheLineAndItsEndBarsTurnWithTheDirection)
{
    // The line runs 150 from the origin and the bars reach 60 to each side. Turned by 90, the end
    // bar's lower point (150, -60) becomes (60, 150).
    struct Case {
        double directionDeg;
        Point3d end, startTop, endBottom;
    };
    const Case cases[] = {
        {0.0, {150, 0, 0}, {0, 60, 0}, {150, -60, 0}},
        {90.0, {0, 150, 0}, {-60, 0, 0}, {60, 150, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.directionDeg);
        const OffsetSymbol symbol = ComputeOffsetSymbol(c.directionDeg);
        ExpectNearPoint(symbol.segments[0].start, {0, 0, 0});
        ExpectNearPoint(symbol.segments[0].end, c.end);
        ExpectNearPoint(symbol.segments[1].start, c.startTop);
        ExpectNearPoint(symbol.segments[2].end, c.endBottom);
        ExpectNearPoint(symbol.first, {0, 0, 0});
        ExpectNearPoint(symbol.second, c.end);
    }
}

TEST(TransitionPoints, KindZeroIsTheTrapezoidWithDiagonalsFromTheWideCentre)
{
    // The default sizes give a length of 200, a wide end of 200 and a narrow end of 100, laid out
    // evenly about the origin. Segments 0 and 3 are the end lines, 1 and 2 the slanted sides, 4
    // and 5 the diagonals; the next test relies on that order.
    const TransitionSymbol s = ComputeTransitionSymbol(0, 0, 0.0, 0.0, TransitionSizes{});
    ExpectSegment(s.segments[0], {-100, 100, 0}, {-100, -100, 0});
    ExpectSegment(s.segments[1], {-100, 100, 0}, {100, 50, 0});
    ExpectSegment(s.segments[2], {-100, -100, 0}, {100, -50, 0});
    ExpectSegment(s.segments[3], {100, 50, 0}, {100, -50, 0});
    ExpectSegment(s.segments[4], {-100, 0, 0}, {100, 50, 0});
    ExpectSegment(s.segments[5], {-100, 0, 0}, {100, -50, 0});
    ExpectNearPoint(s.first, {-100, 0, 0});
    ExpectNearPoint(s.second, {100, 0, 0});
}

TEST(TransitionPoints, KindsOffsetsSizesAndDirectionMoveTheEnds)
{
    // Which end the offset moves depends on the kind: with 30, kind 0 lifts the narrow top from 50
    // to 80, and kind 2 with side 0 lifts the wide top from 100 to 130. The sizes {12, 12, 6}
    // shorten kinds 2 and 3 to 6 on either side but leave their half widths at 100 and 50, while
    // kind 0 also shrinks its half widths, to 6 and 3.
    struct Case {
        const char* name;
        int kind, side;
        double offset, directionDeg;
        TransitionSizes sizes;
        Point3d wideTop, narrowTop, diagonalStart, diagonalEnd, first, second;
    };
    const TransitionSizes standard;
    const TransitionSizes small{12, 12, 6};
    const Case cases[] = {
        {"kind 1: diagonals from the narrow centre", 1, 0, 0, 0, standard, {-100, 100, 0},
         {100, 50, 0}, {100, 0, 0}, {-100, 100, 0}, {-100, 0, 0}, {100, 0, 0}},
        {"kind 0 offset 30 moves the narrow end", 0, 0, 30, 0, standard, {-100, 100, 0},
         {100, 80, 0}, {-100, 0, 0}, {100, 80, 0}, {-100, 0, 0}, {100, 30, 0}},
        {"kind 2 side clear, offset 30 moves the wide end up", 2, 0, 30, 0, small,
         {-6, 130, 0}, {6, 50, 0}, {-6, 30, 0}, {6, 50, 0}, {-6, 30, 0}, {6, 0, 0}},
        {"kind 3 side set, offset 30 moves the narrow end", 3, 1, 30, 0, small, {-6, 100, 0},
         {6, 80, 0}, {6, 30, 0}, {-6, 100, 0}, {-6, 0, 0}, {6, 30, 0}},
        {"small kind 0 turned 90", 0, 0, 0, 90, small, {-6, -6, 0}, {-3, 6, 0}, {0, -6, 0},
         {-3, 6, 0}, {0, -6, 0}, {0, 6, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const TransitionSymbol s = ComputeTransitionSymbol(c.kind, c.side, c.offset,
                                                           c.directionDeg, c.sizes);
        // The segments are optional, so their presence is asserted before they are read; a missing
        // one ends the whole test, not just its case.
        ASSERT_TRUE(s.segments[0] && s.segments[3] && s.segments[4]);
        ExpectNearPoint(s.segments[0]->start, c.wideTop);
        ExpectNearPoint(s.segments[3]->start, c.narrowTop);
        ExpectSegment(s.segments[4], c.diagonalStart, c.diagonalEnd);
        ExpectNearPoint(s.first, c.first);
        ExpectNearPoint(s.second, c.second);
    }
}

TEST(TransitionPoints, AnUnknownKindCollapsesEveryPointOntoTheWideCentre)
{
    // An offset of 30 is passed, yet the points stay at (-100, 0). The four outline segments still
    // hold values, of zero length, so has_value alone does not tell a caller that there is
    // something to draw; the two diagonals are empty.
    for (int kind : {-1, 4, 7}) {
        SCOPED_TRACE(kind);
        const TransitionSymbol s = ComputeTransitionSymbol(kind, 0, 30.0, 0.0, TransitionSizes{});
        for (std::size_t i = 0; i < 4; ++i)
            ExpectSegment(s.segments[i], {-100, 0, 0}, {-100, 0, 0});
        EXPECT_FALSE(s.segments[4].has_value());
        EXPECT_FALSE(s.segments[5].has_value());
        ExpectNearPoint(s.first, {-100, 0, 0});
        ExpectNearPoint(s.second, {-100, 0, 0});
    }
}

class TransitionSizesTest : public TarvoTest {};

TEST_F(TransitionSizesTest, ThePalettesSizesGiveLengthWideAndNarrowWidths)
{
    // DuctView_SetSymbolSizes runs after each change of the flag, and CurrentTransitionSizes is
    // read last. Clearing the flag below brings the narrow width to 100.
    duct::DuctPaletteGlobals().ormundVariant = true;
    DuctView_SetSymbolSizes();
    const TransitionSizes sizes = CurrentTransitionSizes();
    EXPECT_DOUBLE_EQ(sizes.length, 12.0);
    EXPECT_DOUBLE_EQ(sizes.wideWidth, 12.0);
    EXPECT_DOUBLE_EQ(sizes.narrowWidth, 6.0);
    duct::DuctPaletteGlobals().ormundVariant = false;
    DuctView_SetSymbolSizes();
    EXPECT_DOUBLE_EQ(CurrentTransitionSizes().narrowWidth, 100.0);
}

constexpr double kDegToRad = std::numbers::pi / 180.0;

TEST(StretchedPieceEnd, IsTheDistanceAlongTheDirectionFromTheOrigin)
{
    // The expected point is relative to start: (1000, 500) to (1000, 800) gives (0, 300). In the
    // rounded case the length stays 1000 and the end shifts by only about 0.007, so a coarser
    // tolerance would no longer notice the rounding.
    struct Case {
        Point3d start, end, expected;
    };
    const Case cases[] = {
        {{1000, 500, 0}, {1000, 800, 0}, {0, 300, 0}},
        {{0, 0, 0}, {-40, 0, 0}, {-40, 0, 0}},
        // The direction is rounded to three decimals: 30.0004 degrees is drawn at 30.
        {{100, 100, 0},
         {100 + 1000 * std::cos(30.0004 * kDegToRad), 100 + 1000 * std::sin(30.0004 * kDegToRad), 0},
         {1000 * std::cos(30 * kDegToRad), 500, 0}},
        {{5, 5, 7}, {5, 5, 7}, {0, 0, 0}},  // equal points collapse onto the origin
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.end.x);
        ExpectNearPoint(StretchedPieceEnd(c.start, c.end), c.expected);
    }
}

}  // namespace
}  // namespace tarvo::testing
