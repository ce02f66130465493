// Grouping ungrouped route parts by their connections.
#include "tarvo/duct/core/route_grouping.h"

#include "route_drawing_fixture.h"

#include "host/db/group.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace tarvo::testing {
namespace {

using host::Point3d;

// Each test hands a list of ungrouped parts to KxceComn_GroupRouteParts and then looks only at the
// resulting membership. Pieces normally belong to one group, whereas equipment may belong to
// several, which is why there is one helper for the single group and another for a shared one.
class RouteGroupingTest : public RouteDrawingTest {
protected:
    // Kind 3 is wiring, the default. Other kinds are passed in where a test needs a duct or a pipe
    // under the same part name.
    host::ObjectId Wire(Point3d a, Point3d b, int kind = 3)
    {
        return builder->Piece(L"RT-W", a, b, kind);
    }
    static host::ObjectIdList GroupsOf(host::ObjectId part) { return host::GroupsOf(part); }
    // The one group of the part; null when it has none or more than one.
    static host::ObjectId OnlyGroup(host::ObjectId part)
    {
        const host::ObjectIdList groups = GroupsOf(part);
        return groups.size() == 1 ? groups.front() : host::ObjectId();
    }
    // True when at least one group holds both parts; the other groups of either may differ. A part
    // in no group shares nothing, so the result is then false.
    static bool Shares(host::ObjectId a, host::ObjectId b)
    {
        const host::ObjectIdList ga = GroupsOf(a), gb = GroupsOf(b);
        return std::any_of(ga.begin(), ga.end(), [&](host::ObjectId g) {
            return std::find(gb.begin(), gb.end(), g) != gb.end();
        });
    }
};

// Equipment ends a route. The chain w1 to w3 reaches the panel's connection point at x 300, and w4
// starts at its other point at x 320. The walk does not pass through the panel, so two groups
// arise and the panel is a member of both.
TEST_F(RouteGroupingTest, WiringRoutesToOneEquipmentEachGetAGroupHoldingIt)
{
    const host::ObjectId w1 = Wire({0, 0, 0}, {100, 0, 0});
    const host::ObjectId w2 = Wire({100, 0, 0}, {200, 0, 0});
    const host::ObjectId w3 = Wire({200, 0, 0}, {300, 0, 0});
    const host::ObjectId panel =
        builder->PartAt(L"KK-P", {300, 0, 0}, {{300, 0, 0}, {320, 0, 0}}, 0);
    const host::ObjectId w4 = Wire({320, 0, 0}, {420, 0, 0});
    KxceComn_GroupRouteParts({w1, w2, w3, panel, w4});

    const host::ObjectId first = OnlyGroup(w1);
    ASSERT_FALSE(first.IsNull());
    EXPECT_EQ(OnlyGroup(w2), first);
    EXPECT_EQ(OnlyGroup(w3), first);
    const host::ObjectId second = OnlyGroup(w4);
    ASSERT_FALSE(second.IsNull());
    EXPECT_NE(second, first);
    const host::ObjectIdList panelGroups = GroupsOf(panel);
    EXPECT_EQ(panelGroups.size(), 2u);
    EXPECT_TRUE(Shares(panel, w1));
    EXPECT_TRUE(Shares(panel, w4));
    auto group = host::OpenForRead<host::Group>(first);
    ASSERT_TRUE(group);
    EXPECT_FALSE(group->IsSelectable());
}

// With the panel at the head of the list the outcome must be the same as when the walk reaches it
// from a piece. The panel must not draw both wires into one common group.
TEST_F(RouteGroupingTest, EquipmentListedFirstEndsInEachRoutesGroup)
{
    const host::ObjectId panel =
        builder->PartAt(L"KK-P", {300, 0, 0}, {{300, 0, 0}, {320, 0, 0}}, 0);
    const host::ObjectId w1 = Wire({200, 0, 0}, {300, 0, 0});
    const host::ObjectId w2 = Wire({320, 0, 0}, {420, 0, 0});
    KxceComn_GroupRouteParts({panel, w1, w2});
    EXPECT_TRUE(Shares(panel, w1));
    EXPECT_TRUE(Shares(panel, w2));
    EXPECT_FALSE(Shares(w1, w2));
}

TEST_F(RouteGroupingTest, ConnectionsThatJoinAndThatDoNot)
{
    struct Case {
        const char* what;
        Point3d a1, a2;
        int kindA;
        Point3d b1, b2;
        int kindB;
        bool together;
    };
    // The gaps of 100.05 - 100 = 0.05 and 100.2 - 100 = 0.2 enclose the joining tolerance from
    // both sides. In the last case the gap is 0, so only the differing route kinds keep the two
    // apart.
    const Case cases[] = {
        {"ends 0.05 apart join", {0, 0, 0}, {100, 0, 0}, 3, {100.05, 0, 0}, {200, 0, 0}, 3, true},
        {"ends 0.2 apart do not", {0, 0, 0}, {100, 0, 0}, 3, {100.2, 0, 0}, {200, 0, 0}, 3, false},
        {"a duct and a pipe end to end stay apart", {0, 0, 0}, {100, 0, 0}, 2, {100, 0, 0},
         {200, 0, 0}, 1, false},
    };
    double y = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        y += 1000;
        // Each case is shifted by another 1000 along Y, far beyond the tolerance, so the pieces of
        // earlier cases cannot join in.
        const host::Vector3d up(0, y, 0);
        const host::ObjectId a = Wire(c.a1 + up, c.a2 + up, c.kindA);
        const host::ObjectId b = Wire(c.b1 + up, c.b2 + up, c.kindB);
        KxceComn_GroupRouteParts({a, b});
        // A piece that joins nothing still gets a group, one of its own.
        EXPECT_FALSE(OnlyGroup(a).IsNull());
        EXPECT_FALSE(OnlyGroup(b).IsNull());
        EXPECT_EQ(Shares(a, b), c.together);
    }
}

