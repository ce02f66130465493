// The points of the riser elbow and 45-degree elbow and tee plan symbols.
#include "tarvo/duct/plan/elbow45_points.h"
#include "tarvo/duct/plan/riser_elbow_points.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace tarvo::testing {
namespace {

using host::Point3d;
using tarvo::duct::plan::PlanSegment;

// One expected line in plan coordinates. It has no z because the comparison requires z to be 0 at
// both ends.
struct WantedSegment {
    double x1, y1, x2, y2;
};

::testing::AssertionResult SameSegment(const PlanSegment& got, const WantedSegment& want)
{
    // The 1e-6 leaves room for rounding in turned coordinates, while z is compared exactly: a plan
    // symbol point that leaves the plane by any amount fails.
    auto near = [](const Point3d& p, double x, double y) {
        return std::abs(p.x - x) < 1e-6 && std::abs(p.y - y) < 1e-6 && p.z == 0.0;
    };
    // Direction counts. A line from (0, 0) to (200, 0) doesn't match a wanted (200, 0) to (0, 0),
    // so the tables below also fix which end each segment starts from.
    if (near(got.start, want.x1, want.y1) && near(got.end, want.x2, want.y2))
        return ::testing::AssertionSuccess();
    // z is printed for the got ends only, so a mismatch caused by height alone can still be read
    // from the message.
    return ::testing::AssertionFailure()
           << "(" << got.start.x << ", " << got.start.y << ", " << got.start.z << ") - ("
           << got.end.x << ", " << got.end.y << ", " << got.end.z << ") instead of (" << want.x1
           << ", " << want.y1 << ") - (" << want.x2 << ", " << want.y2 << ")";
}

// Works for any container with size() and an index. Segments are compared position by position, so
// reordering the lines of a symbol fails even if the picture stays the same.
template <typename Segments>
void ExpectSegments(const Segments& got, const std::vector<WantedSegment>& want)
{
    // The size check must be fatal, or the loop could index past the end of got. It leaves only
    // this helper; the calling test runs on to its next expectation.
    ASSERT_EQ(got.size(), want.size());
    for (std::size_t i = 0; i < want.size(); ++i) {
        SCOPED_TRACE("segment " + std::to_string(i));
        EXPECT_TRUE(SameSegment(got[i], want[i]));
    }
}

bool AtXY(const Point3d& p, double x, double y)
{
    return std::abs(p.x - x) < 1e-6 && std::abs(p.y - y) < 1e-6 && p.z == 0.0;
}

TEST(RiserElbowPoints, TheRectangularRiserUpElbowOpensTheSquareToTheArmAndOutlinesTheBand)
{
    // With the arm at 0 degrees the square spans -100 to 100 both ways and the band is 50 to
    // either side of the arm. The right edge is therefore drawn only from 100 to 50 and from -100
    // to -50. The hidden lines form one closed loop round square and band: each starts where the
    // one before ended, and the eighth returns to S1.
    const auto shape = tarvo::duct::plan::RiserUpElbowPoints(true, 0.0, 200.0);
    ExpectSegments(shape.drawn, {{-100, 100, 100, 100}, {-100, 100, -100, -100},
                                 {100, 100, 100, 50}, {100, -100, 100, -50},
                                 {-100, -100, 100, -100}, {0, 0, 200, 0}});
    // S1 (100, 50), S2 (100, -50), S3 (200, -50), S4 (200, 50).
    ExpectSegments(shape.hidden, {{100, 50, 100, 100}, {100, 100, -100, 100},
                                  {-100, 100, -100, -100}, {-100, -100, 100, -100},
                                  {100, -100, 100, -50}, {100, -50, 200, -50},
                                  {200, -50, 200, 50}, {200, 50, 100, 50}});
    EXPECT_TRUE(AtXY(shape.armEnd, 200, 0));
}

TEST(RiserElbowPoints, EveryPointTurnsAboutTheRiserWithTheArm)
{
    // A quarter turn maps (x, y) to (-y, x): the corner (100, 100) becomes (-100, 100) and (100,
    // 50) becomes (-50, 100). The length of 300 moves only the far end of the band, here to y 300,
    // while the square keeps its size.
    const auto shape = tarvo::duct::plan::RiserUpElbowPoints(true, 90.0, 300.0);
    EXPECT_TRUE(AtXY(shape.armEnd, 0, 300));
    EXPECT_TRUE(SameSegment(shape.drawn[2], {-100, 100, -50, 100}));  // TR-OU, turned
    EXPECT_TRUE(SameSegment(shape.hidden[0], {-50, 100, -100, 100}));  // S1 on the square
    EXPECT_TRUE(SameSegment(shape.hidden[6], {50, 300, -50, 300}));    // S3-S4 across A
}

TEST(RiserElbowPoints, TheRoundSectionArcLeavesSixtyDegreesOpenTowardsTheArm)
{
    struct Case {
        double armDeg, startDeg, endDeg;
    };
    // The arc starts 30 degrees past the arm and ends 330 past it, both brought below 360. For an
    // arm at 340 that is 370, so 10, and 670, so 310. The arm at 330 covers the boundary: its
    // start of exactly 360 has to come out as 0.
    const Case cases[] = {{0, 30, 330}, {340, 10, 310}, {90, 120, 60}, {330, 0, 300}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.armDeg);
        const auto shape = tarvo::duct::plan::RiserUpElbowPoints(false, c.armDeg, 200.0);
        EXPECT_DOUBLE_EQ(shape.arc.startDeg, c.startDeg);
        EXPECT_DOUBLE_EQ(shape.arc.endDeg, c.endDeg);
        // The round form has a single line, the arm from the centre, and no hidden outline. The
        // check is fatal because drawn[0] is read below.
        ASSERT_EQ(shape.drawn.size(), 1u);
        EXPECT_TRUE(shape.hidden.empty());
        EXPECT_TRUE(AtXY(shape.drawn[0].start, 0, 0));
    }
}

