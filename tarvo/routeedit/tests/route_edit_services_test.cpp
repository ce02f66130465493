// The duct rebuild along a line: a flexible-duct piece goes to the flexible-duct engine once and
// is back in its duct route group afterwards, however the engine left it; another duct piece
// never reaches the engine.
#include "tarvo/routeedit/edit/route_edit_services.h"

#include "kxcomn/data/route/route_connection_queries.h"
#include "kxcomn/data/route/route_groups.h"
#include "tarvo/app/tests/route_drawing_fixture.h"
#include "tarvo/duct/piece/flexible_twins.h"
#include "tarvo/routeedit/route_replace.h"

#include "host/db/entities/line.h"

#include <gtest/gtest.h>

#include <vector>

namespace tarvo::testing {
namespace {

// The pieces the flexible-duct engine was handed; it takes each out of this group, as a rebuild
// that loses the piece's group would.
std::vector<host::ObjectId> g_rebuilt;
host::ObjectId g_leftGroup;

void RebuildLeavingTheGroup(host::ObjectId piece, host::Line*, host::Point3d, host::Point3d, int,
                            double*)
{
    g_rebuilt.push_back(piece);
    if (!g_leftGroup.IsNull())
        (void)RootComn_DelGroupMember(g_leftGroup, piece);
}

class RouteEditServicesTest : public RouteDrawingTest {
protected:
    void SetUp() override
    {
        RouteDrawingTest::SetUp();
        g_rebuilt.clear();
        duct::FlexibleTwins twins;
        twins.replacePieceBlock = &RebuildLeavingTheGroup;
        duct::RegisterFlexibleTwins(twins);
    }
    void TearDown() override
    {
        duct::ResetFlexibleTwins();
        g_leftGroup = {};
        RouteDrawingTest::TearDown();
    }
};

TEST_F(RouteEditServicesTest, AFlexibleDuctPieceIsRebuiltOnceAndRejoinsItsGroup)
{
    const host::ObjectId flexible =
        builder->Piece(L"RT-010", {0, 0, 0}, {1000, 0, 0}, 2, {{L"$P0K", L"1"}});
    const host::ObjectId plain = builder->Piece(L"RT-011", {1000, 0, 0}, {2000, 0, 0}, 2);
    const host::ObjectId group = builder->Group(L"*", {flexible, plain});
    ASSERT_EQ(RuleComn_getGroupID(flexible, 2), group);
    g_leftGroup = group;
    host::Line line({0, 0, 0}, {1200, 0, 0});

    // Called directly and through the duct rebuild, which hands it over: one engine call each.
    for (const bool direct : {true, false}) {
        SCOPED_TRACE(direct);
        host::ObjectId made;
        double length = 0.0;
        const int result = direct ? routeedit::ReplaceDuctBlockAlongLine(
                                        flexible, &line, {0, 0, 0}, {1200, 0, 0}, &made, &length)
                                  : duct_rootReplaceBlock(flexible, &line, {0, 0, 0}, {1200, 0, 0},
                                                          &made, &length);
        EXPECT_EQ(result, 0);
        EXPECT_EQ(made, flexible) << "the piece keeps its id";
        EXPECT_DOUBLE_EQ(length, 1200.0);
        EXPECT_EQ(g_rebuilt, std::vector<host::ObjectId>{flexible});
        int members = 0;
        EXPECT_EQ(RootComn_GetGroupSize(group, members), 0);
        EXPECT_EQ(members, 2) << "back in its duct route group";
        EXPECT_EQ(RuleComn_getGroupID(flexible, 2), group);
        g_rebuilt.clear();
    }
}

TEST_F(RouteEditServicesTest, AnotherDuctPieceNeverReachesTheFlexibleDuctEngine)
{
    const host::ObjectId plain = builder->Piece(L"RT-011", {0, 0, 0}, {1000, 0, 0}, 2);
    host::Line line({0, 0, 0}, {1200, 0, 0});
    (void)routeedit::ReplaceDuctBlockAlongLine(plain, &line, {0, 0, 0}, {1200, 0, 0}, nullptr,
                                               nullptr);
    EXPECT_TRUE(g_rebuilt.empty());

    // No line: nothing is rebuilt.
    const host::ObjectId flexible =
        builder->Piece(L"RT-010", {0, 500, 0}, {1000, 500, 0}, 2, {{L"$P0K", L"1"}});
    EXPECT_EQ(routeedit::ReplaceDuctBlockAlongLine(flexible, nullptr, {0, 0, 0}, {1200, 0, 0},
                                                   nullptr, nullptr),
              -1);
    EXPECT_TRUE(g_rebuilt.empty());
}

}  // namespace
}  // namespace tarvo::testing
