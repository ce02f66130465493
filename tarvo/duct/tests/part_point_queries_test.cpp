// Point queries of the duct drag on the builder's run: the port facing a direction, the levels
// of two meeting parts, the members at a point and the equipment one step beyond a piece.
#include "tarvo/duct/core/part_point_queries.h"

#include "duct_run_fixture.h"

#include <gtest/gtest.h>

namespace {

using tarvo::testing::DuctRunTest;
using tarvo::testing::SamePoint;

class PartPointQueriesTest : public DuctRunTest {
protected:
    void SetUp() override
    {
        DuctRunTest::SetUp();
        UseSettingsText("");
    }
};

TEST_F(PartPointQueriesTest, ConnectPointTowardAnAngle)
{
    struct Case {
        double angle;
        host::Point3d expected;
    };
    const Case cases[] = {
        {90, {2200, 2400, 0}},  {180, {2000, 2200, 0}}, {270, {2200, 2000, 0}},
        {100, {2200, 2400, 0}}, {-85, {2200, 2000, 0}}, {530, {2000, 2200, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.angle);
        host::Point3d out;
        EXPECT_EQ(DuctCore_GetConnectPointToward(run.tee, c.angle, out), 0);
        EXPECT_TRUE(SamePoint(out, c.expected));
    }
    // A port at the insertion point has no direction; the other one answers.
    const host::ObjectId part =
        duct->Fitting(L"RBL-Q01", {0, 5000, 0}, {{0, 5000, 0}, {0, 5200, 0}}, {}, 400, 300, 0);
    host::Point3d out;
    EXPECT_EQ(DuctCore_GetConnectPointToward(part, 0, out), 0);
    EXPECT_TRUE(SamePoint(out, {0, 5200, 0}));
    const host::ObjectId bare = builder->PartAt(L"RBL-Q02", {0, 0, 0}, {}, 2);
    out = {7, 7, 7};
    EXPECT_EQ(DuctCore_GetConnectPointToward(bare, 0, out), -1);
    EXPECT_TRUE(SamePoint(out, {7, 7, 7}));
}

TEST_F(PartPointQueriesTest, TwoPartLevelsTakeEquipmentAtItsPort)
{
    std::wstring first, second;
    // The fan's port toward the piece lies 150 above the fan's level.
    DuctCore_GetTwoPartLevels(run.fan, run.piece1, first, second);
    EXPECT_EQ(first, L"2650");
    EXPECT_EQ(second, L"2500");
    // Any other pair: both levels as recorded.
    DuctCore_GetTwoPartLevels(run.piece1, run.fan, first, second);
    EXPECT_EQ(first, L"2500");
    EXPECT_EQ(second, L"2500");
    // Two route parts: both levels as recorded, the elbow's port record or not.
    DuctCore_GetTwoPartLevels(run.elbow, run.piece2, first, second);
    EXPECT_EQ(first, L"2500");
}

TEST_F(PartPointQueriesTest, PartsAtAPointLeaveOutListedAndExcludedOnes)
{
    const host::ObjectId atTee =
        duct->Fitting(L"RBL-Q03", {2200.3, 2200, 0}, {{2200, 2200, 0}}, {}, 400, 300, 0);
    const host::ObjectId near =
        duct->Fitting(L"RBL-Q04", {2200, 2200.6, 0}, {{2200, 2200, 0}}, {}, 400, 300, 0);
    const host::ObjectId group = duct->Group(L"RTGR00007", {run.tee, atTee, near, run.piece2});
    host::ObjectIdList ids{run.fan};
    DuctCore_CollectPartsAtPoint(group, {2200, 2200, 0}, ids);
    EXPECT_EQ(ids, (host::ObjectIdList{run.fan, run.tee, atTee}));  // 0.6 away is too far
    DuctCore_CollectPartsAtPoint(group, {2200, 2200, 0}, ids);
    EXPECT_EQ(ids.size(), 3u);  // listed ones are not added again
    host::ObjectIdList fresh;
    const host::ObjectIdList exclude{run.tee};
    DuctCore_CollectPartsAtPoint(group, {2200, 2200, 0}, fresh, &exclude);
    EXPECT_EQ(fresh, (host::ObjectIdList{atTee}));
}

TEST_F(PartPointQueriesTest, EquipmentBeyondASymbol)
{
    // A supply symbol between the branch's free end and a terminal.
    const host::ObjectId symbol = duct->Fitting(
        L"RBL-Q05", {300, 2200, 0}, {{500, 2200, 0}, {300, 2000, 0}}, {}, 400, 300, 2500);
    const host::ObjectId terminal = duct->Equipment(L"KK-AT01", {300, 1900, 0}, {{300, 2000, 0}});
    const host::ObjectId group = duct->Group(L"RTGR00006", {run.branch, symbol, terminal});
    host::ObjectIdList out{run.fan};
    EXPECT_EQ(DuctCore_FindPartBeyond(group, run.branch, {500, 2200, 0}, out), 0);
    EXPECT_EQ(out, (host::ObjectIdList{terminal}));
    EXPECT_EQ(DuctCore_FindPartBeyond(group, run.branch, {2000, 2200, 0}, out), -1);
    EXPECT_TRUE(out.empty());
}

}  // namespace