// The symbol's first mark falls on (100, y), the middle of a duct from x 0 to 200, so the two meet
// away from the duct's ends. Both list orders are tried, because the search then starts once from
// the symbol and once from the piece.
TEST_F(RouteGroupingTest, APartPlacedOnAPieceJoinsItsGroup)
{
    for (const bool symbolFirst : {true, false}) {
        SCOPED_TRACE(symbolFirst ? "symbol listed first" : "piece listed first");
        const double y = symbolFirst ? 0 : 1000;
        kxcomn_test::PartSpec spec;
        spec.name = L"RBTH-01";
        spec.at = {100, y, 0};
        // Marks are relative to the insertion point. The second one lies 50 off the duct and does
        // not touch it.
        spec.connectMarks = {{0, 0, 0}, {0, 50, 0}};
        spec.linkKind = 2;
        const host::ObjectId onLine = builder->Place(spec);
        const host::ObjectId duct = Wire({0, y, 0}, {200, y, 0}, 2);
        KxceComn_GroupRouteParts(symbolFirst ? host::ObjectIdList{onLine, duct}
                                             : host::ObjectIdList{duct, onLine});
        EXPECT_TRUE(Shares(onLine, duct));
        EXPECT_EQ(GroupsOf(duct).size(), 1u);
    }
}

// Longer prefixes win over shorter ones: RBSL1 is 5 although RBS1 is 6, and RBTH1 and RBTD1 are 7
// and 8 although RBT1 is 3. The character after RBL decides as well, since RBL9 gives 2, RBL4
// gives 99 and RBL7 gives -1. Reordering the checks can therefore change the class of a name.
TEST(RoutePartClass, FollowsTheElementName)
{
    struct Case {
        const wchar_t* name;
        int partClass;
    };
    const Case cases[] = {
        {L"KK-01", 0},  {L"RT-01", 1},  {L"RBC1", 4},   {L"RBL-1", 2},  {L"RBL9", 2},
        {L"RBL4", 99},  {L"RBSL1", 5},  {L"RBS1", 6},   {L"RBTH1", 7},  {L"RBTD1", 8},
        {L"RBT1", 3},   {L"RB41", 13},  {L"RB91", 14},  {L"RBX", 99},   {L"RBL7", -1},
        {L"XX", -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(host::ToUtf8(c.name));
        EXPECT_EQ(RoutePartClass(c.name), c.partClass);
    }
}

}  // namespace
}  // namespace tarvo::testing
