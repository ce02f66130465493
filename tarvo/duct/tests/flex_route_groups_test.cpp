// Joining two flexible-duct route groups: the second object's group goes into the first's and is
// deleted; objects of one group, or without one, change nothing.
#include "duct_route_builder.h"
#include "symbol_block_fixture.h"
#include "tarvo/flexduct/core/flex_route_groups.h"
#include "tarvo/flexduct/kduct/flex_route_forms.h"

#include "kxcomn/data/route/route_connection_queries.h"
#include "kxcomn/data/route/route_groups.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

namespace tarvo::testing {
namespace {

using host::Point3d;

// Puts pieces into named groups, joins the groups through one member of each, and reads the
// memberships back. Merging and linking are both given parts rather than groups, so the tests
// often name one member and then look for its neighbour in the result. The database has to be set
// up before the builder, and a part meant to have no group is taken out of its groups before the
// call under test.
class FlexRouteGroupTest : public SymbolBlockTest {
protected:
    // A fatal failure in the base set-up only leaves that function; the wrapper ends this one too,
    // so no builder is made on a database that was not set up.
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(SymbolBlockTest::SetUp());
        builder_.emplace(Db());
    }
    // Each piece lies at its own y, so the pieces share no end points and are related only by
    // their groups.
    host::ObjectId Piece(const std::wstring& name, double y)
    {
        return builder_->Piece(name, {0, y, 0}, {1000, y, 0}, 2);
    }
    // The return code is dropped, so a deleted group and one without members both give an empty
    // list.
    static host::ObjectIdList Members(host::ObjectId group)
    {
        host::ObjectIdList ids;
        (void)RootComn_GetGroupMember(group, ids);
        return ids;
    }
    // Takes the part out of every group it is in.
    static void Ungroup(host::ObjectId part)
    {
        host::ObjectIdList owners;
        (void)RuleComn_getOwnerGroupIDs(part, owners);
        for (const host::ObjectId group : owners)
            ASSERT_EQ(RootComn_DelGroupMember(group, part), 0);
        // Asking again proves the removal: the query returns false for a part that is in no group.
        owners.clear();
        ASSERT_FALSE(RuleComn_getOwnerGroupIDs(part, owners));
    }
    static bool Holds(const host::ObjectIdList& ids, host::ObjectId id)
    {
        return std::find(ids.begin(), ids.end(), id) != ids.end();
    }

    // Optional because it needs the database, which exists only once the base set-up has run.
    std::optional<kxcomn_test::RouteDrawingBuilder> builder_;
};

TEST_F(FlexRouteGroupTest, TheSecondGroupGoesIntoTheFirstAndIsDeleted)
{
    const host::ObjectId a1 = Piece(L"RT-A1", 0);
    const host::ObjectId a2 = Piece(L"RT-A2", 100);
    const host::ObjectId b1 = Piece(L"RT-B1", 200);
    const host::ObjectId b2 = Piece(L"RT-B2", 300);
    const host::ObjectId first = builder_->Group(L"RTGR00101", {a1, a2});
    const host::ObjectId second = builder_->Group(L"RTGR00102", {b1, b2});
    // Neither b1 nor a2 is named here; b1 has to come along as a member of b2's group, giving 2 +
    // 2 = 4 members.
    KDuctCore_MergeRouteGroups(a1, b2);
    const host::ObjectIdList kept = Members(first);
    EXPECT_EQ(kept.size(), 4u);
    EXPECT_TRUE(Holds(kept, b1));
    EXPECT_TRUE(Holds(kept, b2));
    EXPECT_TRUE(Members(second).empty());
    EXPECT_EQ(RuleComn_getGroupID(b1, 2), first);
}

TEST_F(FlexRouteGroupTest, TwoObjectsOfOneGroupChangeNothing)
{
    const host::ObjectId a1 = Piece(L"RT-C1", 0);
    const host::ObjectId a2 = Piece(L"RT-C2", 100);
    const host::ObjectId group = builder_->Group(L"RTGR00103", {a1, a2});
    KDuctCore_MergeRouteGroups(a1, a2);
    // The whole list is compared, so a member added twice or lost by merging a group into itself
    // would show.
    EXPECT_EQ(Members(group), (host::ObjectIdList{a1, a2}));
    KDuctCore_MergeRouteGroups(a2, a1);
    EXPECT_EQ(Members(group), (host::ObjectIdList{a1, a2}));
}

TEST_F(FlexRouteGroupTest, AnObjectWithoutAGroupChangesNothingEitherWay)
{
    const host::ObjectId a1 = Piece(L"RT-E1", 0);
    const host::ObjectId a2 = Piece(L"RT-E2", 100);
    const host::ObjectId loose = Piece(L"RT-E3", 200);
    Ungroup(loose);
    const host::ObjectId group = builder_->Group(L"RTGR00106", {a1, a2});
    KDuctCore_MergeRouteGroups(a1, loose);
    EXPECT_EQ(Members(group), (host::ObjectIdList{a1, a2}));
    // The part without a group is now the first argument, so there is no group to merge into, and
    // a2 must keep its own.
    KDuctCore_MergeRouteGroups(loose, a2);
    EXPECT_EQ(Members(group), (host::ObjectIdList{a1, a2}));
    host::ObjectIdList owners;
    EXPECT_FALSE(RuleComn_getOwnerGroupIDs(loose, owners));
}

TEST_F(FlexRouteGroupTest, LinkingAJoinedPartTakesItAndItsGroupIntoTheRoutesGroup)
{
    const host::ObjectId last = Piece(L"RT-D1", 0);
    const host::ObjectId target = Piece(L"RT-D2", 100);
    const host::ObjectId other = Piece(L"RT-D3", 200);
    const host::ObjectId loose = Piece(L"RT-D4", 300);
    Ungroup(loose);
    const host::ObjectId route = builder_->Group(L"RTGR00104", {last});
    const host::ObjectId targets = builder_->Group(L"RTGR00105", {target, other});
    // Only target is named, yet other must follow, because the whole group of the linked part
    // moves and is left empty.
    KDuctCore_LinkToLastPart(last, target);
    EXPECT_TRUE(Holds(Members(route), target));
    EXPECT_TRUE(Holds(Members(route), other));
    EXPECT_TRUE(Members(targets).empty());
    // Unlike the merge, linking does take in a part that has no group.
    KDuctCore_LinkToLastPart(last, loose);
    EXPECT_TRUE(Holds(Members(route), loose));
}

}  // namespace
}  // namespace tarvo::testing