TEST(RiserElbowPoints, TheRiserDownArmStartsAtTheRiserEdgeWithItsBandOfFourLines)
{
    struct Case {
        bool rectangular;
        // Distance from the riser centre to where the arm begins: half the side of the square, or
        // the radius of the circle.
        double edgeX;
    };
    for (const Case& c : {Case{true, 100.0}, Case{false, 80.0}}) {
        SCOPED_TRACE(c.rectangular ? "rectangular" : "round");
        const auto shape = tarvo::duct::plan::RiserDownElbowPoints(c.rectangular, 0.0, 200.0);
        EXPECT_TRUE(AtXY(shape.riserEdge, c.edgeX, 0));
        EXPECT_TRUE(SameSegment(shape.drawn, {c.edgeX, 0, 200, 0}));
        // The band is a closed loop between the riser edge and the arm end, so its near side moves
        // with edgeX while its far side stays at 200.
        ExpectSegments(shape.hidden, {{c.edgeX, 50, c.edgeX, -50}, {c.edgeX, -50, 200, -50},
                                      {200, -50, 200, 50}, {200, 50, c.edgeX, 50}});
    }
    // Half a turn negates both coordinates, so the near side from (100, 50) to (100, -50) now runs
    // from (-100, -50) to (-100, 50).
    const auto turned = tarvo::duct::plan::RiserDownElbowPoints(true, 180.0, 200.0);
    EXPECT_TRUE(SameSegment(turned.drawn, {-100, 0, -200, 0}));
    EXPECT_TRUE(SameSegment(turned.hidden[0], {-100, -50, -100, 50}));
}

