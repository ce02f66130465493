// Plan shapes of riser elbows and riser tees: their lines in role order, section arcs and
// connection points.
#include "tarvo/duct/plan/riser_fitting_shapes.h"
#include "tarvo/duct/core/engine_values.h"

#include "plan_drawer_fixture.h"

#include <gtest/gtest.h>

#include <vector>

namespace tarvo::testing {
namespace {

using duct::plan::PlanSymbolShape;
using host::Point3d;

// Checks the plain geometry that the riser shape builders return for given flags, angles and
// symbol length, and the fallback of the stored symbol length. The tests call RiserElbowRefitShape
// or RiserTeeShape directly and compare lines, arcs and connection points with coordinates around
// a symbol centred on the origin. Lines and points are compared by index, so their order is part
// of what is expected. The point helper stops on a wrong count before it indexes the points. Only
// the symbol length test goes through engine state, which it sets before each reading.
void ExpectPoints(const std::vector<Point3d>& points, const std::vector<Point3d>& expected)
{
    ASSERT_EQ(points.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(Near(points[i], expected[i], 1e-3));
    }
}

using RiserFittingShapes = SymbolBlockTest;

TEST_F(RiserFittingShapes, TheSymbolLengthIsUsedAs200WhenNotPositiveAndWrittenBack)
{
    for (const double length : {0.0, -5.0}) {
        SCOPED_TRACE(length);
        DuctCore_SetSymbolLength(length);
        // This call comes before the getter on purpose: it returns 200 for the stored 0 or -5 and
        // is expected to store that 200 too, which the getter then reads.
        EXPECT_EQ(duct::UsableSymbolLength(), 200.0);
        EXPECT_EQ(DuctCore_GetSymbolLength(), 200.0);
    }
    // A positive length passes through unchanged.
    DuctCore_SetSymbolLength(350.0);
    EXPECT_EQ(duct::UsableSymbolLength(), 350.0);
}

TEST_F(RiserFittingShapes, TheRectangularElbowOpensItsSquareTowardsTheArmOnlyForUpdown0)
{
    // The arguments are rectangular, branch, updown, direction in degrees, symbol length and the
    // tee flag. With direction 0 the right side of the square is drawn as two pieces, from the
    // corners at y = 100 and -100 to y = 50 and -50. The arm passes through that gap from the
    // centre to x = 200.
    const PlanSymbolShape open = duct::plan::RiserElbowRefitShape(true, 0, 0, 0.0, 200.0, false);
    ExpectSegments(open.drawnLines, {{-100, 100, 100, 100},
                                     {-100, 100, -100, -100},
                                     {100, 100, 100, 50},
                                     {100, -100, 100, -50},
                                     {-100, -100, 100, -100},
                                     {0, 0, 200, 0}});
    // An elbow gives two points, the arm's end first and the centre second.
    ExpectPoints(open.connectPoints, {{200, 0, 0}, {0, 0, 0}});

    // With updown 1 the fourth side is one whole line, so there are five lines instead of six, and
    // the arm starts on the edge at y = 100. The length counts from the centre, not from the edge:
    // the arm ends at y = 300 and is 200 long.
    const PlanSymbolShape closed = duct::plan::RiserElbowRefitShape(true, 0, 1, 90.0, 300.0, false);
    // Turned by 90: TL (-100, -100), TR (-100, 100), BL (100, -100), BR (100, 100).
    ExpectSegments(closed.drawnLines, {{-100, -100, -100, 100},
                                       {-100, -100, 100, -100},
                                       {-100, 100, 100, 100},
                                       {100, -100, 100, 100},
                                       {0, 100, 0, 300}});
    ExpectPoints(closed.connectPoints, {{0, 300, 0}, {0, 0, 0}});
    // The tee always closes its square and starts its arm at the edge.
    const PlanSymbolShape tee = duct::plan::RiserElbowRefitShape(true, 0, 0, 0.0, 200.0, true);
    ExpectSegments(tee.drawnLines, {{-100, 100, 100, 100},
                                    {-100, 100, -100, -100},
                                    {100, 100, 100, -100},
                                    {-100, -100, 100, -100},
                                    {100, 0, 200, 0}});
    // The tee flag changes the points as well: the centre comes first, then the arm's end, then
    // the centre again.
    ExpectPoints(tee.connectPoints, {{0, 0, 0}, {200, 0, 0}, {0, 0, 0}});
}

TEST_F(RiserFittingShapes, TheRoundElbowLeavesA60DegreeOpeningTowardsTheArm)
{
    struct Case {
        const char* name;
        int branch, updown;
        double directionDeg;
        std::size_t arcs;
        double startDeg, endDeg;
        std::vector<Seg> lines;
    };
    // The arc starts 30 degrees past the direction and runs round to 30 degrees before it, both
    // brought into 0 to 360. Direction 340 gives 370, so 10, and 310. Direction 90 gives 120 to
    // 60, which covers 300 degrees through 0.
    const Case cases[] = {
        {"direction 0", 0, 0, 0.0, 1, 30.0, 330.0, {{0, 0, 200, 0}}},
        {"direction 90: from 120 round to 60", 0, 0, 90.0, 1, 120.0, 60.0, {{0, 0, 0, 200}}},
        {"direction 340",
         0,
         0,
         340.0,
         1,
         10.0,
         310.0,
         {{0, 0, 200 * std::cos(-20 * std::numbers::pi / 180),
           200 * std::sin(-20 * std::numbers::pi / 180)}}},
        {"updown set: arcs untouched, arm from the edge", 0, 1, 0.0, 0, 0, 0, {{80, 0, 200, 0}}},
        {"branch set: no arm", 1, 0, 0.0, 1, 30.0, 330.0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const PlanSymbolShape shape = duct::plan::RiserElbowRefitShape(
            false, c.branch, c.updown, c.directionDeg, 200.0, false);
        ASSERT_EQ(shape.arcs.size(), c.arcs);
        // The case with updown set carries no arc, so element 0 must not be touched there and the
        // angles in its row are not compared.
        if (c.arcs != 0) {
            EXPECT_NEAR(shape.arcs[0].startDeg, c.startDeg, 1e-9);
            EXPECT_NEAR(shape.arcs[0].endDeg, c.endDeg, 1e-9);
            // The radius is also where the arm begins when updown is set, at x = 80.
            EXPECT_EQ(shape.arcs[0].radius, 80.0);
        }
        ExpectSegments(shape.drawnLines, c.lines);
    }
}

TEST_F(RiserFittingShapes, RectangularRiserTeesByUpdownAndDirection)
{
    // Updown set, angle1 90: the openings lie in the top and bottom sides.
    const PlanSymbolShape through =
        duct::plan::RiserTeeShape(false, true, 1, 90.0, 270.0, 0.0, 200.0);
    ExpectSegments(through.drawnLines, {{0, 0, 0, 200},
                                        {0, 0, 0, -200},
                                        {-100, -100, -100, 100},
                                        {100, -100, 100, 100},
                                        {-100, -100, -50, -100},
                                        {100, -100, 50, -100},
                                        {-100, 100, -50, 100},
                                        {100, 100, 50, 100}});
    ExpectPoints(through.connectPoints, {{0, 200, 0}, {0, -200, 0}, {0, 0, 0}});

    // Updown 0, turning down: only the arms, clipped where they leave the square.
    const PlanSymbolShape clipped =
        duct::plan::RiserTeeShape(false, true, 0, 0.0, 180.0, 0.0, 200.0);
    ExpectSegments(clipped.drawnLines, {{100, 0, 200, 0}, {-100, 0, -200, 0}});

    // Updown 0, turning up: one arm along angle3 and the square open on its right side.
    const PlanSymbolShape rising = duct::plan::RiserTeeShape(true, true, 0, 0.0, 180.0, 0.0, 200.0);
    ExpectSegments(rising.drawnLines, {{0, 0, 200, 0},
                                       {-100, 100, 100, 100},
                                       {-100, 100, -100, -100},
                                       {-100, -100, 100, -100},
                                       {100, 100, 100, 50},
                                       {100, -100, 100, -50}});
    ExpectPoints(rising.connectPoints, {{0, 0, 0}, {200, 0, 0}, {-200, 0, 0}});
}

TEST_F(RiserFittingShapes, RoundRiserTeeArcsByForm)
{
    struct Case {
        const char* name;
        bool up;
        int updown;
        double arc1From, arc1To, arc2From, arc2To;
        double armStart;
    };
    // The angles are 0, 180 and 90 in each case. Arcs 30 to 150 and 210 to 330 leave gaps of 60
    // degrees centred on 180 and 0. The single arc 120 to 60 leaves its gap around 90, the third
    // angle.
    const Case cases[] = {
        {"down, updown set: 60-degree openings where the arms pass", false, 1, 30, 150, 210, 330,
         0.0},
        {"down, updown 0: arms from radius 80, arcs 0 to 0", false, 0, 0, 0, 0, 0, 80.0},
        {"up, updown 0: one arc open towards angle3", true, 0, 120, 60, 0, 0, 0.0},
        {"up, updown set: as the down tee", true, 1, 30, 150, 210, 330, 0.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const PlanSymbolShape shape =
            duct::plan::RiserTeeShape(c.up, false, c.updown, 0.0, 180.0, 90.0, 200.0);
        // Unlike the round elbow, the tee returns two arcs in each form. One that is not needed
        // stays in the list as 0 to 0.
        ASSERT_EQ(shape.arcs.size(), 2u);
        EXPECT_NEAR(shape.arcs[0].startDeg, c.arc1From, 1e-9);
        EXPECT_NEAR(shape.arcs[0].endDeg, c.arc1To, 1e-9);
        EXPECT_NEAR(shape.arcs[1].startDeg, c.arc2From, 1e-9);
        EXPECT_NEAR(shape.arcs[1].endDeg, c.arc2To, 1e-9);
        // The second angle is 180, so the second arm mirrors the first. Both end 200 from the
        // centre and only their start moves, from 0 to 80.
        ExpectSegments(shape.drawnLines, {{c.armStart, 0, 200, 0}, {-c.armStart, 0, -200, 0}});
    }
}

}  // namespace
}  // namespace tarvo::testing
