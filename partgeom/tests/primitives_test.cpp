// The shared drawing primitives, each beside the kit routine it is or differs from.
#include "golden_view.h"

#include "partgeom/draw/primitives.h"
#include "partgeom/kit/figures.h"
#include "partgeom/kit/param_view.h"
#include "partgeom/kit/sketch.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>
#include <vector>

namespace partgeom::testing {
namespace {

using host::Point2d;
using kit::Sketch;

// The odd count leaves (0, 20) without a partner in pair mode, while a chain still reaches it.
const std::vector<Point2d> kFivePoints{{0, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 20}};

TEST(ParaDrawAddLines, PairModeDrawsSegmentsAndAnyOtherModeAChain)
{
    struct Case {
        int mode, first, last;
        std::vector<std::string> lines;
    };
    // Over indexes 0 to 4, mode 1 joins 0-1 and 2-3 and drops 4, while modes 0 and 7 join each
    // point to the next and give four lines. A range whose first index equals or exceeds its last
    // draws nothing.
    const Case cases[] = {
        {1, 0, 4, {"line - CONTINUOUS 0 0 10 0", "line - CONTINUOUS 10 10 0 10"}},
        {0, 0, 4,
         {"line - CONTINUOUS 0 0 10 0", "line - CONTINUOUS 10 0 10 10",
          "line - CONTINUOUS 10 10 0 10", "line - CONTINUOUS 0 10 0 20"}},
        {7, 0, 4,
         {"line - CONTINUOUS 0 0 10 0", "line - CONTINUOUS 10 0 10 10",
          "line - CONTINUOUS 10 10 0 10", "line - CONTINUOUS 0 10 0 20"}},
        {0, 2, 2, {}},
        {1, 3, 1, {}},
        // A last index past the list stops at its end.
        {0, 3, 9, {"line - CONTINUOUS 0 10 0 20"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("mode " + std::to_string(c.mode) + " from " + std::to_string(c.first) +
                     " to " + std::to_string(c.last));
        Sketch drawing;
        // The return value is 0 even for the ranges that draw nothing, so it cannot tell a caller
        // whether lines were added.
        EXPECT_EQ(ParaDraw_AddLines(drawing, c.mode, kFivePoints, 0, c.first, c.last), 0);
        ExpectElements(c.lines, drawing);
    }
}

TEST(ParaDrawAddLines, EachStyleGivesItsLayerAndLinetype)
{
    struct Case {
        int style;
        std::string line;
    };
    // Style 9 is not a known style and draws as style 0 does, on no named layer with a continuous
    // linetype.
    const Case cases[] = {
        {1, "line _KX_HIDE CONTINUOUS 0 0 10 0"},
        {2, "line _KX_基準線 ByLayer 0 0 10 0"},
        {3, "line - DASH-DOTX1(01) 0 0 10 0"},
        {0, "line - CONTINUOUS 0 0 10 0"},
        {9, "line - CONTINUOUS 0 0 10 0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.style);
        Sketch drawing;
        // Pair mode over indexes 0 to 2 joins 0-1 and leaves 2 without a partner, so each style
        // yields a single line to compare.
        ParaDraw_AddLines(drawing, 1, kFivePoints, c.style, 0, 2);
        ExpectElements({c.line}, drawing);
    }
}

double Rad(double degrees)
{
    return degrees * std::numbers::pi / 180.0;
}

TEST(ParaDrawAddArc, RoundsItsAnglesToWholeDegreesWhereTheKitKeepsThemExact)
{
    struct Case {
        double startDeg, endDeg;
        double drawnStartDeg, drawnEndDeg;
    };
    // 44.6 rounds up to 45, 30.4 down to 30 and 200.5 up to 201. 359.6 rounds to 360, which must
    // come out as 0 and not as a full turn.
    const Case cases[] = {
        {44.6, 90.0, 45.0, 90.0},
        {10.0, 359.6, 10.0, 0.0},
        {30.4, 200.5, 30.0, 201.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.startDeg);
        const Point2d centre{5, 5};
        // The start lies 100 from the centre and the end 3, neither of them the radius of 50, and
        // the centre is off the origin, so the angles come out right only if taken from the
        // centre.
        const Point2d start{5 + 100 * std::cos(Rad(c.startDeg)), 5 + 100 * std::sin(Rad(c.startDeg))};
        const Point2d end{5 + 3 * std::cos(Rad(c.endDeg)), 5 + 3 * std::sin(Rad(c.endDeg))};
        Sketch drawing;
        ParaDraw_AddArc(drawing, centre, start, end, 50.0, 1);
        ASSERT_EQ(drawing.Size(), 1u);
        const auto& arc = std::get<kit::ArcShape>(drawing.Elements()[0].shape);
        EXPECT_NEAR(arc.startRad, Rad(c.drawnStartDeg), 1e-12);
        EXPECT_NEAR(arc.endRad, Rad(c.drawnEndDeg), 1e-12);
        EXPECT_DOUBLE_EQ(arc.radius, 50.0);  // the points only set the angles
        EXPECT_EQ(drawing.Elements()[0].role, kit::Role::Hide);
        EXPECT_EQ(drawing.Elements()[0].linetype, kit::kContinuous);
    }
}

TEST(ParaDrawAddCircle, GoesToTheHiddenLayerOnlyForFlagOne)
{
    Sketch drawing;
    ParaDraw_AddCircle(drawing, {1, 2}, 3, 1);
    // Flag 2 is not zero and still draws a visible circle: the flag is compared with 1, not taken
    // as true or false.
    ParaDraw_AddCircle(drawing, {1, 2}, 3, 2);
    ParaDraw_AddConnectPoint(drawing, {4, 5});
    ExpectElements({"circle _KX_HIDE CONTINUOUS 1,2 3", "circle - CONTINUOUS 1,2 3",
                    "point _KX_CONNECT - 4 5"},
                   drawing);
}

TEST(ParaDrawRotatePoint, TurnsTheDirectionByTheOffset)
{
    Point2d result;
    // The direction from (10, 10) to (20, 10) is 0 degrees; turned by 90 and followed for 5 it
    // ends at (10, 15). The second point gives only the direction, its distance of 10 has no
    // effect.
    ParaDraw_RotatePoint(result, {10, 10}, {20, 10}, 90.0, 5.0);
    EXPECT_NEAR(result.x, 10.0, 1e-12);
    EXPECT_NEAR(result.y, 15.0, 1e-12);
    // A distance of 0 must return the base point exactly, whatever the angle, hence the comparison
    // without a tolerance.
    ParaDraw_RotatePoint(result, {10, 10}, {20, 10}, 45.0, 0.0);
    EXPECT_EQ(result.x, 10.0);
    EXPECT_EQ(result.y, 10.0);
}

TEST(ParaDrawAddHatch, DrawsEveryPatternAsTheSectionPatternAtFiveTimesTheScale)
{
    // The first point is repeated to close the outline, and there is one bulge for each of the
    // five points.
    const std::vector<Point2d> square{{0, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0}};
    const std::vector<double> bulges(5, 0.0);
    Sketch drawing, kitDrawing;
    ParaDraw_AddHatch(drawing, square, bulges, L"ANSI37", 2.0);
    ParaDraw_AddHatch(drawing, square, bulges, L"ANSI31", 2.0);
    // ANSI37 at scale 2 becomes ANSI31 at 2 * 5 = 10, while ANSI31 keeps its scale of 2. The
    // factor goes with the replacement of the pattern and does not apply to ANSI31 itself.
    ExpectElements({"hatch - - ANSI31 10 0,0 10,0 10,10 0,10 0,0",
                    "hatch - - ANSI31 2 0,0 10,0 10,10 0,10 0,0"},
                   drawing);
    // The same map as the kit's.
    ParamPart_AddHatch(kitDrawing, square, bulges, L"ANSI37", 2.0);
    ParamPart_AddHatch(kitDrawing, square, bulges, L"ANSI31", 2.0);
    EXPECT_EQ(DescribeSketch(kitDrawing), DescribeSketch(drawing));
}

TEST(ParaDrawParamStep, StepsFromSixUpAndEqualsTheKitsTable)
{
    struct Case {
        double value, step;
    };
    // A value between two rows takes the lower one: 7.99 still gives 20, 9.5 gives 27 and 13.9
    // gives 36. From 14 up the step stays at 38; values below 6, negative ones and NaN give 0.
    const Case cases[] = {{5.99, 0},  {6, 20},  {7.99, 20}, {8, 24},  {9, 27},
                          {9.5, 27},  {10, 30}, {12, 36},   {13.9, 36}, {14, 38},
                          {100, 38},  {-3, 0},  {std::numeric_limits<double>::quiet_NaN(), 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        // The entries before index 2 are both below 6 and would give 0, so reading the wrong one
        // shows up in the rows that expect a step.
        const double params[3] = {1, 2, c.value};
        // Starting at -1 shows that 0 is really written when no step applies and not just left
        // over.
        double step = -1;
        ParaDraw_ParamStep(2, params, step);
        EXPECT_EQ(step, c.step);
        double kitStep = -1;
        ParamPart_LookupStepSize(2, kit::ParamView(params, 3, 0.0), kitStep);
        EXPECT_EQ(kitStep, step);
    }
}

TEST(ParaDrawPipeSizeDims, EachBoundBelongsToItsOwnRowAndTheKitHasTheSameTable)
{
    struct Case {
        double nominal, outside, second;
    };
    // Bounds are inclusive: 15 is in the first row and 15.1 in the second, and 300 and 300.5 part
    // in the same way. 0 falls into the first row; 700 is past the table and comes back as its own
    // outside diameter.
    const Case cases[] = {{15, 21.7, 95},       {15.1, 27.2, 100},   {300, 318.5, 445},
                          {300.5, 355.6, 440.5}, {600, 609.6, 740}, {700, 700, 840},
                          {0, 21.7, 95},        {125, 139.8, 250}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nominal);
        double outside = 0, second = 0;
        ParaDraw_PipeSizeDims(c.nominal, outside, second);
        EXPECT_DOUBLE_EQ(outside, c.outside);
        EXPECT_DOUBLE_EQ(second, c.second);
        double kitOutside = 0, kitSecond = 0;
        ParamPart_PipeFlangeDiameters(c.nominal, kitOutside, kitSecond);
        // Exact equality, because the two routines must agree to the last bit and not only within
        // rounding.
        EXPECT_EQ(kitOutside, outside);
        EXPECT_EQ(kitSecond, second);
    }
}

TEST(ParaDrawSideBox, RefusesWithOneAndDrawsNothing)
{
    struct Case {
        int view;
        double width, depth, height;
    };
    // Views 1, 2 and 7 are refused although their sizes are good. The other rows ask for side
    // views and fail on one size each: height 0, depth 0 and width -1.
    const Case cases[] = {{3, 300, 200, 0}, {1, 300, 200, 100}, {2, 300, 200, 100},
                          {7, 300, 200, 100}, {4, 300, 0, 100},  {6, -1, 200, 100}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.view);
        Sketch drawing;
        // A refusal is 1 here, unlike the -1 that DrawCodeView returns, so a caller cannot pass
        // this result on unchanged.
        EXPECT_EQ(ParaDraw_SideBox(c.view, c.width, c.depth, c.height, drawing), 1);
        EXPECT_TRUE(drawing.Empty());
    }
}

TEST(ParaDrawSideBox, DrawsTheBackViewWithThePlanPointsMirrored)
{
    Sketch drawing;
    EXPECT_EQ(ParaDraw_SideBox(6, 300, 200, 100, drawing), 0);
    // The width of 300 is centred, giving x from -150 to 150, and the height runs from 0 to 100;
    // the depth of 200 does not show. The outline is drawn twice, as four visible lines and as a
    // closed hidden polyline. The point at (0, 50) is expected twice, so coinciding points must
    // not be merged.
    ExpectElements({"line - CONTINUOUS -150 0 150 0", "line - CONTINUOUS 150 0 150 100",
                    "line - CONTINUOUS 150 100 -150 100", "line - CONTINUOUS -150 100 -150 0",
                    "polyline _KX_HIDE CONTINUOUS -150,0 150,0 150,100 -150,100 -150,0",
                    "point _KX_CONNECT - 0 0", "point _KX_CONNECT - -150 50",
                    "point _KX_CONNECT - 0 50", "point _KX_CONNECT - 150 50",
                    "point _KX_CONNECT - 0 50"},
                   drawing);
}

}  // namespace
}  // namespace partgeom::testing
