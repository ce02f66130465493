// Connection points picked by distance and direction, the ends two parts share, and stacked
// stand symbols at a point.
#include "tarvo/routeedit/rework/connect_point_picks.h"

#include "tarvo/app/tests/route_drawing_fixture.h"

#include "host/db/entity.h"
#include "host/db/open.h"

#include <gtest/gtest.h>

namespace {

class ConnectPointPicksTest : public tarvo::testing::RouteDrawingTest {};

constexpr host::Point3d kUnset{-7, -7, -7};

TEST_F(ConnectPointPicksTest, TheFarthestPointAndItsTies)
{
    const host::ObjectId tee =
        builder->PartAt(L"RBT-001", {0, 0, 0}, {{-100, 0, 0}, {100, 0, 0}, {0, 50, 0}}, 2);
    host::Point3d farthest = kUnset;
    EXPECT_EQ(GetFarthestConnectPoint(tee, {0, 0, 0}, farthest, nullptr), 0);
    EXPECT_TRUE(farthest.IsEqualTo({100, 0, 0})) << "equally far: the later point";
    EXPECT_EQ(GetFarthestConnectPoint(tee, {-100, 0, 0}, farthest, nullptr), 0);
    EXPECT_TRUE(farthest.IsEqualTo({100, 0, 0}));
    const host::ObjectId bare = builder->PartAt(L"RBE-001", {0, 0, 0}, {}, 2);
    farthest = kUnset;
    EXPECT_EQ(GetFarthestConnectPoint(bare, {0, 0, 0}, farthest, nullptr), 0);
    EXPECT_TRUE(farthest.IsEqualTo(kUnset)) << "no points: untouched";

    // In a direction: the branch lies at 90 from the origin, the run at 0 and 180.
    EXPECT_EQ(GetFarthestConnectPointInDirection(270.4, tee, {0, 0, 0}, farthest, nullptr), 0);
    EXPECT_TRUE(farthest.IsEqualTo({0, 50, 0}));
    EXPECT_EQ(GetFarthestConnectPointInDirection(-180, tee, {0, 0, 0}, farthest, nullptr), 0);
    EXPECT_TRUE(farthest.IsEqualTo({100, 0, 0})) << "both run ends, the later wins";
    farthest = kUnset;
    EXPECT_EQ(GetFarthestConnectPointInDirection(45, tee, {0, 0, 0}, farthest, nullptr), 0);
    EXPECT_TRUE(farthest.IsEqualTo(kUnset));
}

TEST_F(ConnectPointPicksTest, TheFarthestPointOfAnOpenPart)
{
    const host::ObjectId tee =
        builder->PartAt(L"RBT-001", {0, 0, 0}, {{-100, 0, 0}, {100, 0, 0}, {0, 150, 0}}, 2);
    auto open = host::OpenForRead<host::Entity>(tee);
    ASSERT_TRUE(open);
    host::Point3d farthest = kUnset;
    EXPECT_EQ(GetFarthestConnectPointOfEntity(open.get(), {-100, 0, 0}, farthest, nullptr), 0);
    EXPECT_TRUE(farthest.IsEqualTo({100, 0, 0}));
    EXPECT_EQ(GetFarthestConnectPointOfEntity(open.get(), {0, 0, 0}, farthest, nullptr), 0);
    EXPECT_TRUE(farthest.IsEqualTo({0, 150, 0}));
    farthest = kUnset;
    EXPECT_EQ(GetFarthestConnectPointOfEntity(nullptr, {0, 0, 0}, farthest, nullptr), 0);
    EXPECT_TRUE(farthest.IsEqualTo(kUnset));
}

TEST_F(ConnectPointPicksTest, TheEndsOfOnePiece)
{
    const host::ObjectId piece = builder->Piece(L"RT-001", {0, 0, 0}, {100, 0, 0}, 2);
    host::Point3d end = kUnset;
    GetOtherEndFrom({10, 0, 0}, piece, end);
    EXPECT_TRUE(end.IsEqualTo({100, 0, 0}));
    GetOtherEndFrom({50, 0, 0}, piece, end);
    EXPECT_TRUE(end.IsEqualTo({0, 0, 0})) << "equally far: point 0";

    const host::ObjectId middle = builder->PartAt(L"RBL-001", {50, 30, 0}, {}, 2);
    const host::ObjectId nearEnd = builder->PartAt(L"RBL-002", {90, 0, 0}, {}, 2);
    GetFarEndFromOrigin(nearEnd, piece, end);
    EXPECT_TRUE(end.IsEqualTo({0, 0, 0}));
    GetFarEndFromOrigin(middle, piece, end);
    EXPECT_TRUE(end.IsEqualTo({100, 0, 0})) << "equally far: point 1";
    const host::ObjectId onePoint = builder->PartAt(L"RBE-001", {0, 0, 0}, {{5, 5, 0}}, 2);
    GetFarEndFromOrigin(nearEnd, onePoint, end);
    EXPECT_TRUE(end.IsEqualTo({5, 5, 0}));
    const host::ObjectId bare = builder->PartAt(L"RBE-002", {0, 0, 0}, {}, 2);
    GetFarEndFromOrigin(nearEnd, bare, end);
    EXPECT_TRUE(end.IsEqualTo({0, 0, 0}));
}

TEST_F(ConnectPointPicksTest, TheEndsTwoPartsShare)
{
    const host::ObjectId a = builder->Piece(L"RT-001", {0, 0, 0}, {100, 0, 0}, 2);
    const host::ObjectId b = builder->Piece(L"RT-002", {300, 0, 0}, {100, 0, 0}, 2);
    host::Point3d joint = kUnset, farEnd = kUnset;
    MatchPartEnds(a, b, joint, farEnd);
    EXPECT_TRUE(joint.IsEqualTo({100, 0, 0}));
    EXPECT_TRUE(farEnd.IsEqualTo({300, 0, 0}));
    // A0 as far from B0 as from B1: the first pair, A0-B0.
    const host::ObjectId c = builder->Piece(L"RT-003", {50, 10, 0}, {50, 1000, 0}, 2);
    const host::ObjectId d = builder->Piece(L"RT-004", {0, 0, 0}, {100, 0, 0}, 2);
    MatchPartEnds(c, d, joint, farEnd);
    EXPECT_TRUE(joint.IsEqualTo({0, 0, 0}));
    EXPECT_TRUE(farEnd.IsEqualTo({100, 0, 0}));
    const host::ObjectId onePoint = builder->PartAt(L"RBE-001", {0, 0, 0}, {{5, 5, 0}}, 2);
    joint = farEnd = kUnset;
    MatchPartEnds(a, onePoint, joint, farEnd);
    EXPECT_TRUE(joint.IsEqualTo(kUnset));
    EXPECT_TRUE(farEnd.IsEqualTo(kUnset));
}

TEST_F(ConnectPointPicksTest, StackedStandsGiveTheSecond)
{
    const host::ObjectId piece = builder->Piece(L"RT-001", {0, 0, 0}, {100, 0, 0}, 2);
    const host::ObjectId stand1 = builder->PartAt(L"RBS-001", {100, 0, 0}, {}, 2);
    const host::ObjectId stand2 = builder->PartAt(L"rbs-002", {100.1, 0, 0}, {}, 2);
    const host::ObjectId stand3 = builder->PartAt(L"RBS-003", {100, 0, 0}, {}, 2);
    const host::ObjectId riser = builder->PartAt(L"RBSTU-001", {100, 0, 0}, {}, 2);
    const host::ObjectId tooFar = builder->PartAt(L"RBS-004", {100.2, 0, 0}, {}, 2);
    struct Case {
        const char* what;
        int mode;
        host::ObjectIdList ids;
        int result, index;
    };
    const Case cases[] = {
        {"two stacked", 0, {piece, stand1, stand2}, 0, 2},
        {"a gap ends the run", 0, {stand1, stand2, piece, stand3}, 0, 1},
        {"mode 0 wants RBS-", 0, {riser}, -1, -1},
        {"mode 1 takes any RBS", 1, {stand1, riser, piece}, 0, 1},
        {"0.2 away is not at the point", 0, {tooFar}, -1, -1},
        {"another mode", 2, {stand1}, -1, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        int index = -1;
        EXPECT_EQ(FindStandSymbolAt(c.mode, c.ids, {100, 0, 0}, index), c.result);
        EXPECT_EQ(index, c.index);
    }
}

}  // namespace
