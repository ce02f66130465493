// The geometric and look-up operations of the duct route drag and commit: the turn at a route
// point, the point picked by direction, the crossings onto pieces and connection points, the
// 3D rotation comparison and the searches for equipment and the piece beyond a symbol.
#include "tarvo/duct/core/drag_commit_geometry.h"

#include "duct_palette_drawing_fixture.h"
#include "hostutil/xdata_core.h"

#include "host/base/format.h"
#include "host/db/entities/line.h"
#include "host/db/tests/annotation_test_support.h"
#include "host/geom/point_vector.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

namespace tarvo::testing {
namespace {

using host::Point3d;
using host::test::ExpectPointNear;

// A point at the given direction and distance from the origin, at z 0. Subtracting the origin from
// it gives a vector, which is how the tests place points around a base other than the origin.
Point3d At(double angleDeg, double distance = 1000)
{
    const double rad = angleDeg * std::numbers::pi / 180.0;
    return {distance * std::cos(rad), distance * std::sin(rad), 0};
}

// The turn is measured counter-clockwise from 0 to 360 and folded back only close to a whole turn.
// 10 to the right is 350 and comes back as 10, 15 to the right is 345 and comes back as 15, but 20
// to the right stays 340. The change therefore lies between 340 and 345.
TEST(DragCommitTurn, DeviationIsTheTurnFoldedNearAWholeTurn)
{
    struct Case {
        const char* what;
        double headingDeg;  // of the first leg p1-p2
        double turnDeg;     // counter-clockwise at p2
        double expected;
    };
    const Case cases[] = {
        {"straight east", 0, 0, 0},
        {"straight north-west", 135, 0, 0},
        {"10 to the left", 0, 10, 10},
        {"10 to the right", 0, -10, 10},
        {"15 to the right", 30, -15, 15},
        {"20 to the right stays large", 0, -20, 340},
        {"right angle left", 0, 90, 90},
        {"right angle right", 0, -90, 270},
        {"right angle left from the north", 90, 90, 90},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Point3d p2{500, 500, 0};
        // p1 is put behind p2, against the heading, so that the leg from p1 to p2 runs along it.
        // With heading 0, p1 is (-500, 500); a turn of -20 then puts p3 near (1439.7, 158).
        const Point3d p1 = p2 + (Point3d{} - At(c.headingDeg));
        const Point3d p3 = p2 + (At(c.headingDeg + c.turnDeg) - Point3d{});
        // Allows a few units in the last place and no more, although the points come from sine and
        // cosine. For the straight rows this means a result of exactly 0.
        EXPECT_DOUBLE_EQ(DuctCore_GetTurnDeviation(p1, p2, p3), c.expected);
    }
}

// Two rules apply in turn. A direction close enough to the angle ends the search at once, even if
// a later point fits better: 99.7 takes 100 and never gets to the exact 99.7. Without such a match
// the smallest plain difference wins. For 359 that is 300, which is 59 away, and not 5, which is
// 354 away when the circle is not closed.
TEST(DragCommitTurn, PickByAngleStopsAtAMatchOrTakesTheNearestDirection)
{
    const Point3d base{100, 100, 0};
    // The point 1000 from the base in the given direction; the rows use it both for the candidates
    // and for the expected answer.
    const auto from = [&](double angleDeg) { return base + (At(angleDeg) - Point3d{}); };
    struct Case {
        const char* what;
        std::vector<Point3d> points;
        double angleDeg;
        Point3d expected;
    };
    const Case cases[] = {
        {"no points: the base", {}, 45, base},
        {"99.7 matches 100 at once", {from(10), from(100)}, 99.7, from(100)},
        {"the search stops at the first match", {from(10), from(100), from(99.7)}, 99.7, from(100)},
        {"50: the nearer direction", {from(10), from(100)}, 50, from(10)},
        {"no wrap: 359 takes 300 over 5", {from(5), from(300)}, 359, from(300)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ExpectPointNear(DuctCore_PickPointByAngle(c.angleDeg, base, c.points), c.expected, 1e-9);
    }
}

class DragCommitGeometry : public DuctPaletteDrawingTest {};

// The first output is the block's own position and the second its foot on the piece that lies
// farther away. From (50, 0), near is 100 away and far is 300, so the foot is (50, -300),
// whichever of the two is passed first. When neither piece is farther, or one has no second
// connection point to give a line, the second output is the block's position too.
TEST_F(DragCommitGeometry, ProjectionGoesToTheFartherPiece)
{
    const host::ObjectId block =
        duct->Fitting(L"RBH-H01", {50, 0, 0}, {{-50, 0, 0}, {150, 0, 0}}, {}, 400, 300, 0);
    const host::ObjectId near =
        duct->DuctPiece(L"RT-D01", {-1000, 100, 0}, {1000, 100, 0}, 400, 300, 0);
    const host::ObjectId far =
        duct->DuctPiece(L"RT-D02", {-1000, -300, 0}, {1000, -300, 0}, 400, 300, 0);
    const host::ObjectId alsoNear =
        duct->DuctPiece(L"RT-D03", {-1000, -100, 0}, {1000, -100, 0}, 400, 300, 0);
    const host::ObjectId high =
        duct->DuctPiece(L"RT-D04", {-1000, 500, 0}, {1000, 500, 0}, 400, 300, 0);
    // One connection point gives no line to project onto.
    const host::ObjectId single =
        duct->Fitting(L"RBS-S01", {0, 0, 0}, {{0, 0, 0}}, {}, 400, 300, 0);
    struct Case {
        const char* what;
        host::ObjectId piece1, piece2;
        Point3d b;
    };
    const Case cases[] = {
        {"second farther", near, far, {50, -300, 0}},
        {"first farther", far, near, {50, -300, 0}},
        {"second farther, above", alsoNear, high, {50, 500, 0}},
        {"equally far: the block position", near, alsoNear, {50, 0, 0}},
        {"one connection point: the block position", single, far, {50, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Values that no row expects, so an output that is left unwritten is noticed.
        Point3d a{9, 9, 9};
        Point3d b{9, 9, 9};
        DuctCore_ProjectToFartherPiece(block, c.piece1, c.piece2, a, b);
        ExpectPointNear(a, {50, 0, 0});
        ExpectPointNear(b, c.b, 1e-6);
    }
}

// The offset moves the line at right angles to itself until it passes through the connection point
// farther from a. Seen from (0, 50), the point (1000, 200) is farther than (0, 0), so a horizontal
// line at y 50 has to move by 200 - 50 = 150.
TEST_F(DragCommitGeometry, OffsetBringsTheLineOntoTheFartherConnectPoint)
{
    const host::ObjectId skewed =
        duct->Fitting(L"RBH-H01", {500, 100, 0}, {{0, 0, 0}, {1000, 200, 0}}, {}, 400, 300, 0);
    const host::ObjectId level =
        duct->Fitting(L"RBH-H02", {0, 0, 0}, {{-100, 0, 0}, {100, 0, 0}}, {}, 400, 300, 0);
    host::Vector3d offset;
    DuctCore_GetOffsetToConnectPoint(skewed, {0, 50, 0}, {1000, 50, 0}, offset);
    EXPECT_NEAR(offset.x, 0, 1e-9);
    EXPECT_NEAR(offset.y, 150, 1e-9);
    // A vertical line: the offset runs along x.
    DuctCore_GetOffsetToConnectPoint(skewed, {300, 0, 0}, {300, 900, 0}, offset);
    EXPECT_NEAR(offset.x, 700, 1e-9);
    EXPECT_NEAR(offset.y, 0, 1e-9);
    // Both points as far from a: the first is taken.
    DuctCore_GetOffsetToConnectPoint(level, {0, 50, 0}, {1000, 50, 0}, offset);
    EXPECT_NEAR(offset.x, 0, 1e-9);
    EXPECT_NEAR(offset.y, -50, 1e-9);
    // The offset still holds -50 from the call before. The zeros therefore show that a null id
    // resets the output and does not merely leave it alone.
    DuctCore_GetOffsetToConnectPoint(host::ObjectId(), {0, 50, 0}, {1000, 50, 0}, offset);
    EXPECT_EQ(offset.x, 0);
    EXPECT_EQ(offset.y, 0);
}

TEST_F(DragCommitGeometry, LineFollowsTheRouteEndOnlyForARectangularDuct)
{
    // An upright piece and a level one that meet at the origin. The fitting at y 30 can line up
    // with the level piece, the one at x 30 with the upright piece.
    const host::ObjectId rise = duct->DuctPiece(L"RT-D01", {0, -2000, 0}, {0, 0, 0}, 400, 300, 0);
    const host::ObjectId run = duct->DuctPiece(L"RT-D02", {0, 0, 0}, {2000, 0, 0}, 400, 300, 0);
    const host::ObjectId along =
        duct->Fitting(L"RBH-H01", {2100, 30, 0}, {{2000, 30, 0}, {2200, 30, 0}}, {}, 400, 300, 0);
    const host::ObjectId upright =
        duct->Fitting(L"RBH-H02", {30, 200, 0}, {{30, 100, 0}, {30, 300, 0}}, {}, 400, 300, 0);
    struct Case {
        const char* what;
        int division;  // 0 角ダクト, 1 丸ダクト
        host::ObjectIdList route;
        host::ObjectId part;
        // The position in the route of the piece the part lines up with. It is 0 as well when
        // nothing was done, so the result alone does not tell the two apart; the moved flag covers
        // that.
        int index;
        bool moved;
        Point3d start, end;
    };
    const Case cases[] = {
        {"the part lines up with the last piece",
         0,
         {rise, run, along},
         along,
         1,
         true,
         {0, 30, 0},
         {2000, 30, 0}},
        {"the part lines up with the piece before",
         0,
         {rise, run, upright},
         upright,
         0,
         true,
         {30, 0, 0},
         {2030, 0, 0}},
        {"round duct: nothing", 1, {rise, run, along}, along, 0, false, {0, 0, 0}, {2000, 0, 0}},
        {"no route piece: nothing", 0, {along}, along, 0, false, {0, 0, 0}, {2000, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The duct division is read from the palette, so it has to be shown before the call.
        Show(c.division, 1, L"2500");
        // Lies exactly on the level piece. It is moved in place: by 30 in y for the first row and
        // by 30 in x for the second.
        host::Line line({0, 0, 0}, {2000, 0, 0});
        Point3d start{9, 9, 9};
        Point3d end{9, 9, 9};
        EXPECT_EQ(DuctCore_AlignLineToRouteEnd(c.part, c.route, &Palette(), line, start, end),
                  c.index);
        ExpectPointNear(line.Start(), c.start, 1e-6);
        ExpectPointNear(line.End(), c.end, 1e-6);
        // The two output points are written only along with a move. Otherwise they keep their 9s,
        // while the line keeps its own ends.
        ExpectPointNear(start, c.moved ? c.start : Point3d{9, 9, 9}, 1e-6);
        ExpectPointNear(end, c.moved ? c.end : Point3d{9, 9, 9}, 1e-6);
    }
}

TEST_F(DragCommitGeometry, CollinearConnectPointOnEitherSideOfA)
{
    // Two points lie on the line through a and b: 300, beyond b, and -200, behind a. The one at
    // 300 is expected; the first point listed, (500, 500), is off the line and must be passed
    // over.
    const host::ObjectId part = duct->Fitting(
        L"RBT-T01", {0, 0, 0}, {{500, 500, 0}, {300, 0, 0}, {-200, 0, 0}}, {}, 400, 300, 0);
    const host::ObjectId behind =
        duct->Fitting(L"RBT-T02", {0, 0, 0}, {{500, 500, 0}, {-200, 0, 0}}, {}, 400, 300, 0);
    // The nearest miss is one unit off the line, which is already too far to count as on it.
    const host::ObjectId off =
        duct->Fitting(L"RBT-T03", {0, 0, 0}, {{500, 500, 0}, {0, 1, 0}}, {}, 400, 300, 0);
    Point3d point;
    EXPECT_EQ(DuctCore_FindCollinearConnectPoint(part, {0, 0, 0}, {100, 0, 0}, point), 0);
    ExpectPointNear(point, {300, 0, 0});
    EXPECT_EQ(DuctCore_FindCollinearConnectPoint(behind, {0, 0, 0}, {100, 0, 0}, point), 0);
    ExpectPointNear(point, {-200, 0, 0});
    // The point still holds the answer of the call before. The reset makes it visible that a
    // failed search does not write to it.
    point = {7, 7, 7};
    EXPECT_EQ(DuctCore_FindCollinearConnectPoint(off, {0, 0, 0}, {100, 0, 0}, point), -1);
    ExpectPointNear(point, {7, 7, 7});
}

// The result tells which side has a rotation: 0 for neither or for equal ones, 1 for the palette
// only, 2 for both, 3 or 4 for the part only. With both, the difference is palette minus part,
// brought below a half turn: 250 - 30 = 220 becomes -140. With the palette alone, 300 becomes -60.
TEST_F(DragCommitGeometry, RotationComparisonByWhichSideHasARotation)
{
    const double degree = std::numbers::pi / 180.0;
    struct Case {
        const char* what;
        double partDeg;     // 0: no KX_ROTATE3D record
        double paletteDeg;  // the palette's current rotation
        int result;
        double difference;
        int flag;
        double x;
    };
    const Case cases[] = {
        {"neither", 0, 0, 0, 0, 0, 0},
        {"palette only, 30", 0, 30, 1, 30, 0, 30},
        {"palette only, 300 folds to -60", 0, 300, 1, -60, 180, 60},
        {"equal", 30, 30, 0, 0, 0, 0},
        {"both, 30 and 100", 30, 100, 2, 70, 0, 70},
        {"both, 30 and 250: -140, stepped into 90", 30, 250, 2, -140, 0, 90},
        {"part only, 30: back 330", 30, 0, 3, 0, 0, 30},
        {"part only, 200: back 160", 200, 0, 4, 0, 180, 90},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const host::ObjectId part =
            duct->Fitting(L"RBL-E01", {0, 0, 0}, {{-100, 0, 0}, {0, 100, 0}}, {}, 400, 300, 0);
        // The angle is stored as text in radians. Fifteen decimals are needed because the value
        // read back is compared to within 1e-12 further down.
        if (c.partDeg != 0.0) {
            ASSERT_EQ(
                hostutil::WriteXDataStrings(
                    part, L"KX_ROTATE3D", {host::Format(L"%.15f", c.partDeg * degree), L"0", L"0"}),
                hostutil::XDataWrite::Written);
        }
        Palette().m_stored3dRotation[0] = c.paletteDeg * degree;
        // The first slot is the palette's rotation that goes into the comparison. The second is
        // overwritten with the part's rotation, and the 7 shows that this happens even when the
        // part has none and 0 is stored.
        Palette().m_stored3dRotation[1] = 7.0;
        double partDeg = -1, paletteDeg = -1, difference = -1;
        Point3d point{-1, -1, -1};
        int flag = -1;
        EXPECT_EQ(DuctCore_CompareRotation3D(part, partDeg, paletteDeg, difference, point, flag),
                  c.result);
        EXPECT_NEAR(difference, c.difference, 1e-6);
        EXPECT_EQ(flag, c.flag);
        EXPECT_NEAR(point.x, c.x, 1e-6);
        EXPECT_EQ(point.y, -1);  // only x is written
        EXPECT_NEAR(Palette().m_stored3dRotation[1], c.partDeg * degree, 1e-12);
        // With result 0 both reported angles are 0, even in the row where part and palette are
        // both at 30. They start at -1, so the zeros have been written.
        const bool reported = c.result != 0;
        EXPECT_NEAR(partDeg, reported ? c.partDeg : 0.0, 1e-6);
        EXPECT_NEAR(paletteDeg, reported ? c.paletteDeg : 0.0, 1e-6);
    }
}

// Both the elbow and the reducer have a connection point at (700, 0), where the piece starts. The
// elbow comes first in the group, but nothing is attached to its other end at (700, 500). The
// reducer's other end at (500, 0) meets the fan, so the search has to go on past the elbow.
TEST_F(DragCommitGeometry, EquipmentOfTheFirstSymbolThatHasAny)
{
    const host::ObjectId fan = duct->Equipment(L"KK-FAN01", {0, 0, 0}, {{500, 0, 0}});
    const host::ObjectId elbow =
        duct->Fitting(L"RBL-E01", {700, 250, 0}, {{700, 0, 0}, {700, 500, 0}}, {}, 400, 300, 0);
    const host::ObjectId reducer =
        duct->Fitting(L"RBH-H01", {600, 0, 0}, {{500, 0, 0}, {700, 0, 0}}, {}, 400, 300, 0);
    const host::ObjectId piece = duct->DuctPiece(L"RT-D01", {700, 0, 0}, {2000, 0, 0}, 400, 300, 0);
    const host::ObjectId group = duct->Group(L"RTGR00001", {fan, elbow, reducer, piece});

    const host::ObjectId keep =
        duct->Fitting(L"RBH-H09", {9000, 0, 0}, {{9000, 0, 0}}, {}, 1, 1, 0);
    // Starts with an id from outside the group. A find must replace it rather than add to it, and
    // a search without a find must leave both the list and the count as they were.
    host::ObjectIdList out{keep};
    int count = -1;
    DuctCore_FindEquipmentAtSymbol(group, piece, {700, 0, 0}, out, count);
    EXPECT_EQ(out, host::ObjectIdList{fan});
    EXPECT_EQ(count, 1);

    out = {keep};
    count = -1;
    // The piece's free end, where no symbol has a connection point.
    DuctCore_FindEquipmentAtSymbol(group, piece, {2000, 0, 0}, out, count);
    EXPECT_EQ(out, host::ObjectIdList{keep});
    EXPECT_EQ(count, -1);
}

// The search starts from the symbol at the given point, goes to its other connection point and
// takes the duct piece that begins there. From (1000, 0) the slope leads to (1300, 0), where the
// second piece starts.
TEST_F(DragCommitGeometry, PieceBeyondASlopeSymbol)
{
    const host::ObjectId before = duct->DuctPiece(L"RT-D01", {0, 0, 0}, {1000, 0, 0}, 400, 300, 0);
    const host::ObjectId slope =
        duct->Fitting(L"RBSL-01", {1000, 0, 0}, {{1000, 0, 0}, {1300, 0, 0}}, {}, 400, 300, 0);
    const host::ObjectId beyond =
        duct->DuctPiece(L"RT-D02", {1300, 0, 0}, {3000, 0, 0}, 400, 300, 0);
    const host::ObjectId reducer =
        duct->Fitting(L"RBH-H01", {5000, 0, 0}, {{4900, 0, 0}, {5100, 0, 0}}, {}, 400, 300, 0);
    const host::ObjectId lonely =
        duct->Fitting(L"RBSL-02", {8000, 0, 0}, {{8000, 0, 0}, {8300, 0, 0}}, {}, 400, 300, 0);
    const host::ObjectId group =
        duct->Group(L"RTGR00001", {before, slope, beyond, reducer, lonely});
    struct Case {
        const char* what;
        host::ObjectId start;
        Point3d point;
        bool found;
        host::ObjectId out;
    };
    const Case cases[] = {
        {"slope symbol: the piece at its far end", slope, {1000, 0, 0}, true, beyond},
        {"a reducer is no slope symbol", reducer, {1000, 0, 0}, false, host::ObjectId()},
        {"nothing beyond the slope", lonely, {8000, 0, 0}, false, host::ObjectId()},
        {"no slope at the point", slope, {4900, 0, 0}, false, host::ObjectId()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        host::ObjectId out = before;
        EXPECT_EQ(DuctCore_FindPieceBeyondSymbol(0, 1, c.point, {group}, {before, c.start}, out),
                  c.found);
        EXPECT_EQ(out, c.out);
    }
    host::ObjectId out = before;
    // Same point and same slope as in the row that succeeds, but with 5 as the second argument and
    // the slope alone in the list. Nothing is found, and the output is cleared here too.
    EXPECT_FALSE(DuctCore_FindPieceBeyondSymbol(0, 5, {1000, 0, 0}, {group}, {slope}, out));
    EXPECT_EQ(out, host::ObjectId());
}

}  // namespace
}  // namespace tarvo::testing
