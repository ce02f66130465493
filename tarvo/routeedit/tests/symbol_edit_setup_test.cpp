// The symbol edit's set-up (how a picked route symbol sits between its pieces and the point the
// edit pulls) and the plane geometry that places fittings and parts on the dragged line, on
// small drawings built here.
#include "tarvo/routeedit/edit/symbol_edit_setup.h"

#include "tarvo/app/tests/route_drawing_fixture.h"
#include "tools/testing/near_expect.h"
#include "tarvo/duct/core/route_edit_state.h"

#include "host/db/block_record.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/line.h"
#include "host/db/open.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace tarvo::testing {
namespace {

using host::Point3d;

// Every coordinate within 5e-7, so the points lie less than 1e-6 apart.
::testing::AssertionResult Near(const Point3d& actual, const Point3d& expected)
{
    // Three coordinates each off by 5e-7 put the points about 8.7e-7 apart, which stays below
    // 1e-6.
    return kxtest::Near(actual, expected, 5e-7);
}

// Angles run counterclockwise from +x and z is kept. A negative distance goes backwards: -1000 at
// 0 degrees from (5000, 0) gives (4000, 0).
Point3d Toward(const Point3d& from, double distance, double angleDeg)
{
    const double r = angleDeg * std::numbers::pi / 180.0;
    return {from.x + distance * std::cos(r), from.y + distance * std::sin(r), from.z};
}

// The tests build small routes, call the set-up and placement functions and compare the points
// they hand back. Much of the input and output does not pass through arguments but through the one
// shared RouteEditState: base point, picked parts, route kind and anchor go in, symbol point,
// target offset and anchor shift come out. A test therefore fills the state before the call it
// affects, and TearDown clears it for the next test.
class SymbolEditSetUpTest : public RouteDrawingTest {
protected:
    void TearDown() override
    {
        // Base point, picked parts and anchor set by one test would otherwise steer the next. The
        // state goes first, while the drawing its ids belong to still exists.
        routeedit::ResetRouteEditState();
        RouteDrawingTest::TearDown();
    }
    // A line added to the definition of the reference, in block coordinates.
    host::ObjectId AddBlockLine(host::ObjectId reference, const Point3d& a, const Point3d& b)
    {
        // The id is fetched in a scope of its own, so the reference is closed again before its
        // definition is opened for writing. The new line belongs to the definition, which is why
        // the reference's place and turn apply to it.
        host::ObjectId definition;
        if (auto opened = host::OpenForRead<host::BlockReference>(reference))
            definition = opened->BlockRecordId();
        auto block = host::OpenForWrite<host::BlockRecord>(definition);
        EXPECT_TRUE(block);
        // EXPECT records the failure but lets the helper run on, so this return keeps the empty
        // pointer from being used. ASSERT is not possible in a function that returns a value.
        if (!block)
            return {};
        auto added = block->AppendEntity(std::make_unique<host::Line>(a, b));
        EXPECT_TRUE(added);
        return added ? *added : host::ObjectId();
    }
};

TEST_F(SymbolEditSetUpTest, ASymbolEndingOneRoutePullsThePickedLineOnTheAxis)
{
    const host::ObjectId piece = builder->Piece(L"RT-001", {0, 0, 0}, {1000, 0, 0}, 1);
    const host::ObjectId cap = builder->PartAt(L"RBC-001", {1000, 0, 0}, {{1000, 0, 0}}, 1);
    // The group holds one piece beside the symbol, and the set-up answers 1. The tests with a
    // piece on either side of the valve get 2, or -1 when the two are not in line.
    const host::ObjectId group = builder->Group(L"*", {piece, cap});
    // A line of the symbol's block 50 to the right of its origin, across the route.
    const host::ObjectId line = AddBlockLine(cap, {50, -100, 0}, {50, 100, 0});
    routeedit::RouteEditState& state = routeedit::RouteEditStateValue();
    // Picked at (1060, 30): the ray from the symbol's origin through it meets the line at
    // (1050, 25), whose foot on the axis is (1050, 0).
    Point3d point{1060, 30, 0};
    EXPECT_EQ(routeedit::SetUpSymbolEdit(group, line, cap, point), 1);
    EXPECT_TRUE(Near(point, {1050, 0, 0}));
    EXPECT_TRUE(Near(state.symbolPoint, {1050, 0, 0}));
    EXPECT_TRUE(Near(Point3d() + state.symbolTargetOffset, {50, 0, 0}))
        << "measured from the symbol's position";
    // Picked off any line of the block: the symbol's own position.
    point = {1060, 30, 0};
    // A null line id stands for a pick that met no line. The offset of 50 from the first call must
    // be overwritten with zero, since the state is not reset between the two calls.
    EXPECT_EQ(routeedit::SetUpSymbolEdit(group, host::ObjectId(), cap, point), 1);
    EXPECT_TRUE(Near(point, {1000, 0, 0}));
    EXPECT_TRUE(Near(Point3d() + state.symbolTargetOffset, {0, 0, 0}));
}

TEST_F(SymbolEditSetUpTest, PickedLineOfATurnedSymbol)
{
    // The pick lies (60, 30) from the position, and a ray along that offset meets the line x = 50
    // at (50, 25). A quarter turn makes this (-25, 50), and adding the position (100, 100) gives
    // (75, 150).
    const host::ObjectId symbol = builder->Place(
        {.name = L"RBC-001", .connectMarks = {{0, 0, 0}}, .at = {100, 100, 0}, .rotationDeg = 90});
    const host::ObjectId line = AddBlockLine(symbol, {50, -100, 0}, {50, 100, 0});
    Point3d position, point{160, 130, 0};
    ASSERT_EQ(routeedit::GetPickedSubLinePoint(line, symbol, position, point), 0);
    EXPECT_TRUE(Near(position, {100, 100, 0}));
    // (50, 25) in the block, turned a quarter about the position.
    EXPECT_TRUE(Near(point, {75, 150, 0}));
    const host::ObjectId plain = builder->Piece(L"RT-001", {0, 0, 0}, {10, 0, 0}, 1);
    EXPECT_EQ(routeedit::GetPickedSubLinePoint(line, host::ObjectId(), position, point), -1);
    // A null symbol is an error, but a line from a foreign block is not: the call succeeds and the
    // point falls back to the symbol's position, here the origin where the piece starts.
    point = {7, 7, 0};
    EXPECT_EQ(routeedit::GetPickedSubLinePoint(line, plain, position, point), 0)
        << "a line of another block is no picked line";
    EXPECT_TRUE(Near(point, {0, 0, 0}));
}

TEST_F(SymbolEditSetUpTest, TwoPiecesCountAsInLineWithinHalfADegree)
{
    struct Case {
        const char* what;
        double d, c;  // the directions of the first and second piece
        int result;
    };
    // Directions are compared as lines, so opposite counts as equal: 0.3 and 180.1 are 179.8
    // apart, 0.2 short of a half turn. Across the wrap 359.8 and 0.1 differ by 0.3, not by 359.7.
    const Case cases[] = {
        {"straight on", 0, 0, 2},
        {"0.3 and 180.1 (opposite within 0.2)", 0.3, 180.1, 2},
        {"359.8 and 0.1 across the wrap", 359.8, 0.1, 2},
        {"0 and 0.6", 0, 0.6, -1},
        {"at a right angle", 0, 90, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Point3d s{5000, 0, 0};
        // The first piece is drawn towards s and the second away from it, so equal angles give one
        // straight run through the valve.
        const host::ObjectId q1 = builder->Piece(L"RT-001", Toward(s, -1000, c.d), s, 1);
        const host::ObjectId q2 = builder->Piece(L"RT-001", s, Toward(s, 1000, c.c), 1);
        // Both connection points lie on s, so there is no sideways offset and the angle alone
        // decides.
        const host::ObjectId valve = builder->PartAt(L"RBV-001", s, {s, s}, 1);
        const host::ObjectId group = builder->Group(L"*", {q1, valve, q2});
        // The set-up reads the base point from the shared state, and the state lives on from case
        // to case, so it is written before the call.
        routeedit::RouteEditStateValue().basePoint = s;
        Point3d point{5010, 20, 0};
        EXPECT_EQ(routeedit::SetUpSymbolEdit(group, host::ObjectId(), valve, point), c.result);
        if (c.result == 2) {
            EXPECT_TRUE(Near(point, s)) << "the point becomes the symbol's position";
            EXPECT_TRUE(Near(routeedit::RouteEditStateValue().symbolPoint, s));
        }
    }
}

TEST_F(SymbolEditSetUpTest, TheTargetOfTwoOffsetPiecesFollowsTheOffset)
{
    // The first piece runs on y = 0, the second 50 above it; the valve joins them at x = 1000.
    const host::ObjectId q1 = builder->Piece(L"RT-001", {0, 0, 0}, {1000, 0, 0}, 1);
    const host::ObjectId q2 = builder->Piece(L"RT-001", {1000, 50, 0}, {2000, 50, 0}, 1);
    const host::ObjectId valve =
        builder->PartAt(L"RBV-001", {1000, 0, 0}, {{1000, 0, 0}, {1000, 50, 0}}, 1);
    const host::ObjectId group = builder->Group(L"*", {q1, valve, q2});
    struct Case {
        const char* what;
        Point3d base;
        Point3d target;
    };
    // The piece end nearest the base point becomes the target. (1990, 60) is nearest (2000, 50) on
    // the second piece, and taking off that piece's offset of 50 brings it to (2000, 0), on the
    // first piece's axis. Ends of the first piece are used unchanged.
    const Case cases[] = {
        {"the second piece's far end, moved by the offset", {1990, 60, 0}, {2000, 0, 0}},
        {"the first piece's far end, on its own axis", {10, 5, 0}, {0, 0, 0}},
        {"the first piece's end at the symbol", {1001, 1, 0}, {1000, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        routeedit::RouteEditStateValue().basePoint = c.base;
        Point3d point = c.base;
        ASSERT_EQ(routeedit::SetUpSymbolEdit(group, host::ObjectId(), valve, point), 2);
        EXPECT_TRUE(Near(routeedit::RouteEditStateValue().symbolPoint, c.target));
    }
}

TEST_F(SymbolEditSetUpTest, AxisFeetAndOffsets)
{
    const host::ObjectId piece = builder->Piece(L"RT-001", {0, 0, 0}, {1000, 1000, 0}, 1);
    // The axis is the diagonal y = x, so the foot of (0, 1000) has the mean of the two coordinates
    // in both places.
    Point3d point{0, 1000, 0};
    routeedit::ProjectOntoPieceAxis(piece, point);
    EXPECT_TRUE(Near(point, {500, 500, 0}));
    const host::ObjectId lone = builder->PartAt(L"RBC-001", {0, 0, 0}, {{0, 0, 0}}, 1);
    point = {3, 4, 0};
    routeedit::ProjectOntoPieceAxis(lone, point);
    EXPECT_TRUE(Near(point, {3, 4, 0})) << "fewer than two points: unchanged";

    const host::ObjectId part = builder->PartAt(L"RBV-001", {0, 200, 0}, {{0, 200, 0}}, 1);
    // The offset points from the axis to the part. The foot of (0, 200) on the diagonal is (100,
    // 100), and the part's position less this foot is (-100, 100).
    host::Vector3d offset(-1, -1, -1);
    routeedit::GetOffsetFromPieceAxis(piece, part, offset);
    EXPECT_TRUE(Near(Point3d() + offset, {-100, 100, 0}));
    // With a single connection point there is no axis to measure from and nothing is written, so
    // the caller's start value remains in force.
    host::Vector3d untouched(7, 7, 7);
    routeedit::GetOffsetFromPieceAxis(lone, part, untouched);
    EXPECT_TRUE(Near(Point3d() + untouched, {7, 7, 7}));
}

TEST_F(SymbolEditSetUpTest, FittingEndParallelAndAxisGap)
{
    const host::ObjectId piece = builder->Piece(L"RT-001", {0, 0, 0}, {1000, 0, 0}, 1);
    // A reducer from (1000, 0) to (1100, 20) at the piece's second end.
    const host::ObjectId fitting =
        builder->PartAt(L"RBR-001", {1000, 0, 0}, {{1000, 0, 0}, {1100, 20, 0}}, 1);
    Point3d foot(-1, -1, -1);
    // The parallel takes the piece's direction, not the slant of the reducer: it is the level line
    // y = 20 through (1100, 20), and (500, 300) drops straight onto it. The first argument tells
    // which point of the fitting meets the piece; the line passes through the other one.
    routeedit::GetFootOnFittingEndParallel(0, piece, fitting, {500, 300, 0}, foot);
    EXPECT_TRUE(Near(foot, {500, 20, 0})) << "on the parallel through its far end";
    routeedit::GetFootOnFittingEndParallel(1, piece, fitting, {500, 300, 0}, foot);
    EXPECT_TRUE(Near(foot, {500, 0, 0})) << "met at its second point: through its first";
    const host::ObjectId lone = builder->PartAt(L"RBC-001", {0, 0, 0}, {{0, 0, 0}}, 1);
    Point3d kept(9, 9, 9);
    routeedit::GetFootOnFittingEndParallel(0, piece, lone, {500, 300, 0}, kept);
    EXPECT_TRUE(Near(kept, {9, 9, 9}));

    Point3d corner;
    // The gap is the distance of (700, 80) from the piece's axis y = 0, and the corner is where
    // piece and fitting meet.
    EXPECT_NEAR(routeedit::GetFittingAxisGap(piece, fitting, {700, 80, 0}, corner), 80.0, 1e-9);
    EXPECT_TRUE(Near(corner, {1000, 0, 0}));
    Point3d unwritten(5, 5, 5);
    // A gap of 0 is also the distance of a point on the axis, so the result alone does not show
    // that the piece had no axis.
    EXPECT_EQ(routeedit::GetFittingAxisGap(lone, fitting, {700, 80, 0}, unwritten), 0.0);
    EXPECT_TRUE(Near(unwritten, {5, 5, 5}));
}

TEST_F(SymbolEditSetUpTest, AFittingSlidesAlongItsNormalOntoTheDragLine)
{
    const host::ObjectId piece = builder->Piece(L"RT-001", {0, 0, 0}, {1000, 0, 0}, 1);
    Point3d position, p1, p2;
    double angle = -1;
    // The start angle of -1 proves that the direction of the piece, 0, is written even when
    // nothing moves.
    ASSERT_EQ(routeedit::PlaceFittingOnDragLine({400, 0, 0}, piece, position, p1, p2, angle,
                                                host::Vector3d()),
              0);
    EXPECT_TRUE(Near(p1, {0, 0, 0})) << "a point on its own axis leaves it where it is";
    EXPECT_TRUE(Near(p2, {1000, 0, 0}));
    EXPECT_EQ(angle, 0.0);
    // The offset is added to the drag point first: 250 + 50 puts the line at y = 300. Both ends
    // move by that much along the normal, and the 400 along the piece has no effect. The position
    // returned is still the old one, so the caller has to apply the move itself.
    ASSERT_EQ(routeedit::PlaceFittingOnDragLine({400, 250, 0}, piece, position, p1, p2, angle,
                                                host::Vector3d(0, 50, 0)),
              0);
    EXPECT_TRUE(Near(position, {0, 0, 0}));
    EXPECT_TRUE(Near(p1, {0, 300, 0}));
    EXPECT_TRUE(Near(p2, {1000, 300, 0}));

    // Editing equipment the line is shifted by the picked part's connection point nearest the
    // base point, relative to its position.
    const host::ObjectId riser = builder->Piece(L"RT-001", {0, 0, 0}, {0, 1000, 0}, 1);
    const host::ObjectId pump =
        builder->PartAt(L"KK-PUMP", {0, 0, 0}, {{100, 0, 0}, {-100, 0, 0}}, 0);
    routeedit::RouteEditState& state = routeedit::RouteEditStateValue();
    // Kind 0 with a picked part turns the shift on. The base point (90, 0) is nearest the pump's
    // point at (100, 0), which lies 100 right of its position, so the drag line goes from x = 300
    // to 200.
    state.pickedRouteKind = 0;
    state.pickedParts = {pump};
    state.basePoint = {90, 0, 0};
    ASSERT_EQ(routeedit::PlaceFittingOnDragLine({300, 500, 0}, riser, position, p1, p2, angle,
                                                host::Vector3d()),
              0);
    EXPECT_TRUE(Near(p1, {200, 0, 0}));
    EXPECT_TRUE(Near(p2, {200, 1000, 0}));
    // The picked part and base point stay set, so the kind alone decides that the line is no
    // longer shifted and lies at x = 300.
    state.pickedRouteKind = 1;
    ASSERT_EQ(routeedit::PlaceFittingOnDragLine({300, 500, 0}, riser, position, p1, p2, angle,
                                                host::Vector3d()),
              0);
    EXPECT_TRUE(Near(p1, {300, 0, 0}));
    EXPECT_EQ(routeedit::PlaceFittingOnDragLine({300, 500, 0}, host::ObjectId(), position, p1,
                                                p2, angle, host::Vector3d()),
              -1);
}

TEST_F(SymbolEditSetUpTest, APartKeepsItsDirectionUntilItMeetsTheDragLine)
{
    // A kind other than 0 keeps the equipment shift out of the expected points.
    routeedit::RouteEditStateValue().pickedRouteKind = 1;
    const host::ObjectId elbow = builder->PartAt(L"RBL-001", {1000, 0, 0}, {{1000, 0, 0}}, 1);
    struct Case {
        const char* what;
        double a, b;
        int type;
        bool flag;
        Point3d expected;
    };
    // Here a is the angle of the dragged line through (500, 300) and b the direction the elbow may
    // move in from (1000, 0). At 45 degrees it climbs 300 and so also goes 300 across, to (1300,
    // 300). At 180 the two are parallel and never cross, so the normal is used. Type 2 ignores
    // both angles and adds the offset (10, 10) to the drag point.
    const Case cases[] = {
        {"up its own leg onto the dragged line", 0, 90, 1, false, {1000, 300, 0}},
        {"a direction along the dragged line slides along the normal", 0, 180, 1, false,
         {1000, 300, 0}},
        {"type 2 takes the point as it is", 0, 90, 2, false, {510, 310, 0}},
        {"type 1 with the flag stays", 0, 90, 1, true, {1000, 0, 0}},
        {"along a slanted leg", 0, 45, 0, false, {1300, 300, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Made anew for each case because the call can write the drag point, as the test with the
        // anchor shows.
        Point3d drag{500, 300, 0}, position, moved;
        ASSERT_EQ(routeedit::PlacePartOnDragLine(drag, c.a, c.b, elbow, position, moved,
                                                 c.type == 2 ? host::Vector3d(10, 10, 0) : host::Vector3d(),
                                                 c.type, c.flag),
                  0);
        // The elbow itself is not moved: position reports where it stands and moved where it would
        // go.
        EXPECT_TRUE(Near(position, {1000, 0, 0}));
        EXPECT_TRUE(Near(moved, c.expected));
    }
    Point3d drag{500, 300, 0}, position, moved;
    EXPECT_EQ(routeedit::PlacePartOnDragLine(drag, 0, 90, host::ObjectId(), position, moved,
                                             host::Vector3d(), 1, false),
              -1);
}

TEST_F(SymbolEditSetUpTest, APartButtedAgainstTheAnchorKeepsTouchingIt)
{
    routeedit::RouteEditState& state = routeedit::RouteEditStateValue();
    state.pickedRouteKind = 1;
    // The anchor reaches 100 towards +x, the part 50 back towards it.
    state.anchorPart = builder->PartAt(L"RBV-001", {0, 0, 0}, {{100, 0, 0}}, 1);
    const host::ObjectId part = builder->PartAt(L"RBV-002", {300, 0, 0}, {{250, 0, 0}}, 1);
    Point3d drag{900, 400, 0}, position, moved;
    // By its angles alone the part would slide along y = 0 to the dragged line at x = 900. The
    // anchor takes precedence, and the drag point passed in is overwritten with the butted one.
    ASSERT_EQ(routeedit::PlacePartOnDragLine(drag, 90, 0, part, position, moved,
                                             host::Vector3d(), 1, false),
              0);
    EXPECT_TRUE(Near(drag, {150, 0, 0})) << "the butted point";
    EXPECT_TRUE(Near(moved, {150, 0, 0}));
    // The shift is also left in the shared state as a count and a point, which TearDown has to
    // clear so that the count does not carry on into the next test.
    EXPECT_EQ(state.anchorShiftCount, 1);
    EXPECT_TRUE(Near(state.anchorShiftPoint, {150, 0, 0}));
}

}  // namespace
}  // namespace tarvo::testing
