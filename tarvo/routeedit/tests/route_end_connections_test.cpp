// The end connections of a route part: refusals for missing, erased, ungrouped and one-point
// parts, the symbols at both ends, and the branch collection beyond them (not available until
// the route-edit engine registers it).
#include "tarvo/routeedit/rework/route_end_connections.h"

#include "tarvo/app/tests/route_drawing_fixture.h"
#include "tarvo/routeedit/rework/route_branch_collection.h"

#include "host/db/database.h"
#include "host/db/entity.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The collector is registered as a plain function pointer, so the fake cannot capture anything and
// takes its answer from these globals. A test fills them before the call.
host::ObjectIdList gBranchFirst;
host::ObjectIdList gBranchSecond;

// Ignores the ids it is asked about and reports success with the prepared lists.
int FakeEngineBranch(int& outFlag, host::ObjectId, host::ObjectId, host::ObjectId,
                     host::ObjectIdList& first, host::ObjectIdList& second)
{
    outFlag = 1;
    first = gBranchFirst;
    second = gBranchSecond;
    return 0;
}

class RouteEndConnectionsTest : public tarvo::testing::RouteDrawingTest {
protected:
    // The run goes from (-300,0) to the elbow at the origin, then up through the picked piece from
    // y = 100 to 500 and the next one to 900. So the picked piece has the elbow at one end and a
    // plain piece at the other.
    void SetUp() override
    {
        RouteDrawingTest::SetUp();
        before = builder->Piece(L"RT-1", {-300, 0, 0}, {0, 0, 0}, 2, {{L"S401", L"1000"}});
        elbow = builder->PartAt(L"RBL-2", {0, 0, 0}, {{0, 0, 0}, {0, 100, 0}}, 2,
                                {{L"S401", L"1000"}});
        picked = builder->Piece(L"RT-3", {0, 100, 0}, {0, 500, 0}, 2, {{L"S401", L"1000"}});
        beyond = builder->Piece(L"RT-4", {0, 500, 0}, {0, 900, 0}, 2, {{L"S401", L"1000"}});
        (void)builder->Group(L"RTGR00001", {before, elbow, picked, beyond});
    }
    void TearDown() override
    {
        // The registration is global; dropping it lets the next test start without a collector.
        RegisterRouteBranchCollector(nullptr);
        RouteDrawingTest::TearDown();
    }
    host::ObjectId before, elbow, picked, beyond;
    // Both lists start with a null id, so finding them empty after a refusal proves that the call
    // cleared them.
    host::ObjectIdList main{host::ObjectId{}}, sub{host::ObjectId{}};
};

TEST_F(RouteEndConnectionsTest, PartsItCannotTreatAreRefusedWithTheirCodes)
{
    EXPECT_EQ(RouteEdit_CollectEndConnections(2, host::ObjectId{}, main, sub), -6);
    EXPECT_TRUE(main.empty());
    EXPECT_TRUE(sub.empty());
    EXPECT_EQ(RouteEdit_CollectEndConnections(7, picked, main, sub), -8)
        << "no route group of another kind";
    // The part gets a group of its own so that its single point, not a missing group, causes the
    // refusal.
    const host::ObjectId onePoint = builder->PartAt(L"RBE-6", {3000, 0, 0}, {{3000, 0, 0}}, 2,
                                                    {{L"S401", L"1000"}});
    (void)builder->Group(L"RTGR00002", {onePoint});
    EXPECT_EQ(RouteEdit_CollectEndConnections(2, onePoint, main, sub), -9);
    ASSERT_EQ(host::OpenForWrite<host::Entity>(beyond)->Erase(), host::Status::Ok);
    EXPECT_EQ(RouteEdit_CollectEndConnections(2, beyond, main, sub), -7);
}

TEST_F(RouteEndConnectionsTest, WithoutTheEnginesBranchCollectionASymbolAtAnEndIsAFailure)
{
    EXPECT_EQ(RouteEdit_CollectEndConnections(2, beyond, main, sub), 0)
        << "no symbol at its ends: nothing to collect beyond";
    EXPECT_EQ(main, host::ObjectIdList{beyond});
    EXPECT_TRUE(sub.empty());
    EXPECT_EQ(RouteEdit_CollectEndConnections(2, picked, main, sub),
              kRouteBranchCollectionMissing);
    EXPECT_EQ(main, host::ObjectIdList{picked});
    // The symbol is already listed when the missing collector is noticed, so a failing call still
    // leaves partial results.
    EXPECT_EQ(sub, host::ObjectIdList{elbow});
}

TEST_F(RouteEndConnectionsTest, ThePartsBeyondAnEndSymbolFollowItWithoutThePartAndTheSymbol)
{
    RegisterRouteBranchCollector(&FakeEngineBranch);
    // The fake names the picked part and the elbow again, and the piece before it in both lists.
    // Only that piece may be added, and only once.
    gBranchFirst = {picked, before, elbow};
    gBranchSecond = {before};
    EXPECT_EQ(RouteEdit_CollectEndConnections(2, picked, main, sub), 0);
    EXPECT_EQ(main, host::ObjectIdList{picked});
    EXPECT_EQ(sub, (host::ObjectIdList{elbow, before}));
}

}  // namespace