TEST(RiserElbowPoints, TheSimpleRiserElbowDrawsBySectionAndDirection)
{
    using tarvo::duct::plan::SimpleRiserElbowPoints;
    // Rectangular, turning down: the closed square and the arm from the square's edge.
    ExpectSegments(SimpleRiserElbowPoints(true, false, 1, 0.0, 200.0, 300, 500).drawn,
                   {{-100, 100, 100, 100}, {-100, 100, -100, -100}, {100, 100, 100, -100},
                    {-100, -100, 100, -100}, {100, 0, 200, 0}});
    // Rectangular, turning up: only the arm, from the riser's centre.
    ExpectSegments(SimpleRiserElbowPoints(true, false, 0, 0.0, 200.0, 300, 500).drawn,
                   {{0, 0, 200, 0}});
    // Round: the arm from the circle, none with the branch flag.
    ExpectSegments(SimpleRiserElbowPoints(false, false, 1, 0.0, 200.0, 250, 250).drawn,
                   {{80, 0, 200, 0}});
    // Only the second argument differs from the call above. The round form has no square lines to
    // fall back on, so dropping the arm leaves the list empty.
    EXPECT_TRUE(SimpleRiserElbowPoints(false, true, 1, 0.0, 200.0, 250, 250).drawn.empty());
    // The same five lines as in the first case, in the same order, after a quarter turn: the top
    // edge is now the left one and the arm starts at (0, 100).
    ExpectSegments(SimpleRiserElbowPoints(true, false, 1, 90.0, 200.0, 300, 500).drawn,
                   {{-100, -100, -100, 100}, {-100, -100, 100, -100}, {-100, 100, 100, 100},
                    {100, -100, 100, 100}, {0, 100, 0, 200}});
}

TEST(RiserElbowPoints, TheHiddenOutlineRunsTheLargerSizeAlongTheArmNarrowingOverAQuarterOfTheSmaller)
{
    using tarvo::duct::plan::SimpleRiserElbowPoints;
    // A 300 by 500 duct turning down: from S (100, 0) to 500 along the arm, 20 wide, narrowing to S
    // over its first 75.
    ExpectSegments(SimpleRiserElbowPoints(true, false, 1, 0.0, 200.0, 300, 500).hideOutline,
                   {{175, 10, 600, 10}, {600, 10, 600, -10}, {600, -10, 175, -10},
                    {175, -10, 100, 0}, {100, 0, 175, 10}});
    // Round, turning up, at 90 degrees: S is the centre, both sizes the diameter.
    ExpectSegments(SimpleRiserElbowPoints(false, false, 0, 90.0, 200.0, 400, 400).hideOutline,
                   {{-10, 100, -10, 400}, {-10, 400, 10, 400}, {10, 400, 10, 100},
                    {10, 100, 0, 0}, {0, 0, -10, 100}});
}

