// Geometry of the even connection shared with the wiring routes: point sides, crossed sides,
// moving a branch onto the equipment's axis, the outline's side lines and the branch side.
#include "tarvo/duct/connect/even_conn_sides.h"

#include "duct_run_fixture.h"

#include <gtest/gtest.h>

namespace tarvo::testing {
namespace {

TEST(EvenConnectSides, PointSideOfADirectedLine)
{
    struct Case {
        const char* name;
        host::Point3d first, second, point;
        int side;
    };
    const Case cases[] = {
        {"left of +X", {0, 0, 0}, {100, 0, 0}, {50, 10, 0}, 2},
        {"right of +X", {0, 0, 0}, {100, 0, 0}, {50, -10, 0}, 1},
        {"on the line", {0, 0, 0}, {100, 0, 0}, {50, 0, 0}, 0},
        {"on the extension behind", {0, 0, 0}, {100, 0, 0}, {-50, 0, 0}, 0},
        {"left of -Y", {0, 0, 0}, {0, -100, 0}, {10, -50, 0}, 2},
        {"right of a diagonal", {10, 10, 0}, {20, 20, 0}, {30, 10, 0}, 1},
        {"at the first point", {0, 0, 0}, {100, 0, 0}, {0, 0, 0}, 0},
        // Directions count in whole thousandths of a degree, their fractions cut off.
        {"a hundredth above the end of a thousand: within the line's thousandth", {0, 0, 0},
         {1000, 0, 0}, {1000, 0.01, 0}, 0},
        {"two hundredths above it: the next thousandth, left", {0, 0, 0}, {1000, 0, 0},
         {1000, 0.02, 0}, 2},
        {"a hundredth below it: the thousandth before, right", {0, 0, 0}, {1000, 0, 0},
         {1000, -0.01, 0}, 1},
        {"a hundredth left of the top of an upward thousand: on the line", {0, 0, 0},
         {0, 1000, 0}, {-0.01, 1000, 0}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(EvenConn_PointSide(c.first, c.second, c.point), c.side);
    }
}

TEST(EvenConnectSides, FirstCrossedSideWithoutExtendingTheSegment)
{
    const wiring::OutlineSides box = {{{{500, 300, 0}, {500, -300, 0}},
                                       {{-500, 300, 0}, {500, 300, 0}},
                                       {{-500, -300, 0}, {-500, 300, 0}},
                                       {{500, -300, 0}, {-500, -300, 0}}}};
    struct Case {
        const char* name;
        host::Point3d a, b;
        int side;
    };
    const Case cases[] = {
        {"out through the right side", {0, 100, 0}, {2000, 100, 0}, 0},
        {"out through the top", {100, 0, 0}, {100, 2000, 0}, 1},
        {"stops short of the side", {0, 0, 0}, {400, 0, 0}, -1},
        {"wholly outside", {600, 0, 0}, {2000, 0, 0}, -1},
        {"out through the top, past the right side's line", {0, 0, 0}, {1000, 1000, 0}, 1},
        {"across the whole box: the right side is tested first", {-1000, 100, 0}, {1000, 100, 0}, 0},
        {"across top and bottom: the top comes first", {100, -1000, 0}, {100, 1000, 0}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(EvenConn_FindCrossedSide(c.a, c.b, box), c.side);
    }
}

TEST(EvenConnectSides, MovesTheNearerEndToTheAxisFoot)
{
    // Insertion point at the origin; a piece along y 200 from x 600 to 2000: the foot is (0, 200).
    auto moved = EvenConn_ExtendToEquipmentAxis({0, 0, 0}, {600, 200, 0}, {2000, 200, 0});
    ASSERT_EQ(moved.size(), 2u);
    EXPECT_TRUE(SamePoint(moved[0], {0, 200, 0}, 1e-9));
    EXPECT_TRUE(SamePoint(moved[1], {2000, 200, 0}, 1e-9));
    // The other end is the nearer one when the piece is drawn the other way round.
    moved = EvenConn_ExtendToEquipmentAxis({0, 0, 0}, {2000, 200, 0}, {600, 200, 0});
    EXPECT_TRUE(SamePoint(moved[0], {2000, 200, 0}, 1e-9));
    EXPECT_TRUE(SamePoint(moved[1], {0, 200, 0}, 1e-9));
}

class EvenConnectOutline : public DuctRunTest {};

TEST_F(EvenConnectOutline, SidesFaceTheBranchDirectionAndRunLeftToRight)
{
    // The sample fan's outline is -500..500 x -300..300 about (0, 0).
    struct Case {
        double directionDeg;
        host::Point3d start, end;
    };
    const Case cases[] = {
        {0, {500, 300, 0}, {500, -300, 0}},
        {90, {-500, 300, 0}, {500, 300, 0}},
        {180, {-500, -300, 0}, {-500, 300, 0}},
        {265, {500, -300, 0}, {-500, -300, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.directionDeg);
        wiring::OutlineSides sides;
        ASSERT_TRUE(EvenConn_GetOutlineSides(run.fan, c.directionDeg, sides));
        EXPECT_TRUE(SamePoint(sides[0].start, c.start, 1e-6));
        EXPECT_TRUE(SamePoint(sides[0].end, c.end, 1e-6));
    }
    wiring::OutlineSides untouched;
    EXPECT_FALSE(EvenConn_GetOutlineSides(run.group, 0, untouched));
}

TEST_F(EvenConnectOutline, BranchSideAgainstTheMainPiece)
{
    // piece1 leaves the fan at (500, 0) along +X; piece2 runs up x 2200, to its left.
    EXPECT_EQ(EvenConn_GetBranchSide(run.fan, run.piece1, run.piece2), 1);
    const host::ObjectId below = duct->DuctPiece(L"RT-D09", {1000, -800, 0}, {3000, -800, 0}, 400,
                                                 300, 2500);
    EXPECT_EQ(EvenConn_GetBranchSide(run.fan, run.piece1, below), 3);
    const host::ObjectId inLine = duct->DuctPiece(L"RT-D10", {3000, 0, 0}, {4000, 0, 0}, 400,
                                                  300, 2500);
    EXPECT_EQ(EvenConn_GetBranchSide(run.fan, run.piece1, inLine), 2);
    // piece2 touches no port of the fan.
    EXPECT_EQ(EvenConn_GetBranchSide(run.fan, run.piece2, run.piece1), 2);
}

}  // namespace
}  // namespace tarvo::testing
