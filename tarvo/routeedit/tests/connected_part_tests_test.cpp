// Whole-degree line test of two parts, the side of a point against a line entity and the look-up
// of moved-part records.
#include "tarvo/routeedit/edit/connected_part_tests.h"

#include "tarvo/app/tests/route_drawing_fixture.h"
#include "tarvo/routeedit/edit/route_edit_model.h"

#include "host/db/block_record.h"
#include "host/db/entities/line.h"
#include "host/db/open.h"

#include <gtest/gtest.h>

namespace {

class ConnectedPartTestsTest : public tarvo::testing::RouteDrawingTest {};

TEST_F(ConnectedPartTestsTest, PartsOnOneLineInWholeDegrees)
{
    const host::ObjectId up = builder->Piece(L"RT-001", {0, 0, 0}, {0, 10, 0}, 1);
    const host::ObjectId down = builder->Piece(L"RT-001", {0, 30, 0}, {0, 20, 0}, 1);
    const host::ObjectId skew = builder->Piece(L"RT-001", {0, 20, 0}, {-0.3491, 40, 0}, 1);  // 91
    const host::ObjectId beside = builder->Piece(L"RT-001", {5, 20, 0}, {5, 30, 0}, 1);
    const host::ObjectId tee = builder->PartAt(L"RBTH", {0, 40, 0},
                                               {{0, 35, 0}, {0, 45, 0}, {5, 40, 0}}, 1);
    struct Case {
        const char* what;
        host::ObjectId b;
        int result;
    };
    const Case cases[] = {
        {"90 and 270", down, 1},
        {"90 and 91", skew, 0},
        {"parallel but beside", beside, 0},
        {"three connection points", tee, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(HaveSameWholeDegreeDirection(up, c.b), c.result);
    }
}

TEST_F(ConnectedPartTestsTest, TheRouteEndTowardATargetPrefersEndA)
{
    const host::Point3d a{0, 0, 0}, b{10, 0, 0};
    const host::ObjectId piece = builder->Piece(L"RT-001", a, b, 1);
    const host::ObjectId fittingA = builder->PartAt(L"RB90L", {-1, 0, 0}, {a, {-2, 0, 0}}, 1);
    const host::ObjectId fittingB = builder->PartAt(L"RB90L", {11, 0, 0}, {b, {12, 0, 0}}, 1);
    const host::ObjectId unitA = builder->PartAt(L"KK-AC", {-3, 0, 0}, {{-2, 0, 0}}, 1);
    const host::ObjectId unitB = builder->PartAt(L"KK-AC", {13, 0, 0}, {{12, 0, 0}}, 1);
    const host::ObjectId both =
        builder->PartAt(L"KK-AC", {5, 5, 0}, {{-2, 0, 0}, {12, 0, 0}}, 1);
    const host::ObjectId away = builder->PartAt(L"KK-AC", {50, 50, 0}, {{50, 50, 0}}, 1);
    const host::ObjectId group =
        builder->Group(L"*", {piece, fittingA, fittingB, unitA, unitB, both, away});
    struct Case {
        const char* what;
        host::ObjectId target;
        int result;
        host::Point3d toward, other;
    };
    const Case cases[] = {
        {"through the fitting at A", unitA, 0, a, b},
        {"through the fitting at B", unitB, 0, b, a},
        {"the fitting at B itself", fittingB, 0, b, a},
        {"reached from both ends", both, 0, a, b},
        {"reached from neither", away, -1, {7, 7, 7}, {7, 7, 7}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        host::Point3d toward{7, 7, 7}, other{7, 7, 7};
        EXPECT_EQ(FindRouteEndTowardPart(group, c.target, piece, a, b, toward, other), c.result);
        EXPECT_TRUE(toward.IsEqualTo(c.toward));
        EXPECT_TRUE(other.IsEqualTo(c.other));
    }
}

TEST_F(ConnectedPartTestsTest, SideOfALineEntity)
{
    auto space = host::OpenForWrite<host::BlockRecord>(Db().ModelSpaceId());
    const host::ObjectId line =
        space->AppendEntity(std::make_unique<host::Line>(host::Point3d{0, 0, 0},
                                                         host::Point3d{10, 0, 0}))
            .value();
    space.Close();
    const host::ObjectId piece = builder->Piece(L"RT-001", {0, 0, 0}, {10, 0, 0}, 1);
    EXPECT_EQ(SideOfLine(line, {5, 1, 0}), 2);
    EXPECT_EQ(SideOfLine(line, {5, 0, 0}), 2) << "on the line counts as left";
    EXPECT_EQ(SideOfLine(line, {5, -1, 0}), 1);
    EXPECT_EQ(SideOfLine(piece, {5, 1, 0}), -1);
}

TEST_F(ConnectedPartTestsTest, MovedPartRecordsByPartId)
{
    const host::ObjectId a = builder->Piece(L"RT-001", {0, 0, 0}, {10, 0, 0}, 1);
    const host::ObjectId b = builder->Piece(L"RT-001", {10, 0, 0}, {20, 0, 0}, 1);
    const host::ObjectId missing = builder->Piece(L"RT-001", {20, 0, 0}, {30, 0, 0}, 1);
    tarvo::routeedit::RouteEditModel model;
    model.parts.push_back(std::make_unique<tarvo::routeedit::RouteEditPart>());
    model.parts.back()->part = a;
    model.parts.push_back(nullptr);
    model.parts.push_back(std::make_unique<tarvo::routeedit::RouteEditPart>());
    model.parts.back()->part = b;
    EXPECT_EQ(FindMoveEntryById(model, a), 0);
    EXPECT_EQ(FindMoveEntryById(model, b), 2);
    EXPECT_EQ(FindMoveEntryById(model, missing), -1);
    std::vector<int> indexes{7};
    MapIdsToMoveEntries(model, {b, missing, a}, indexes);
    EXPECT_EQ(indexes, (std::vector<int>{7, 2, -1, 0}));
}

}  // namespace
