// Drag directions, the in-line test, points on a line, end-point ordering, turning and the
// square-duct side offset, on drawings built here.
#include "tarvo/routeedit/edit/drag_angles.h"

#include "tarvo/app/tests/route_drawing_fixture.h"
#include "tarvo/routeedit/edit/connection_end_choice.h"
#include "tarvo/duct/core/route_edit_state.h"
#include "tarvo/routeedit/edit/square_duct_side.h"

#include "host/db/entities/block_reference.h"
#include "host/db/open.h"

#include <gtest/gtest.h>

#include <numbers>

namespace {

using namespace tarvo::routeedit;

bool SamePoint(const host::Point3d& a, const host::Point3d& b)
{
    return a.IsEqualTo(b);
}

class DragAnglesTest : public tarvo::testing::RouteDrawingTest {
protected:
    host::ObjectId Wire(host::Point3d a, host::Point3d b)
    {
        return builder->Piece(L"RT-001", a, b, 3);
    }
};

TEST_F(DragAnglesTest, PiecesInLineAcrossTheTurnAndApart)
{
    const host::ObjectId east = Wire({0, 0, 0}, {100, 0, 0});
    // 359.6 degrees: 100 along, 0.698 down.
    const host::ObjectId nearlyEast = Wire({100, 0, 0}, {200, -0.698, 0});
    const host::ObjectId north = Wire({100, 0, 0}, {100, 100, 0});
    double angle = -1;
    EXPECT_EQ(PiecesInLineAngle(east, nearlyEast, angle, true), 0);
    EXPECT_DOUBLE_EQ(angle, 0.0);
    EXPECT_EQ(PiecesInLineAngle(east, north, angle, true), -1);
    EXPECT_DOUBLE_EQ(angle, 90.0);
    RouteEditStateValue().editMode = 2;  // truncated after 0.5 instead
    EXPECT_EQ(PiecesInLineAngle(east, north, angle, true), -1);
    EXPECT_DOUBLE_EQ(angle, 90.0);
}

TEST_F(DragAnglesTest, WiringReferenceIsComparedInWholeDegrees)
{
    const host::ObjectId panel = builder->PartAt(L"KK-001", {0, 0, 0}, {{0, 0, 0}}, 0);
    const host::ObjectId up = Wire({0, 0, 0}, {0, 100, 0});
    const host::ObjectId east = Wire({0, 0, 0}, {100, 0, 0});
    double angle = -1;
    EXPECT_EQ(DragAngleFromWiringPieces({up, east}, panel, 89.5, angle), 0);
    EXPECT_DOUBLE_EQ(angle, 0.0) << "the piece at 90 lies along 89.5 rounded";
    EXPECT_EQ(DragAngleFromWiringPieces({up}, panel, 0.0, angle), 0);
    EXPECT_DOUBLE_EQ(angle, 90.0);
    EXPECT_EQ(DragAngleFromWiringPieces({up}, panel, 90.0, angle), 0);
    EXPECT_DOUBLE_EQ(angle, 180.0) << "every piece along: the last + 90";
    EXPECT_EQ(DragAngleFromWiringPieces({}, panel, 10.4, angle), 0);
    EXPECT_DOUBLE_EQ(angle, 100.0) << "none found: the rounded reference + 90";
}

TEST_F(DragAnglesTest, FirstListPointOnTheLine)
{
    host::Point3d point(0, 0, 0);
    EXPECT_EQ(FindListPointOnLine({}, 0.0, point), -1);
    EXPECT_TRUE(SamePoint(point, {0, 0, 0}));
    EXPECT_EQ(FindListPointOnLine({{5, 3, 0}, {50, 0.05, 0}, {60, 0, 0}}, 0.0, point), 1);
    EXPECT_TRUE(SamePoint(point, {50, 0.05, 0}));
    point = {0, 0, 0};
    EXPECT_EQ(FindListPointOnLine({{5, 3, 0}}, 90.0, point), -1);
}

TEST_F(DragAnglesTest, EndPointsOrderedByTheFlags)
{
    struct Case {
        const char* says;
        bool keepThird, keepFourth;
        host::Point3d p3, p4, wantP3, wantP4;
    };
    const host::Point3d p1(0, 0, 0), p2(10, 0, 0);
    const Case cases[] = {
        {"neither: the ends are taken", false, false, {3, 3, 0}, {4, 4, 0}, p1, p2},
        {"third kept: the fourth is the end farther from it",
         true,
         false,
         {2, 0, 0},
         {},
         {2, 0, 0},
         p2},
        {"fourth kept: the third is the end farther from it",
         false,
         true,
         {},
         {9, 0, 0},
         p1,
         {9, 0, 0}},
        {"both, third midway: they exchange",
         true,
         true,
         {5, 0, 0},
         {7, 0, 0},
         {7, 0, 0},
         {5, 0, 0}},
        {"both, third nearer the first end: unchanged",
         true,
         true,
         {1, 0, 0},
         {7, 0, 0},
         {1, 0, 0},
         {7, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.says);
        host::Point3d p3 = c.p3, p4 = c.p4;
        OrderEndPoints(c.keepThird, c.keepFourth, p1, p2, p3, p4);
        EXPECT_TRUE(SamePoint(p3, c.wantP3));
        EXPECT_TRUE(SamePoint(p4, c.wantP4));
    }
    host::Point3d q(12, 5, 7);
    RebaseOffsetPoint(true, {10, 0, 0}, {100, 100, 3}, q);
    EXPECT_TRUE(SamePoint(q, {102, 105, 0}));
    RebaseOffsetPoint(false, {10, 0, 0}, {0, 0, 0}, q);
    EXPECT_TRUE(SamePoint(q, {102, 105, 0}));
}

TEST_F(DragAnglesTest, RotationAddsDegreesToABlockOnly)
{
    const host::ObjectId part = builder->PartAt(L"RBL-001", {0, 0, 0}, {{10, 0, 0}, {0, 10, 0}}, 1);
    EXPECT_EQ(RotateBlockByDegrees(part, 30.0), 0);
    EXPECT_NEAR(host::OpenForRead<host::BlockReference>(part)->RotationRad(), std::numbers::pi / 6,
                1e-12);
    EXPECT_EQ(RotateBlockByDegrees(host::ObjectId(), 30.0), -1);
}

}  // namespace

namespace {

using namespace tarvo::routeedit;

class SquareDuctSideTest : public tarvo::testing::RouteDrawingTest {
protected:
    host::ObjectId Duct(const std::wstring& shape)
    {
        kxcomn_test::PartSpec spec{.name = L"RT-" + std::to_wstring(++m_parts),
                                   .connectMarks = {{0, 0, 0}, {100, 0, 0}}};
        spec.linkRecord = L"2|1|1|";
        spec.attributes = {{L"S016", shape}, {L"S121", L"400"}, {L"S122", L"300"}};
        return builder->Place(spec);
    }
    int m_parts = 0;
};

TEST_F(SquareDuctSideTest, SideOffsetOnThePickedSide)
{
    const host::ObjectId duct = builder->Piece(L"RT-001", {0, 0, 0}, {100, 0, 0}, 2);
    RouteEditState& state = RouteEditStateValue();
    EXPECT_EQ(ComputeSquareDuctSideOffset(0, duct, L"400", {50, 10, 0}), 1);
    EXPECT_EQ(state.sideHalfSize, 0.0) << "link kind 0 leaves the state";

    EXPECT_EQ(ComputeSquareDuctSideOffset(1, duct, L"400", {50, -10, 0}), 1);  // right: side 1
    EXPECT_EQ(state.sideHalfSize, 200.0);
    EXPECT_EQ(state.sideRunAngle, 0.0);
    EXPECT_EQ(state.sideOppositeAngle, 180.0);
    EXPECT_EQ(state.sideOffsetAngle, 90.0);
    EXPECT_NEAR(state.sideOffset.y, 200.0, 1e-9);

    EXPECT_EQ(ComputeSquareDuctSideOffset(1, duct, L"400", {50, 10, 0}), 1);  // left: side 2
    EXPECT_EQ(state.sideOffsetAngle, 270.0);
    EXPECT_NEAR(state.sideOffset.y, -200.0, 1e-9);
}

TEST_F(SquareDuctSideTest, OnlyASquareDuctOutsideTheSlopeMoveGetsAnOffset)
{
    RouteEditState& state = RouteEditStateValue();
    EXPECT_EQ(PrepareSquareDuctSideOffset(Duct(L"kaku"), {50, -10, 0}), 1);
    EXPECT_EQ(state.sideHalfSize, 200.0);
    EXPECT_EQ(state.sideOffsetAngle, 90.0);

    EXPECT_EQ(PrepareSquareDuctSideOffset(Duct(L"MARU"), {50, -10, 0}), 0);
    EXPECT_EQ(state.sideHalfSize, 0.0) << "reset";
    EXPECT_EQ(state.sideOffsetAngle, 0.0);

    state.slopeConnectEdit = true;
    EXPECT_EQ(PrepareSquareDuctSideOffset(Duct(L"KAKU"), {50, -10, 0}), 0);
    EXPECT_EQ(state.sideHalfSize, 0.0);
}

TEST_F(SquareDuctSideTest, SideToAPieceOrAlongTheOtherPartAtAFitting)
{
    const host::ObjectId piece = builder->Piece(L"RT-001", {0, 0, 0}, {100, 0, 0}, 2);
    const host::ObjectId fitting = builder->PartAt(L"RBL-001", {0, 50, 0}, {{0, 50, 0}}, 2);
    EXPECT_EQ(SideToPartAxis(piece, {50, 10, 0}, fitting), 2);
    EXPECT_EQ(SideToPartAxis(piece, {50, -10, 0}, fitting), 1);
    // At the fitting, along the piece's direction: (50, 60) lies left of y = 50.
    EXPECT_EQ(SideToPartAxis(fitting, {50, 60, 0}, piece), 2);
    EXPECT_EQ(SideToPartAxis(fitting, {50, 40, 0}, piece), 1);
    EXPECT_EQ(SideToPartAxis(fitting, {50, 40, 0}, fitting), -1) << "one connection point";
}

TEST_F(SquareDuctSideTest, SideToAxisThroughTheEndThatFacesTheOtherPart)
{
    // B runs from (300, 80) to (200, 50); the point (250, 60) lies above the end at y 50 and
    // below the end at y 80, so the answer shows which end was taken.
    const host::ObjectId b = builder->Piece(L"RT-002", {300, 80, 0}, {200, 50, 0}, 2);
    const host::ObjectId leftOfB = builder->Piece(L"RT-001", {0, 0, 0}, {100, 0, 0}, 2);
    const host::ObjectId rightOfB = builder->Piece(L"RT-003", {400, 0, 0}, {500, 0, 0}, 2);
    EXPECT_EQ(SelectConnectionEnd(kAnswerConnectionEnd, nullptr, leftOfB, b), 0);
    EXPECT_EQ(SelectConnectionEnd(kAnswerConnectionEnd, nullptr, rightOfB, b), 1);
    EXPECT_EQ(SelectConnectionEnd(kPrepareConnectionEnd, nullptr, rightOfB, b), 0);
    EXPECT_EQ(SideToConnectionAxis(nullptr, leftOfB, b, {250, 60, 0}), 2) << "through (200, 50)";
    EXPECT_EQ(SideToConnectionAxis(nullptr, rightOfB, b, {250, 60, 0}), 1) << "through (300, 80)";
    const host::ObjectId fitting = builder->PartAt(L"RBL-001", {0, 50, 0}, {{0, 50, 0}}, 2);
    EXPECT_EQ(SideToConnectionAxis(nullptr, leftOfB, fitting, {250, 60, 0}), -1);
    EXPECT_EQ(SideToConnectionAxis(nullptr, fitting, b, {250, 60, 0}), -1);
}

}  // namespace
