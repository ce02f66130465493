// The merge of an entity and the groups that hold it into a target route group.
#include "tarvo/common/routines/route_group_merge.h"

#include "kxcomn/data/route/route_groups.h"
#include "tarvo/app/tests/route_drawing_fixture.h"

#include <gtest/gtest.h>

namespace tarvo::testing {
namespace {

class RouteGroupMergeTest : public RouteDrawingTest {
protected:
    host::ObjectId Part(double x)
    {
        return builder->PartAt(L"RT-001", {x, 0, 0}, {{x, 0, 0}, {x + 100, 0, 0}}, 2);
    }
    static host::ObjectIdList Members(host::ObjectId group)
    {
        host::ObjectIdList ids;
        (void)RootComn_GetGroupMember(group, ids);
        return ids;
    }
};

TEST_F(RouteGroupMergeTest, AnEntityInNoGroupAddsOnlyItself)
{
    const host::ObjectId a = Part(0), b = Part(1000), lone = Part(5000);
    const host::ObjectId target = builder->Group(L"*", {a, b});
    MergeRouteGroups(target, lone);
    EXPECT_EQ(Members(target), (host::ObjectIdList{lone, a, b}));
}

TEST_F(RouteGroupMergeTest, EveryMemberOfTheEntitysGroupsMovesOnce)
{
    const host::ObjectId entity = Part(0), x = Part(1000), y = Part(2000);
    const host::ObjectId z = Part(3000), w = Part(4000), kept = Part(9000);
    const host::ObjectId first = builder->Group(L"*", {entity, x, y});
    const host::ObjectId second = builder->Group(L"*", {entity, z, w});
    const host::ObjectId target = builder->Group(L"*", {kept});
    MergeRouteGroups(target, entity);
    // Found in the order entity, x, y, z, w; each put at the front in turn.
    EXPECT_EQ(Members(target), (host::ObjectIdList{w, z, y, x, entity, kept}));
    EXPECT_TRUE(Members(first).empty());
    EXPECT_TRUE(Members(second).empty());
    std::wstring name;
    EXPECT_EQ(RootComn_GetGroupNameFromGroupOid(first, name), 0)
        << "an emptied group is left to its owner";
}

TEST_F(RouteGroupMergeTest, ATargetHoldingTheEntityKeepsEachIdOnce)
{
    const host::ObjectId entity = Part(0), a = Part(1000), b = Part(2000);
    const host::ObjectId target = builder->Group(L"*", {entity, a});
    const host::ObjectId other = builder->Group(L"*", {entity, b});
    MergeRouteGroups(target, entity);
    // The target's own members stay in place; the other group's member is put at the front.
    EXPECT_EQ(Members(target), (host::ObjectIdList{b, entity, a}));
    EXPECT_TRUE(Members(other).empty());

    MergeRouteGroups(target, entity);
    EXPECT_EQ(Members(target), (host::ObjectIdList{b, entity, a})) << "merged again: unchanged";
}

TEST_F(RouteGroupMergeTest, ANullTargetOrEntityChangesNothing)
{
    const host::ObjectId a = Part(0), b = Part(1000);
    const host::ObjectId group = builder->Group(L"*", {a, b});
    MergeRouteGroups(host::ObjectId(), a);
    MergeRouteGroups(group, host::ObjectId());
    EXPECT_EQ(Members(group), (host::ObjectIdList{a, b}));
}

}  // namespace
}  // namespace tarvo::testing
