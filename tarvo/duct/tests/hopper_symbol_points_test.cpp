// The reducer symbol's points: the triangle, the stem and bar of the inclined kinds, mirroring,
// centring, incline and direction.
#include "tarvo/duct/plan/hopper_symbol_points.h"

#include "plan_point_expect.h"
#include "tarvo/app/tests/tarvo_fixture.h"
#include "tarvo/duct/palette/duct_view_options.h"
#include "tarvo/duct/state/duct_palette_state.h"

#include "host/geom/point_vector.h"

#include <gtest/gtest.h>

namespace tarvo::testing {
namespace {

using duct::plan::ComputeHopperSymbol;
using duct::plan::HopperInput;
using duct::plan::HopperSymbol;
using host::Point3d;

constexpr double kHalfHeight = 69.282032303;  // 160 x sqrt(3) / 4

// Start and end are compared in order, so a segment drawn the other way round fails. The ASSERT
// guards the optional before it is dereferenced; it leaves this helper only, and the calling test
// goes on.
void ExpectSegment(const HopperSymbol& symbol, int index, const Point3d& start,
                   const Point3d& end)
{
    SCOPED_TRACE(index);
    const auto& line = symbol.lines[static_cast<std::size_t>(index)];
    ASSERT_TRUE(line.has_value());
    ExpectNearPoint(line->start, start);
    ExpectNearPoint(line->end, end);
}

TEST(HopperSymbolPoints, APlainReducerIsTheTriangleCentredOnTheOrigin)
{
    for (int kind : {0, 3}) {
        SCOPED_TRACE(kind);
        HopperInput input;
        input.kind = kind;
        input.stemLength = 500.0;  // not drawn for the plain kinds
        const HopperSymbol symbol = ComputeHopperSymbol(input);
        EXPECT_EQ(symbol.lineCount, 3);
        ExpectSegment(symbol, 0, {-kHalfHeight, 80, 0}, {-kHalfHeight, -80, 0});
        ExpectSegment(symbol, 1, {-kHalfHeight, 80, 0}, {kHalfHeight, 0, 0});
        ExpectSegment(symbol, 2, {-kHalfHeight, -80, 0}, {kHalfHeight, 0, 0});
        EXPECT_FALSE(symbol.lines[3].has_value());
        EXPECT_FALSE(symbol.lines[4].has_value());
        // first is the middle of the base and second the apex, so the two lie one triangle height
        // apart, 2 x 69.28 = 138.56.
        ExpectNearPoint(symbol.first, {-kHalfHeight, 0, 0});
        ExpectNearPoint(symbol.second, {kHalfHeight, 0, 0});
        ExpectNearPoint(symbol.pointOrder[0], symbol.first);
        ExpectNearPoint(symbol.pointOrder[1], symbol.second);
    }
}

TEST(HopperSymbolPoints, TheMirroredReducerPointsItsApexAtTheStartAndSwapsThePointOrder)
{
    HopperInput input;
    input.mode = 1;
    const HopperSymbol symbol = ComputeHopperSymbol(input);
    ExpectSegment(symbol, 0, {kHalfHeight, 80, 0}, {kHalfHeight, -80, 0});
    ExpectSegment(symbol, 1, {kHalfHeight, 80, 0}, {-kHalfHeight, 0, 0});
    ExpectNearPoint(symbol.first, {kHalfHeight, 0, 0});
    ExpectNearPoint(symbol.second, {-kHalfHeight, 0, 0});
    // first stays on the base and second on the apex when the symbol is mirrored, so the order is
    // exchanged instead. pointOrder[0] is therefore the point at negative x in both modes.
    ExpectNearPoint(symbol.pointOrder[0], symbol.second);
    ExpectNearPoint(symbol.pointOrder[1], symbol.first);
}

TEST(HopperSymbolPoints, TheDirectionTurnsTheWholeSymbolAboutTheOrigin)
{
    HopperInput input;
    input.directionDeg = 90.0;
    const HopperSymbol symbol = ComputeHopperSymbol(input);
    // A quarter turn takes (x, y) to (-y, x): the base corner (-69.28, 80) lands on (-80, -69.28).
    ExpectSegment(symbol, 0, {-80, -kHalfHeight, 0}, {80, -kHalfHeight, 0});
    ExpectNearPoint(symbol.first, {0, -kHalfHeight, 0});
    ExpectNearPoint(symbol.second, {0, kHalfHeight, 0});
}

TEST(HopperSymbolPoints, AnInclinedKindAddsTheStemAndTheBarAboutTheCentredStemEnd)
{
    // Stem 400, fitting 600, no incline: S at the origin, then back by half the fitting.
    struct Case {
        const char* name;
        double displayFactor;
        double inclineDeg;
        Point3d stemEnd, barTop, apex;
    };
    // The full height of the triangle, 138.56, which is twice kHalfHeight.
    const double h = 80.0 * std::sqrt(3.0);
    const Case cases[] = {
        {"no display factor, no incline", 0.0, 0.0, {-300, 0, 0}, {-300, 60, 0},
         {-300 + 400, 0, 0}},
        // Factor 2 halves the stem (200) and the centring shift (150).
        {"display factor 2", 2.0, 0.0, {-150, 0, 0}, {-150, 60, 0}, {-150 + 200, 0, 0}},
        // 90 degrees turns everything about S: the apex goes straight up from it.
        {"incline 90", 0.0, 90.0, {-300, 0, 0}, {-360, 0, 0}, {-300, 400, 0}},
        {"incline 450 is 90", 0.0, 450.0, {-300, 0, 0}, {-360, 0, 0}, {-300, 400, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HopperInput input;
        input.kind = 1;
        input.stemLength = 400.0;
        input.fittingLength = 600.0;
        // A factor of 0 stands for none and must not be used as a divisor: the stem then stays 400
        // and the shift 600 / 2 = 300.
        input.displayFactor = c.displayFactor;
        input.inclineDeg = c.inclineDeg;
        const HopperSymbol symbol = ComputeHopperSymbol(input);
        EXPECT_EQ(symbol.lineCount, 5);
        // The checks below dereference both optionals, so a missing line has to end the test here.
        ASSERT_TRUE(symbol.lines[3] && symbol.lines[4]);
        ExpectNearPoint(symbol.lines[3]->end, c.stemEnd);
        ExpectNearPoint(symbol.lines[4]->start, c.barTop);
        ExpectNearPoint(symbol.first, c.stemEnd);
        ExpectNearPoint(symbol.second, c.apex);
        // The stem runs from the base centre, H short of the apex.
        EXPECT_NEAR(symbol.lines[3]->start.DistanceTo(symbol.second), h, 1e-6);
        // The bar is 120 long in every row, and the triangle keeps its height as well: the display
        // factor shortens the stem but does not scale these parts.
        EXPECT_NEAR(symbol.lines[4]->start.DistanceTo(symbol.lines[4]->end), 120.0, 1e-9);
    }
}

TEST(HopperSymbolPoints, KindsFourAndFiveKeepTheFullCentringShift)
{
    HopperInput input;
    input.kind = 4;
    input.stemLength = 400.0;
    input.fittingLength = 600.0;
    input.displayFactor = 2.0;  // divides the stem, not the shift of these kinds
    const HopperSymbol symbol = ComputeHopperSymbol(input);
    // The shift is the full 600 / 2 = 300, while the stem is 400 / 2 = 200, which puts the apex at
    // -300 + 200 = -100. Kind 1 with the same input would start at -150 and end at 50.
    ExpectNearPoint(symbol.first, {-300, 0, 0});
    ExpectNearPoint(symbol.second, {-100, 0, 0});
}

TEST(HopperSymbolPoints, AnUnknownKindHasNoLinesAndNoPoints)
{
    // The known kinds run from 0 to 5, so -1 and 6 are the values just outside. The counts and the
    // optional lines must agree that nothing is to be drawn.
    for (int kind : {-1, 6, 99}) {
        SCOPED_TRACE(kind);
        HopperInput input;
        input.kind = kind;
        const HopperSymbol symbol = ComputeHopperSymbol(input);
        EXPECT_EQ(symbol.lineCount, 0);
        EXPECT_EQ(symbol.pointCount, 0);
        for (const auto& line : symbol.lines)
            EXPECT_FALSE(line.has_value());
    }
}

class HopperEndPoints : public TarvoTest {};

TEST_F(HopperEndPoints, TheBasePointsUseThePalettesSizes)
{
    // The flag is set before DuctView_SetSymbolSizes, and both steps are repeated when the variant
    // changes below. The expected triangle then goes from 160 wide and 138.56 high to 12 wide and
    // 14 high.
    duct::DuctPaletteGlobals().ormundVariant = false;
    DuctView_SetSymbolSizes();
    Point3d t, a, b, v, s, sTop, sBottom;
    // Inclined, mode 0: S moves to x 0, everything with it.
    DuctCore_CalcHopperEndPoints(1, 0, 300.0, {10, 20, 0}, t, a, b, v, s, sTop, sBottom);
    const double h = 80.0 * std::sqrt(3.0);
    ExpectNearPoint(s, {0, 20, 0});
    ExpectNearPoint(t, {300 - h, 20, 0});
    ExpectNearPoint(a, {300 - h, 100, 0});
    ExpectNearPoint(v, {300, 20, 0});
    ExpectNearPoint(sBottom, {0, -40, 0});
    // The small variant: width 12, height 14, bar 12; mode 1 puts the apex on the base point.
    duct::DuctPaletteGlobals().ormundVariant = true;
    DuctView_SetSymbolSizes();
    // Kind 0 still gets its stem points here, although the plain symbol draws no stem: S lies 50
    // from the apex, and the bar ends 12 / 2 = 6 above it.
    DuctCore_CalcHopperEndPoints(0, 1, 50.0, {0, 0, 0}, t, a, b, v, s, sTop, sBottom);
    ExpectNearPoint(v, {0, 0, 0});
    ExpectNearPoint(t, {14, 0, 0});
    ExpectNearPoint(b, {14, -6, 0});
    ExpectNearPoint(s, {50, 0, 0});
    ExpectNearPoint(sTop, {50, 6, 0});
}

}  // namespace
}  // namespace tarvo::testing
