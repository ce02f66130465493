// What touches a part: its route group, touching parts at its points or at one point, free
// connection points, and the height filter.
#include "kxcomn/data/route/route_connection_queries.h"

#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/settings.h"
#include "kxcomn/data/tests/route_rules_fixture.h"

#include "host/db/database.h"
#include "host/db/summary_info.h"

#include <algorithm>

namespace kxcomn_test {
namespace {

using kxcomn::kHeightId;
using kxcomn::kLengthId;

class RouteConnectionQueriesTest : public RouteRulesFixture {
protected:
    // gblComn_withConnectHeight is a global that outlives the test which sets it. Clearing it in
    // the destructor, rather than at the end of that test, also covers a test left early by a
    // failed ASSERT.
    ~RouteConnectionQueriesTest() override { gblComn_withConnectHeight = false; }

    static bool Holds(const host::ObjectIdList& ids, host::ObjectId id)
    {
        return std::find(ids.begin(), ids.end(), id) != ids.end();
    }
    // A failed ASSERT here returns only from this helper. The calling test goes on, with its
    // drawing not marked.
    void MarkSectionDrawing()
    {
        host::SummaryInfo info = builder.Db().GetSummaryInfo();
        info.revisionNumber = L"断面図";
        ASSERT_EQ(builder.Db().SetSummaryInfo(info), host::Status::Ok);
    }
};

TEST_F(RouteConnectionQueriesTest, GroupOfAPartOfTheAskedKind)
{
    const host::ObjectId a = builder.Piece(L"RT-A", {0, 0, 0}, {100, 0, 0}, 1);
    const host::ObjectId b = builder.Piece(L"RT-B", {100, 0, 0}, {200, 0, 0}, 1);
    const host::ObjectId group = builder.Group(L"*", {a, b});
    EXPECT_EQ(RuleComn_getGroupID(a, 1), group);

    // Starting with one null id makes the expected size 2: the entry already there plus the one
    // group of the part.
    host::ObjectIdList owners{host::ObjectId()};
    EXPECT_TRUE(RuleComn_getOwnerGroupIDs(a, owners));
    EXPECT_EQ(owners.size(), 2u);  // ids already there are kept
    host::ObjectIdList none;
    EXPECT_FALSE(RuleComn_getOwnerGroupIDs(host::ObjectId(), none));
}

TEST_F(RouteConnectionQueriesTest, TwoGroupsOfThePartsKindAskTheRouteGroups)
{
    const host::ObjectId a = builder.Piece(L"RT-A", {0, 0, 0}, {100, 0, 0}, 1);
    const host::ObjectId duct = builder.Piece(L"RT-D", {0, 50, 0}, {100, 50, 0}, 2);
    // The part lists the duct group first; the pipe route group is the answer.
    const host::ObjectId ducts = builder.Group(L"*", {duct, a});
    // The part a belongs to both groups, so the kind passed in has to decide: kind 1 must pass
    // over the group listed first, and kind 2 must take it.
    const host::ObjectId pipes = builder.Group(L"*", {a});
    host::ObjectIdList owners;
    ASSERT_TRUE(RuleComn_getOwnerGroupIDs(a, owners));
    ASSERT_EQ(owners, (host::ObjectIdList{ducts, pipes}));
    EXPECT_EQ(RuleComn_getGroupID(a, 1), pipes);
    EXPECT_EQ(RuleComn_getGroupID(a, 2), ducts);

    // With this option set, a part that belongs to no group gives a null id.
    sTarvoOptions = L"NotAutoGroup";
    const host::ObjectId loose = builder.PartAt(L"KK-X", {900, 0, 0}, {{900, 0, 0}}, 0);
    EXPECT_TRUE(RuleComn_getGroupID(loose, 1).IsNull());
}

TEST_F(RouteConnectionQueriesTest, GrouplessPartSearchesLinkedModelSpace)
{
    sTarvoOptions = L"NotAutoGroup";
    const host::ObjectId piece = builder.Piece(L"RT-A", {0, 0, 0}, {100, 0, 0}, 3);
    const host::ObjectId left = builder.PartAt(L"KK-L", {0, 0, 0}, {{0, 0, 0}}, 3);
    const host::ObjectId right = builder.PartAt(L"RB-R", {100, 0, 0}, {{100, 0, 0}}, 0);
    builder.PartAt(L"KK-P", {100, 0, 0}, {{100, 0, 0}}, 1);  // another kind

    host::ObjectIdList linked;
    // The three are the piece and the left part of kind 3, and the right part of kind 0. Kind 0 is
    // accepted whatever kind is asked for, while the kind 1 part is left out.
    EXPECT_EQ(RuleComn_getLinkedModelSpaceIDs(linked, 3), 0);
    EXPECT_EQ(linked.size(), 3u);

    host::ObjectIdList out;
    // The asked piece is not in its own result, and KK-P is missing although it touches at
    // (100,0,0), because its kind is 1.
    EXPECT_EQ(RuleComn_getGroupRootIDs(piece, out, 0, 3), 0);
    EXPECT_EQ(out, (host::ObjectIdList{left, right}));
    host::ObjectIdList atRight;
    EXPECT_EQ(RuleComn_getGroupRootIDs(host::Point3d(100, 0, 0), piece, atRight, 0, 3), 0);
    EXPECT_EQ(atRight, host::ObjectIdList{right});

    const host::ObjectId alone = builder.Piece(L"RT-Z", {0, 500, 0}, {50, 500, 0}, 3);
    host::ObjectIdList nothing;
    // A part with neither a group nor a touching part answers -1. The grouped part in the next
    // test, which also touches nothing, answers 1, so callers can tell the two apart.
    EXPECT_EQ(RuleComn_getGroupRootIDs(alone, nothing, 0, 3), -1);
}

TEST_F(RouteConnectionQueriesTest, GroupedPartWithNothingTouching)
{
    const host::ObjectId a = builder.Piece(L"RT-A", {0, 0, 0}, {100, 0, 0}, 1);
    const host::ObjectId far = builder.Piece(L"RT-B", {500, 0, 0}, {600, 0, 0}, 1);
    builder.Group(L"*", {a, far});
    // The list starts with an unrelated id to show that the call empties it even when it finds
    // nothing.
    host::ObjectIdList out{far};
    EXPECT_EQ(RuleComn_getGroupRootIDs(a, out, 0, 1), 1);
    EXPECT_TRUE(out.empty());
}

// The riser starts at 100 and ends at 100 + 300 = 400. The symbol at 400 matches the end, and the
// one at 101 matches the start although it is 1 off. The symbol at 250 lies within the span but at
// neither end, so it is dropped. Another riser is dropped even at the start height, and the
// equipment stays whatever its height.
TEST_F(RouteConnectionQueriesTest, ARiserMatchesByItsStartAndEndHeights)
{
    sTarvoOptions = L"NotAutoGroup";
    PartSpec riser;
    riser.name = L"RBS-R";
    riser.connectMarks = {{0, 0, 0}};
    riser.at = {0, 0, 0};
    riser.linkKind = 1;
    riser.attributes = {{kHeightId, L"100"}, {kLengthId, L"300"}};
    const host::ObjectId p = builder.Place(riser);
    // All parts sit on the riser's own point with kind 1, so only name and height can decide which
    // of them stay.
    auto at = [&](const wchar_t* name, const wchar_t* height) {
        return builder.PartAt(name, {0, 0, 0}, {{0, 0, 0}}, 1, {{kHeightId, height}});
    };
    const host::ObjectId high = at(L"RBL-400", L"400");
    const host::ObjectId near = at(L"RBL-101", L"101");
    const host::ObjectId middle = at(L"RBL-250", L"250");
    const host::ObjectId otherRiser = at(L"RBS-2", L"100");
    const host::ObjectId equipment = at(L"KK-E", L"9999");

    host::ObjectIdList ids{high, near, middle, otherRiser, equipment};
    RuleComn_filterByHeight(p, ids);
    EXPECT_EQ(ids, (host::ObjectIdList{high, near, equipment}));

    // Once the drawing is marked as a section, the height filter removes nothing: middle and
    // otherRiser, both dropped above, now stay.
    MarkSectionDrawing();
    host::ObjectIdList kept{high, middle, otherRiser};
    RuleComn_filterByHeight(p, kept);
    EXPECT_EQ(kept.size(), 3u);
}

TEST_F(RouteConnectionQueriesTest, SymbolsAtAnotherHeightDropOnlyWithTheSwitch)
{
    const host::ObjectId piece =
        builder.Piece(L"RT-A", {0, 0, 0}, {100, 0, 0}, 1, {{kHeightId, L"1000"}});
    const host::ObjectId symbol =
        builder.PartAt(L"RBL-1", {0, 0, 0}, {{0, 0, 0}}, 1, {{kHeightId, L"1200"}});
    PartSpec riser;
    riser.name = L"RBS-R";
    riser.connectMarks = {{0, 0, 0}};
    riser.linkKind = 1;
    riser.attributes = {{kHeightId, L"0"}, {kLengthId, L"990"}};  // ends 10 below
    const host::ObjectId lowRiser = builder.Place(riser);

    // The piece is at 1000. The riser ends at 0 + 990 = 990 and is dropped even without the
    // switch, while the symbol at 1200 stays.
    host::ObjectIdList ids{symbol, lowRiser};
    RuleComn_filterByHeight(piece, ids);
    EXPECT_EQ(ids, host::ObjectIdList{symbol});
    gblComn_withConnectHeight = true;
    // The list has already been filtered once, so this call sees only the symbol. Its height
    // differs by 200, and with the switch on it goes too.
    RuleComn_filterByHeight(piece, ids);
    EXPECT_TRUE(ids.empty());
}

TEST_F(RouteConnectionQueriesTest, FreeEndsOfARouteLine)
{
    const host::ObjectId pump = builder.PartAt(L"KK-P", {0, 0, 0}, {{0, 0, 0}}, 0);
    const host::ObjectId line = builder.Piece(L"RT-A", {0, 0, 0}, {100, 0, 0}, 1);
    const host::ObjectId next = builder.Piece(L"RT-B", {100, 0, 0}, {200, 0, 0}, 1);
    builder.Group(L"*", {pump, line, next});

    host::Point3d free, connected;
    // Both ends are taken, by the pump at 0 and the next line at 100, so the count of free ends is
    // 0. Both points are filled in all the same.
    EXPECT_EQ(RuleComn_isRootParts(line, 0, &free, &connected, 1, nullptr, nullptr, nullptr), 0);
    EXPECT_TRUE(SamePoint(connected, {0, 0, 0}));
    EXPECT_TRUE(SamePoint(free, {100, 0, 0}));

    // The line at the far end is ignored with the prefix "RT": that end counts as free.
    EXPECT_EQ(RuleComn_isRootParts(line, 0, &free, &connected, 1, L"RT", nullptr, nullptr), 1);
    EXPECT_TRUE(SamePoint(connected, {0, 0, 0}));
    EXPECT_TRUE(SamePoint(free, {100, 0, 0}));

    // With "RT" ignored, both ends of this line are free. The reference point then picks which one
    // is reported: (200,0,0) is 10 away and (100,0,0) is 110 away, so the end with index 1 wins.
    host::Point3d ref(210, 0, 0);
    int index = -1;
    EXPECT_EQ(RuleComn_isRootParts(next, 0, &free, nullptr, 1, L"RT", &ref, &index), 2);
    EXPECT_TRUE(SamePoint(free, {200, 0, 0}));
    EXPECT_EQ(index, 1);

    // A null id also answers 0, the same value as a line with both ends taken.
    EXPECT_EQ(
        RuleComn_isRootParts(host::ObjectId(), 0, &free, &connected, 1, nullptr, nullptr, nullptr),
        0);
}

TEST_F(RouteConnectionQueriesTest, TouchingPartsPointByPoint)
{
    const host::ObjectId line = builder.Piece(L"RT-A", {0, 0, 0}, {100, 0, 0}, 1);
    const host::ObjectId both = builder.PartAt(L"KK-W", {50, 0, 0}, {{0, 0, 0}, {100, 0, 0}}, 1);
    host::ObjectIdList out;
    // The part has a mark at each end of the line and is listed once per touched point. The result
    // can therefore hold duplicates, in the order of the points.
    EXPECT_EQ(RuleComn_getConnectedAtEachPoint({both}, line, out, 0, 1), 0);
    EXPECT_EQ(out, (host::ObjectIdList{both, both}));
    EXPECT_EQ(RuleComn_getConnectedAtEachPoint({both}, host::ObjectId(), out, 0, 1), -1);
}

}  // namespace
}  // namespace kxcomn_test
