// The plan-geometry routines of the duct route drag: the flush side at a width change, the size
// change shift, feet of perpendiculars, the branch offset of a piece with a side offset and the
// text box alignment.
#include "tarvo/duct/core/route_drag_geometry.h"

#include "duct_palette_drawing_fixture.h"
#include "tarvo/duct/core/fitting_size_set.h"
#include "tarvo/duct/state/duct_engine_state.h"

#include "host/db/tests/annotation_test_support.h"
#include "host/geom/point_vector.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <vector>

namespace tarvo::testing {
namespace {

using host::Point2d;
using host::Point3d;
using host::test::ExpectPointNear;

// Expects the four corners in the given order, so a box that has the right shape but starts at
// another corner fails.
void ExpectBoxNear(const std::vector<Point2d>& box, const std::array<Point2d, 4>& corners)
{
    // The size is asserted first because the lines below index up to box[4]. The assertion leaves
    // only this helper, and the calling test goes on with its next case.
    ASSERT_EQ(box.size(), 5u);
    for (std::size_t i = 0; i < corners.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(box[i].x, corners[i].x, 1e-6);
        EXPECT_NEAR(box[i].y, corners[i].y, 1e-6);
    }
    EXPECT_EQ(box[4].x, box[0].x);  // closed with its first corner
    EXPECT_EQ(box[4].y, box[0].y);
}

// Geometry() returns the engine's own record by reference, so what a test writes there is what the
// DuctCore functions read. SetUp turns the side offset on because without that switch the corner
// offset is 0 whatever the side is.
class RouteDragGeometry : public DuctPaletteDrawingTest {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(DuctPaletteDrawingTest::SetUp());
        Geometry().sideOffsetOn = true;
    }
    static duct::RouteDragGeometry& Geometry() { return duct::DuctEngine().dragGeometry; }

