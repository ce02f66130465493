// The relabelling of a flexible-duct riser stack in the plan: heights and rise texts from the
// stacked parts, further marks copied from the first, the order of equal heights, and a start
// that is no riser mark.
#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/route/part_groups.h"
#include "kxcomn/data/route/route_groups.h"
#include "linked_documents_fixture.h"
#include "tarvo/flexduct/linked/riser_stack_labels.h"

#include "host/base/text.h"
#include "host/db/entities/block_reference.h"
#include "host/db/open.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace tarvo::testing {
namespace {

// Builds parts whose block names decide their role, then checks how a riser stack is sorted,
// labelled and cut. The rebuild takes a group and a start list holding a mark, gathers the group's
// parts at that mark's point in rising height, and writes level S401 and rise text S304 on the
// marks, copying the first mark when the slopes need more. Name kinds and height sorting are also
// tested on their own. The cut rules are checked as a plan of cover and lower pairs, with no lines
// drawn or cut.
class FlexRiserStackTest : public LinkedDocumentsTest {
protected:
    // The default point puts parts on top of each other, which makes them one stack; passing
    // another point keeps a part out of it.
    host::ObjectId Part(const std::wstring& name, int level, const host::Point3d& at = {500, 500, 0})
    {
        return duct->Fitting(name, at, {at}, {L"角立ﾀﾞｸﾄ", L"VsNo:2"}, 400, 300, level);
    }
    static std::wstring Attr(host::ObjectId id, const wchar_t* item)
    {
        return CAttributeData().GetValueAttID(id, item);
    }
    static host::Point3d At(host::ObjectId id)
    {
        auto reference = host::OpenForRead<host::BlockReference>(id);
        // If the reference cannot be opened, the result is a point no test uses, so a comparison
        // with the stack's point fails instead of passing by accident.
        return reference ? reference->Position() : host::Point3d(-1, -1, -1);
    }
    static bool Member(host::ObjectId group, host::ObjectId id)
    {
        host::ObjectIdList members;
        (void)RootComn_GetGroupMember(group, members);
        return std::find(members.begin(), members.end(), id) != members.end();
    }
};

TEST_F(FlexRiserStackTest, StackKindsByBlockName)
{
    struct Case {
        const wchar_t* name;
        int kind;
    };
    // The letters after the shared start matter: RBSLU and RBSLD are slopes of kinds 2 and 3, but
    // plain RBSL is 0. Likewise RB-01 is kind 4 while RBL-01 is 0, so matching on RB alone would
    // be too wide.
    const Case cases[] = {{L"RBS-01", 1}, {L"RBSLU-01", 2}, {L"RBSLD-01", 3}, {L"RBHP-01", 4},
                          {L"RB-01", 4},  {L"KK-FAN", 5},   {L"RBL-01", 0},   {L"RBSL-01", 0}};
    const BuildLocks locks(*this);
    for (const Case& c : cases) {
        SCOPED_TRACE(host::ToUtf8(c.name));
        EXPECT_EQ(KDuctCore_GetStackKind(Part(c.name, 0)), c.kind);
    }
    EXPECT_EQ(KDuctCore_GetStackKind(host::ObjectId()), 0);
}

TEST_F(FlexRiserStackTest, ASingleSlopeStackGivesTheMarkItsFootAndTheSlopeHeight)
{
    const BuildLocks locks(*this);
    const host::ObjectId mark = Part(L"RBS-P01", 0);
    const host::ObjectId slope = Part(L"RBSLU-P01", 2000);
    // This slope is in the group and lower than the other one, so if the point were not compared
    // it would show up in others.
    const host::ObjectId far = Part(L"RBSLU-P02", 900, {3000, 500, 0});
    const host::ObjectId group = duct->Group(L"RTGR00001", {mark, slope, far});
    host::ObjectIdList start{mark}, marks, others;
    ASSERT_EQ(KDuctCore_RebuildRiserStack(group, start, marks, others), 1);
    // The start list is consumed: the mark moves from it into marks, so a caller cannot reuse
    // start after a successful call.
    EXPECT_TRUE(start.empty());
    EXPECT_EQ(marks, host::ObjectIdList{mark});
    EXPECT_EQ(others, host::ObjectIdList{slope}) << "only the parts at the mark's point";
    EXPECT_EQ(Attr(mark, L"S304"), L"-");
    EXPECT_EQ(Attr(mark, L"S401"), L"2000");
}

TEST_F(FlexRiserStackTest, MissingMarksAreCopiesOfTheFirstInTheGroup)
{
    // Down at 1000, up at 3000, down at 4000: the first mark takes "+" at 1000 and then the
    // rise to 3000; the next down slope needs a second mark.
    const BuildLocks locks(*this);
    const host::ObjectId mark = Part(L"RBS-P01", 0);
    const host::ObjectId down = Part(L"RBSLD-P01", 1000);
    const host::ObjectId up = Part(L"RBSLU-P01", 3000);
    const host::ObjectId downAgain = Part(L"RBSLD-P02", 4000);
    // The members are listed out of height order on purpose, so the order of others below has to
    // come from sorting by level.
    const host::ObjectId group = duct->Group(L"RTGR00001", {downAgain, up, mark, down});
    host::ObjectIdList start{mark}, marks, others;
    ASSERT_EQ(KDuctCore_RebuildRiserStack(group, start, marks, others), 1);
    EXPECT_EQ(others, (host::ObjectIdList{down, up, downAgain}));
    ASSERT_EQ(marks.size(), 2u);
    EXPECT_EQ(marks[0], mark);
    EXPECT_EQ(Attr(mark, L"S401"), L"1000");
    // The 2000 is the rise from the mark's own level of 1000 to the rising slope at 3000.
    EXPECT_EQ(Attr(mark, L"S304"), L"+2000");
    const host::ObjectId copy = marks[1];
    EXPECT_NE(copy, mark);
    EXPECT_EQ(Attr(copy, L"S401"), L"4000");
    // The second down slope is the top of the stack, with no rising slope above 4000 to measure
    // to, so the sign stands without a number.
    EXPECT_EQ(Attr(copy, L"S304"), L"+");
    EXPECT_TRUE(Member(group, copy));
    EXPECT_TRUE(At(copy).DistanceTo({500, 500, 0}) < 1e-9);
    EXPECT_EQ(hostutil::XDataStrings(copy, L"KX_DUCTPARA"),
              hostutil::XDataStrings(mark, L"KX_DUCTPARA"));
}

TEST_F(FlexRiserStackTest, EqualHeightsKeepTheirOrder)
{
    const BuildLocks locks(*this);
    const host::ObjectId a = Part(L"RBSLU-P01", 2000);
    const host::ObjectId b = Part(L"RBSLD-P01", 2000);
    const host::ObjectId low = Part(L"RBSLD-P02", 100);
    host::ObjectIdList sorted{a};
    // The input names a twice and the output list already holds it, yet a comes out once. The
    // second call starts from low, a, b and returns low, b, a, so ties follow the new input and
    // not what the list held before.
    KDuctCore_SortByHeight({a, b, low, a}, sorted);
    EXPECT_EQ(sorted, (host::ObjectIdList{low, a, b}));
    KDuctCore_SortByHeight({b, a, low}, sorted);
    EXPECT_EQ(sorted, (host::ObjectIdList{low, b, a}));
}

TEST_F(FlexRiserStackTest, AStartThatIsNoRiserMarkChangesNothing)
{
    const BuildLocks locks(*this);
    const host::ObjectId slope = Part(L"RBSLU-P01", 2000);
    const host::ObjectId mark = Part(L"RBS-P01", 0);
    const host::ObjectId group = duct->Group(L"RTGR00001", {mark, slope});
    // A slope is a valid part of the group but not a mark, and a null id is no part at all; both
    // must return 0 before any level is written.
    for (host::ObjectId first : {slope, host::ObjectId()}) {
        host::ObjectIdList start{first}, marks, others;
        EXPECT_EQ(KDuctCore_RebuildRiserStack(group, start, marks, others), 0);
        EXPECT_TRUE(marks.empty());
        EXPECT_TRUE(others.empty());
        EXPECT_EQ(Attr(mark, L"S401"), L"0");
    }
}

// Which parts are cut under which where a riser mark stands on a slope or standpipe symbol:
// route entries by name, cuts as (cover, lower) positions in the route.
TEST_F(FlexRiserStackTest, RiserSymbolCutsByRouteShape)
{
    struct Case {
        const char* what;
        int flag;
        int index;
        std::vector<const wchar_t*> route;
        std::vector<std::pair<int, int>> cuts;
    };
    const wchar_t* mark = L"RBS-P01";
    const wchar_t* up = L"RBSLU-P01";
    const wchar_t* down = L"RBSLD-P01";
    const wchar_t* standpipe = L"RBST-P01";
    const wchar_t* otherSymbol = L"RBSX-P01";
    const wchar_t* piece = L"RT-P01";
    const wchar_t* hopper = L"RBH-P01";
    // With flag 0 the mark must be first: index 3 reaches symbol and neighbour, 2 the symbol
    // alone, 1 nothing. With flag 1 the last two entries before the index are tried, so index 5
    // finds the mark at 3, the standpipe at 4 and the neighbour at 2. A hopper at 4 moves the
    // search back to the mark at 1 and the symbol at 2, and the neighbour is then the piece after
    // the symbol, at 3.
    const Case cases[] = {
        {"start, mark on a down slope", 0, 3, {mark, down, piece}, {{0, 1}, {0, 2}}},
        {"start, too short for the neighbour", 0, 2, {mark, down, piece}, {{0, 1}}},
        {"start, a rising slope covers the mark", 0, 3, {mark, up, piece}, {{1, 0}}},
        {"start, standpipe", 0, 3, {mark, standpipe, piece}, {{0, 1}, {0, 2}}},
        {"start, another symbol", 0, 3, {mark, otherSymbol, piece}, {}},
        {"start, index below two", 0, 1, {mark, down, piece}, {}},
        {"start, no mark first", 0, 3, {piece, mark, down}, {}},
        {"back, mark and symbol before the index", 1, 3, {piece, mark, down}, {{1, 2}, {1, 0}}},
        {"back, no neighbour before the mark", 1, 2, {mark, down, piece}, {{0, 1}}},
        {"back, over a hopper", 1, 5, {piece, mark, down, piece, hopper}, {{1, 2}, {1, 3}}},
        {"back, over a hopper, rising", 1, 5, {piece, mark, up, piece, hopper}, {{2, 1}}},
        {"back, no hopper: the nearer pair", 1, 5, {piece, mark, down, mark, standpipe},
         {{3, 4}, {3, 2}}},
        {"back, index past the route", 1, 6, {piece, mark, down}, {}},
    };
    const BuildLocks locks(*this);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        host::ObjectIdList route;
        // The parts stand 100 apart, so the expected cuts follow from names and order in the
        // route, not from a shared point.
        for (std::size_t i = 0; i < c.route.size(); ++i)
            route.push_back(Part(c.route[i], 0, {500.0 + 100.0 * static_cast<double>(i), 500, 0}));
        std::vector<std::pair<int, int>> got;
        for (const duct::RiserSymbolCut& cut : duct::RiserSymbolCuts(c.flag, c.index, route)) {
            const auto position = [&](host::ObjectId id) {
                // An id outside the route gives the route's size, which matches no expected
                // position and fails the comparison.
                return static_cast<int>(std::find(route.begin(), route.end(), id) - route.begin());
            };
            got.emplace_back(position(cut.cover), position(cut.lower));
        }
        EXPECT_EQ(got, c.cuts);
    }
}

}  // namespace
}  // namespace tarvo::testing
