// The merge of a route group into the route group of a part.
#include "tarvo/rack/route_group_merge.h"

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

TEST_F(RouteGroupMergeTest, TheMembersMoveToTheFrontOfThePartsGroup)
{
    const host::ObjectId a = Part(0), b = Part(1000), x = Part(5000), y = Part(6000);
    const host::ObjectId target = builder->Group(L"*", {a, b});
    const host::ObjectId moved = builder->Group(L"*", {x, y});
    MergeRouteGroups(moved, b);
    EXPECT_EQ(Members(target), (host::ObjectIdList{y, x, a, b})) << "each put first in turn";
    std::wstring name;
    EXPECT_EQ(RootComn_GetGroupNameFromGroupOid(moved, name), -1) << "the emptied group is gone";

    MergeRouteGroups(target, a);
    EXPECT_EQ(Members(target), (host::ObjectIdList{y, x, a, b})) << "its own group";
    MergeRouteGroups(host::ObjectId(), a);
    EXPECT_EQ(Members(target), (host::ObjectIdList{y, x, a, b}));
}

}  // namespace
}  // namespace tarvo::testing