    // A run up the Y axis turning at the origin to run east: A (0, -1000), B (0, 0), C (1000, 0).
    const Point3d previous{0, -1000, 0};
    const Point3d joint{0, 0, 0};
    const Point3d next{1000, 0, 0};
};

// The shift is half the width difference, so that one edge of the duct stays in line. For side 1
// from 400 to 600 the left edge is 200 from the axis before; afterwards it is 300 from an axis
// moved 100 to the right, which is again 200. Side 3 does the same for the right edge, and a
// narrowing duct moves the opposite way.
TEST_F(RouteDragGeometry, CornerOffsetKeepsTheFlushSideStraight)
{
    struct Case {
        const char* what;
        int side;
        double before, after;
        double shift, directionDeg;
        Point3d corner, nextPoint;
    };
    // The next run heads east: right of it is south (270), left of it north (90).
    const Case cases[] = {
        {"side 1, 400 to 600: 100 to the right",
         1,
         400,
         600,
         100,
         270,
         {0, -100, 0},
         {1000, -100, 0}},
        {"side 1, 600 to 400: 100 to the left", 1, 600, 400, 100, 90, {0, 100, 0}, {1000, 100, 0}},
        {"side 3, 400 to 600: to the left", 3, 400, 600, 100, 90, {0, 100, 0}, {1000, 100, 0}},
        {"side 3, 700 to 300: 200 to the right",
         3,
         700,
         300,
         200,
         270,
         {0, -200, 0},
         {1000, -200, 0}},
        {"equal widths: no shift, the corner itself", 1, 500, 500, 0, 270, {0, 0, 0}, {1000, 0, 0}},
        {"centred: nothing", 2, 400, 600, 0, 0, {0, 0, 0}, {1000, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The stored side takes precedence only while this switch is on; otherwise the palette's
        // reference side is read.
        Geometry().storedSideOn = true;
        Geometry().storedSide = c.side;
        // The odd starting values show that all three outputs are written even when the shift is
        // 0.
        Point3d corner{9, 9, 9};
        Point3d nextPoint{9, 9, 9};
        double directionDeg = -1;
        EXPECT_DOUBLE_EQ(DuctCore_CalcCornerOffset(1, previous, joint, next, c.before, c.after,
                                                   corner, nextPoint, directionDeg),
                         c.shift);
        EXPECT_NEAR(directionDeg, c.directionDeg, 1e-9);
        ExpectPointNear(corner, c.corner, 1e-6);
        ExpectPointNear(nextPoint, c.nextPoint, 1e-6);
    }
}

TEST_F(RouteDragGeometry, CornerOffsetNeedsTheFlagAndTheSwitchAndTakesThePaletteSide)
{
    Point3d corner, nextPoint;
    double directionDeg = -1;
    Geometry().storedSideOn = true;
    Geometry().storedSide = 1;
    // Flag 0 gives no shift, but the outputs are still filled: the unchanged joint, the unchanged
    // next point and direction 0.
    EXPECT_EQ(DuctCore_CalcCornerOffset(0, previous, joint, next, 400, 600, corner, nextPoint,
                                        directionDeg),
              0.0);
    ExpectPointNear(corner, joint);
    ExpectPointNear(nextPoint, next);
    EXPECT_EQ(directionDeg, 0.0);

    // The flag alone is not enough: with the switch off the same call returns 0 although side 1 is
    // stored.
    Geometry().sideOffsetOn = false;
    EXPECT_EQ(DuctCore_CalcCornerOffset(1, previous, joint, next, 400, 600, corner, nextPoint,
                                        directionDeg),
              0.0);

    // Without a stored side the palette's reference side decides.
    Geometry().sideOffsetOn = true;
    Geometry().storedSideOn = false;
    // Side 3 with 400 to 600 moves the run 100 to the left of east, hence y = 100 below.
    Palette().m_nReferenceSide = 3;
    EXPECT_EQ(DuctCore_GetFlushSide(&Palette()), 3);
    EXPECT_EQ(DuctCore_CalcCornerOffset(1, previous, joint, next, 400, 600, corner, nextPoint,
                                        directionDeg),
              100.0);
    ExpectPointNear(nextPoint, {1000, 100, 0}, 1e-6);
    // Without a palette the side is 2, the centred one, which never shifts a corner.
    EXPECT_EQ(DuctCore_GetFlushSide(nullptr), 2);
}

TEST_F(RouteDragGeometry, CornerOffsetBySideMapsTheCallersSide)
{
    struct Case {
        int side;
        double shift;
        double nextY;
    };
    // The caller's numbers differ from the stored ones: 2 shifts north as stored side 3 does, 1
    // shifts south as stored side 1 does, and 3 and 0 shift nothing. Passing a stored side
    // straight through would give the wrong offset.
    const Case cases[] = {{2, 100, 100}, {1, 100, -100}, {3, 0, 0}, {0, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.side);
        Point3d corner, nextPoint;
        double directionDeg = 0;
        EXPECT_DOUBLE_EQ(DuctCore_CalcCornerOffsetBySide(c.side, 1, previous, joint, next, 400, 600,
                                                         corner, nextPoint, directionDeg),
                         c.shift);
        ExpectPointNear(nextPoint, {1000, c.nextY, 0}, 1e-6);
        // Corner and next point move by the same amount, so the next run stays parallel to its old
        // line.
        ExpectPointNear(corner, {0, c.nextY, 0}, 1e-6);
    }
}

// The point moves by half the width difference. From 400 to 600 that is 100, and the angle 350 +
// 90 = 440 wraps to 80. Type 2 turns by -90 instead, so 90 becomes 0 and the point moves along x.
// From 600 to 200 it is 200, toward 0 + 90 for type 3.
TEST_F(RouteDragGeometry, SizeChangeShiftRoundsItsDirectionAndKeepsZ)
{
    struct Case {
        const char* what;
        double w1, w2, angleDeg;
        int type;
        Point3d expected;
        double result;
    };
    // The result is not the shift. It is 0 in the cases that move the point, W1 itself when the
    // widths are equal, and 600 - 200 = 400 when a shrinking duct of type 1 keeps its point.
    const Case cases[] = {
        {"equal widths give W1", 300, 300, 0, 0, {0, 0, 5}, 300},
        {"growing, 350 + 90 wraps to 80",
         400,
         600,
         350,
         0,
         {100 * std::cos(80 * M_PI / 180), 100 * std::sin(80 * M_PI / 180), 5},
         0},
        {"growing, type 2 turns right", 400, 600, 90, 2, {100, 0, 5}, 0},
        {"shrinking, type 3 turns left", 600, 200, 0, 3, {0, 200, 5}, 0},
        {"shrinking, type 1 keeps the point", 600, 200, 0, 1, {0, 0, 5}, 400},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The widths reach the function through the two size sets and not as arguments, so both
        // must be set before each call.
        DuctCore_SetSizeSetA(c.w1, 0, 0);
        DuctCore_SetSizeSetB(c.w2, 0, 0);
        Point3d point{0, 0, 5};
        EXPECT_DOUBLE_EQ(DuctCore_OffsetForSizeChange(point, c.angleDeg, c.type), c.result);
        ExpectPointNear(point, c.expected, 1e-6);
    }
}

TEST_F(RouteDragGeometry, PerpendicularFootLiesOnTheLine)
{
    Point3d foot{7, 7, 7};
    // The foot is halfway along the line: (100 * 100 + 0 * 100) / 20000 = 0.5, which gives (50,
    // 50). The point's z of 3 does not enter the result.
    DuctCore_ProjectOnPerpendicular(foot, {0, 0, 0}, {100, 100, 0}, {100, 0, 3});
    ExpectPointNear(foot, {50, 50, 0}, 1e-9);
    DuctCore_ProjectOnPerpendicular(foot, {0, 500, 0}, {1000, 500, 0}, {-300, 20, 0});
    ExpectPointNear(foot, {-300, 500, 0}, 1e-9);  // beyond the segment: the line is extended

    // Two equal points define no direction. The output is then not written, so a caller must give
    // it a usable value beforehand.
    foot = {7, 7, 7};
    DuctCore_ProjectOnPerpendicular(foot, {10, 10, 0}, {10, 10, 0}, {100, 0, 0});
    ExpectPointNear(foot, {7, 7, 7});  // no line: left as it was
}

TEST_F(RouteDragGeometry, PointMovesOntoThePieceBeforeAReducer)
{
    const host::ObjectId piece = duct->DuctPiece(L"RT-D01", {0, 0, 0}, {1000, 0, 0}, 400, 300, 0);
    const host::ObjectId reducer =
        duct->Fitting(L"RBHP-R01", {1100, 0, 0}, {{1000, 0, 0}, {1200, 0, 0}}, {}, 400, 300, 0);
    const host::ObjectId elbow =
        duct->Fitting(L"RBL-E01", {1100, 0, 0}, {{1000, 0, 0}, {1100, 100, 0}}, {}, 400, 300, 0);
    struct Case {
        const char* what;
        host::ObjectIdList ids;
        int index;
        Point3d expected;
    };
    const Point3d start{500, 300, 0};
    // The index counts from the end: 1 is the last entry and 2 the one before it. That entry must
    // be the reducer, and the entry just before it the piece whose axis takes the point. In
    // {piece, reducer, piece} index 2 finds the reducer and projects (500, 300) onto the first
    // piece, giving (500, 0).
    const Case cases[] = {
        {"piece then reducer", {piece, reducer}, 1, {500, 0, 0}},
        {"counted from the end", {piece, reducer, piece}, 2, {500, 0, 0}},
        {"index 0", {piece, reducer}, 0, start},
        {"index beyond the list", {piece, reducer}, 2, start},
        {"an elbow is no reducer", {piece, elbow}, 1, start},
        {"a reducer before the piece", {reducer, piece}, 1, start},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The function looks up the pieces in the palette's own list, which is why a null palette
        // leaves the point alone.
        Palette().m_routePieceIds = c.ids;
        Point3d point = start;
        DuctCore_ProjectOnPrecedingPiece(c.index, &Palette(), point);
        ExpectPointNear(point, c.expected, 1e-9);
    }
    Point3d point = start;
    DuctCore_ProjectOnPrecedingPiece(1, nullptr, point);
    ExpectPointNear(point, start);
}

TEST_F(RouteDragGeometry, BranchSideFollowsTheWindowAndTheHeights)
{
    struct Case {
        const char* what;
        int flag;
        Point3d drag;  // from the branch point at the origin, incoming angle 0
        double mainHeight, thirdHeight, fourthHeight;
        int side;
    };
    // The branch toward the drag point turned by 180: north gives 270, south 90, west 0.
    const Case cases[] = {
        {"90 inside with the flag, equal third", 1, {0, -500, 0}, 300, 300, 300, 1},
        {"90 inside with the flag, other third", 1, {0, -500, 0}, 300, 200, 300, 0},
        {"90 outside without the flag, same fourth", 0, {0, -500, 0}, 300, 300, 300, 0},
        {"90 outside without the flag, other fourth", 0, {0, -500, 0}, 300, 300, 200, 1},
        {"270 inside without the flag", 0, {0, 500, 0}, 300, 300, 300, 1},
        {"270 outside with the flag", 1, {0, 500, 0}, 300, 300, 200, 1},
        {"0 outside", 1, {-500, 0, 0}, 300, 300, 300, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto& engine = duct::DuctEngine();
        // The heights live in the engine and outlast a case, so all three are set for every one.
        engine.fittingSizeSet.heightA = c.mainHeight;
        engine.portSizes.height1 = c.thirdHeight;
        engine.portSizes.height2 = c.fourthHeight;
        EXPECT_EQ(DuctCore_TestBranchSide(c.flag, 0.0, {0, 0, 0}, {}, {}, c.drag), c.side);
    }
}

TEST_F(RouteDragGeometry, BranchOffsetMovesTheArmOrTheBranchPoint)
{
    // The offset comes from the S2 item of the reducer's parameter list: 50 here and 0 for the
    // plain reducer.
    const host::ObjectId offsetReducer =
        duct->Fitting(L"RBHP-R01", {0, 0, 0}, {{-100, 0, 0}, {100, 50, 0}},
                      {L"レジューサ", L"S2:50"}, 400, 300, 0);
    const host::ObjectId plainReducer = duct->Fitting(
        L"RBHP-R02", {0, 0, 0}, {{-100, 0, 0}, {100, 0, 0}}, {L"レジューサ", L"S2:0"}, 400, 300, 0);
    auto& engine = duct::DuctEngine();
    engine.fittingSizeSet.heightA = 300;
    engine.portSizes.height1 = 300;
    const Point3d drag{0, 500, 0};  // outside the window with the flag: the fourth height decides

    struct Case {
        const char* what;
        host::ObjectId reducer;
        double fourthHeight;
        int side;
        Point3d branch, connect1, connect2;
        double offset;
    };
    // The first case has fourth height 200 against 300, which would give side 1, yet the result is
    // 0: without an offset the heights do not matter. With the offset of 50, side 1 takes the
    // second arm from y 50 to 0, and side 0 takes the branch point and the first arm from y 0 to
    // 50.
    const Case cases[] = {
        {"no side offset: nothing moves",
         plainReducer,
         200,
         0,
         {0, 0, 0},
         {-100, 0, 0},
         {100, 50, 0},
         0},
        {"side 1: the second arm comes onto the first arm's line",
         offsetReducer,
         200,
         1,
         {0, 0, 0},
         {-100, 0, 0},
         {100, 0, 0},
         50},
        {"side 0: the branch point and the first arm move across",
         offsetReducer,
         300,
         0,
         {0, 50, 0},
         {-100, 50, 0},
         {100, 50, 0},
         50},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        engine.portSizes.height2 = c.fourthHeight;
        // The three points are changed in place, so each case needs fresh ones.
        Point3d branch{0, 0, 0};
        Point3d connect1{-100, 0, 0};
        Point3d connect2{100, 50, 0};
        EXPECT_EQ(DuctCore_ApplyBranchOffset(c.reducer, 1, 0.0, branch, connect1, connect2, drag),
                  c.side);
        ExpectPointNear(branch, c.branch, 1e-9);
        ExpectPointNear(connect1, c.connect1, 1e-9);
        ExpectPointNear(connect2, c.connect2, 1e-9);
        // Besides moving the points, the call leaves the offset in the engine and records the
        // branch point before and after the shift. The recorded second point is shifted for side 1
        // too, although the branch point itself does not move there.
        EXPECT_EQ(engine.pickedS2, c.offset);
        ExpectPointNear(Geometry().branchPoints[0], {0, 0, 0});
        ExpectPointNear(Geometry().branchPoints[1],
                        c.offset != 0 ? Point3d{0, 50, 0} : Point3d{0, 0, 0}, 1e-9);
    }
}

TEST_F(RouteDragGeometry, TextBoxTurnsAndShiftsOntoItsText)
{
    // Sine and cosine of 45 degrees, so a side of 100 turned to 315 spans 70.71 in x and -70.71 in
    // y.
    const double half = std::sqrt(0.5);
    struct Case {
        const char* what;
        int horizontal, vertical;
        double angleDeg;
        bool variant;
        Point3d position;
        std::array<Point2d, 4> corners;
    };
    // Extents 100 wide and 40 high: (10, 20) to (110, 60).
    const Case cases[] = {
        {"unturned, centred and middle: back by half of each",
         1,
         2,
         0,
         false,
         {0, 0, 0},
         {{{-40, 0}, {60, 0}, {60, 40}, {-40, 40}}}},
        {"at 90, right-aligned on the baseline",
         2,
         0,
         90,
         false,
         {10, 20, 0},
         {{{50, -80}, {50, 20}, {10, 20}, {10, -80}}}},
        {"at 180, left and bottom: turned only",
         0,
         1,
         180,
         false,
         {10, 20, 0},
         {{{10, 20}, {-90, 20}, {-90, -20}, {10, -20}}}},
        {"-90 is 270, top alignment does not shift",
         0,
         3,
         -90,
         false,
         {10, 20, 0},
         {{{10, 20}, {10, -80}, {50, -80}, {50, 20}}}},
        {"variant at 135: 315 about the first corner, no shift",
         2,
         0,
         135,
         true,
         {999, 999, 0},
         {{{10, 20},
           {10 + 100 * half, 20 - 100 * half},
           {10 + 140 * half, 20 - 60 * half},
           {10 + 40 * half, 20 + 40 * half}}}},
        {"variant at 270: turned to 90",
         1,
         2,
         270,
         true,
         {999, 999, 0},
         {{{10, 20}, {10, 120}, {-30, 120}, {-30, 20}}}},
        {"variant at 90: kept",
         1,
         2,
         90,
         true,
         {999, 999, 0},
         {{{10, 20}, {10, 120}, {-30, 120}, {-30, 20}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Geometry().textBoxVariant = c.variant;
        // Rebuilt for every case because the alignment works in place. The fifth point repeats the
        // first to close the outline.
        std::vector<Point2d> box{{10, 20}, {110, 20}, {110, 60}, {10, 60}, {10, 20}};
        DuctCore_AlignTextBox(box, c.horizontal, c.vertical, c.position, c.angleDeg);
        ExpectBoxNear(box, c.corners);
    }
}

TEST_F(RouteDragGeometry, TextBoxOfFewerThanFivePointsIsLeftAlone)
{
    // An unclosed outline of four corners. Right alignment and 45 degrees would both move the
    // second corner, so finding it at (110, 20) shows that nothing was done.
    std::vector<Point2d> box{{10, 20}, {110, 20}, {110, 60}, {10, 60}};
    DuctCore_AlignTextBox(box, 2, 0, {0, 0, 0}, 45);
    ASSERT_EQ(box.size(), 4u);
    EXPECT_EQ(box[1].x, 110);
    EXPECT_EQ(box[1].y, 20);
}

}  // namespace
}  // namespace tarvo::testing