TEST(Elbow45Points, TheRectangularElbowOpensOneSideBySwingAndUpDown)
{
    struct Case {
        const char* name;
        // The order here is upDown, swingNo, as in the call. The table of the round elbow further
        // down lists the two the other way round.
        int upDown, swingNo;
        std::vector<WantedSegment> drawn;
        double firstX, firstY, secondX, secondY;
    };
    // Equal flags open the right side and start the arm at the box edge, x 50; differing flags
    // open the left side and start it at O. swingNo alone decides the order of the points: the arm
    // end A comes first when it is clear and second when it is set.
    const Case cases[] = {
        {"both clear: open right, arm from the box, points A then O", 0, 0,
         {{-50, 100, 50, 100}, {-50, 100, -50, -100}, {50, 100, 50, 50}, {50, -100, 50, -50},
          {-50, -100, 50, -100}, {50, 0, 200, 0}},
         200, 0, 0, 0},
        {"both set: open right, points O then A", 1, 1,
         {{-50, 100, 50, 100}, {-50, 100, -50, -100}, {50, 100, 50, 50}, {50, -100, 50, -50},
          {-50, -100, 50, -100}, {50, 0, 200, 0}},
         0, 0, 200, 0},
        {"upDown only: open left, arm from O, points A then K", 1, 0,
         {{-50, 100, 50, 100}, {-50, 100, -50, 50}, {-50, -50, -50, -100}, {50, 100, 50, -100},
          {-50, -100, 50, -100}, {0, 0, 200, 0}},
         200, 0, 50, 0},
        {"swingNo only: open left, points K then A", 0, 1,
         {{-50, 100, 50, 100}, {-50, 100, -50, 50}, {-50, -50, -50, -100}, {50, 100, 50, -100},
          {-50, -100, 50, -100}, {0, 0, 200, 0}},
         50, 0, 200, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both arms are at 0, so this table can't tell which of them turns the box. The next test
        // gives them different angles for that.
        const auto shape = tarvo::duct::plan::Elbow45Points(true, c.upDown, c.swingNo, 0, 0, 200);
        ExpectSegments(shape.drawn, c.drawn);
        EXPECT_TRUE(AtXY(shape.first, c.firstX, c.firstY));
        EXPECT_TRUE(AtXY(shape.second, c.secondX, c.secondY));
    }
}

TEST(Elbow45Points, TheBoxTurnsWithOneArmAndTheArmLineRunsAlongTheOther)
{
    // Without swingNo the box turns by ARM2 and the arm runs along ARM1.
    const auto shape = tarvo::duct::plan::Elbow45Points(true, 0, 0, 90.0, 180.0, 200);
    EXPECT_TRUE(SameSegment(shape.drawn[0], {50, -100, -50, -100}));  // TL-TR turned by 180
    // The box is 50 by 100 from its centre. Turned by 180 it still reaches 100 along y, so an arm
    // at 90 degrees leaves it at (0, 100) and not at 50 as in the table above.
    EXPECT_TRUE(SameSegment(shape.drawn[5], {0, 100, 0, 200}));       // G on the box, A up
    EXPECT_DOUBLE_EQ(shape.armDeg, 90.0);
    const auto swung = tarvo::duct::plan::Elbow45Points(true, 0, 1, 90.0, 180.0, 200);
    EXPECT_DOUBLE_EQ(swung.armDeg, 180.0);
    EXPECT_TRUE(AtXY(swung.armEnd, -200, 0));
    EXPECT_TRUE(AtXY(swung.first, 0, 50));  // K: the box left along ARM1
}

TEST(Elbow45Points, TheRoundElbowFollowsItsTableOfSwingAndUpDown)
{
    // ARM1 0, ARM2 90: the ellipse about ARM1 + 90 lies across x, the one about ARM2 + 90 along it.
    struct Case {
        const char* name;
        int swingNo, upDown;
        double axisDeg, startDeg, endDeg;
        WantedSegment arm;
        double firstX, firstY, secondX, secondY;
    };
    // The ellipse reaches 80 along its axis and 40 across it. Equal flags start the arm on the
    // ellipse at 80, differing flags at the centre. The point order is not that of the rectangular
    // table: with both flags clear, O comes before A here.
    const Case cases[] = {
        {"clear, set", 0, 1, 180, 150, 30, {0, 0, 200, 0}, 200, 0, 0, 40},
        {"set, set", 1, 1, 90, 330, 210, {0, 80, 0, 200}, 0, 0, 0, 200},
        {"set, clear", 1, 0, 90, 150, 30, {0, 0, 0, 200}, 40, 0, 0, 200},
        {"clear, clear", 0, 0, 180, 330, 210, {80, 0, 200, 0}, 0, 0, 200, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The call takes upDown before swingNo. Passing them in the order of the struct would
        // exchange the first and third rows.
        const auto shape = tarvo::duct::plan::Elbow45Points(false, c.upDown, c.swingNo, 0, 90, 200);
        EXPECT_NEAR(shape.ellipse.axisDeg, c.axisDeg, 1e-9);
        EXPECT_DOUBLE_EQ(shape.ellipse.startDeg, c.startDeg);
        EXPECT_DOUBLE_EQ(shape.ellipse.endDeg, c.endDeg);
        EXPECT_TRUE(SameSegment(shape.arm, c.arm));
        EXPECT_TRUE(AtXY(shape.first, c.firstX, c.firstY));
        EXPECT_TRUE(AtXY(shape.second, c.secondX, c.secondY));
    }
    // The axis angle is reduced once when it reaches 360.
    EXPECT_DOUBLE_EQ(tarvo::duct::plan::Elbow45Points(false, 0, 0, 0, 300, 200).ellipse.axisDeg, 30);
}

TEST(Tee45Points, TheRoundTeeOpensTowardsTheThirdArmOrLetsTheRunPassThrough)
{
    using tarvo::duct::plan::Tee45Points;
    // The opening of the ellipse lies between 210 and 330, so around 270 from its axis; with the
    // axis at 180 that is 450, or 90 degrees, the direction of the third arm.
    const auto level = Tee45Points(0, 0, 0, 180, 90, 200);
    EXPECT_EQ(level.ellipseParts, 1);
    EXPECT_DOUBLE_EQ(level.ellipse[0].axisDeg, 180);
    EXPECT_DOUBLE_EQ(level.ellipse[0].startDeg, 330);
    EXPECT_DOUBLE_EQ(level.ellipse[0].endDeg, 210);
    // The arm lines begin with the third arm, but the points below run in the order of the
    // arguments, with the third arm last.
    ExpectSegments(level.arms, {{0, 0, 0, 200}, {80, 0, 200, 0}, {-80, 0, -200, 0}});
    EXPECT_TRUE(AtXY(level.points[0], 200, 0));
    EXPECT_TRUE(AtXY(level.points[1], -200, 0));
    EXPECT_TRUE(AtXY(level.points[2], 0, 200));

    // u 0, t 180, w 180: H 210, G 330 kept; F 150, I 30 swept more than half a turn, so swapped.
    const auto rising = Tee45Points(1, 0, 0, 180, 90, 200);
    // Each part sweeps 120 degrees, which leaves both ends of the long axis open for the run. The
    // run lines now meet at the centre, and the third arm starts at the ellipse's side, 40 out.
    EXPECT_EQ(rising.ellipseParts, 2);
    EXPECT_DOUBLE_EQ(rising.ellipse[0].startDeg, 210);
    EXPECT_DOUBLE_EQ(rising.ellipse[0].endDeg, 330);
    EXPECT_DOUBLE_EQ(rising.ellipse[1].startDeg, 30);
    EXPECT_DOUBLE_EQ(rising.ellipse[1].endDeg, 150);
    ExpectSegments(rising.arms, {{0, 40, 0, 200}, {0, 0, 200, 0}, {0, 0, -200, 0}});
}

TEST(Tee45Points, WithSwingNoNothingIsTurnedAndEveryPointIsTheOrigin)
{
    // Kept as the family has it: no geometry is computed for a swung 45-degree tee.
    for (int upDown : {0, 1}) {
        SCOPED_TRACE(upDown);
        // Three different non-zero angles are passed so that any turning would show. upDown still
        // decides the number of ellipse parts, and the length of 200 still reaches the arm lines.
        const auto shape = tarvo::duct::plan::Tee45Points(upDown, 1, 30, 150, 270, 200);
        EXPECT_EQ(shape.ellipseParts, upDown != 0 ? 2 : 1);
        for (int part = 0; part < shape.ellipseParts; ++part) {
            EXPECT_DOUBLE_EQ(shape.ellipse[part].axisDeg, 0);
            EXPECT_DOUBLE_EQ(shape.ellipse[part].startDeg, 270);
            EXPECT_DOUBLE_EQ(shape.ellipse[part].endDeg, 270);
        }
        ExpectSegments(shape.arms, {{0, 0, 200, 0}, {0, 0, 200, 0}, {0, 0, 200, 0}});
        for (const auto& point : shape.points) {
            EXPECT_TRUE(AtXY(point, 0, 0));
        }
    }
}

}  // namespace
}  // namespace tarvo::testing
