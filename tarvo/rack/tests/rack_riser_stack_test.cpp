// The riser stack of a rack route: what stands at the start riser, its order by height, its
// height notes and the 3D queue.
#include "tarvo/rack/rack_riser_stack.h"

#include "kxcomn/data/attribute_data.h"
#include "tarvo/common/change_queue_3d.h"
#include "tarvo/app/tests/route_drawing_fixture.h"

#include <algorithm>

namespace tarvo::rack {
namespace {

// Sets up symbols at chosen points and heights, groups them and runs UpdateRackRiserStack on a
// start list. The call empties that list, fills one list with risers and one with the other
// symbols, rewrites height notes and queues parts for 3D. Attr and Queued read the last two
// effects back, the queue being a global shared with the code under test.
class RackRiserStackTest : public tarvo::testing::RouteDrawingTest {
protected:
    host::ObjectId Symbol(const std::wstring& name, host::Point3d at, const std::wstring& level)
    {
        // The symbol's only mark is its own position, so distance between symbols is distance
        // between marks. S304 starts empty, so a rewritten note can be seen.
        return builder->PartAt(name, at, {at}, 4, {{L"S401", level}, {L"S304", L""}});
    }
    static std::wstring Attr(host::ObjectId id, const wchar_t* name)
    {
        CAttributeData attributes;
        return attributes.GetValueAttID(id, name);
    }
    static bool Queued(host::ObjectId id)
    {
        const KX3DParamList& queue = Queue3D().gbl3DParamList;
        return std::any_of(queue.begin(), queue.end(),
                           [&](const KX3DParam& p) { return p.id == id && p.mode == 2; });
    }
};

TEST_F(RackRiserStackTest, AStartThatIsNoRiserStandGivesItsClassAndChangesNothing)
{
    const host::ObjectId rising = Symbol(L"RBSLU-001", {0, 0, 0}, L"3000");
    const host::ObjectId group = builder->Group(L"*", {rising});
    // The marker is not in the group and only fills the two output lists, to show that this call
    // leaves them as they are.
    const host::ObjectId marker = Symbol(L"RBX-001", {9, 9, 0}, L"0");
    host::ObjectIdList start{rising}, risers{marker}, symbols{marker};
    EXPECT_EQ(UpdateRackRiserStack(group, start, risers, symbols), 2);
    // The start list is used up even though the start is not a riser stand.
    EXPECT_TRUE(start.empty());
    EXPECT_EQ(risers, host::ObjectIdList{marker});
    EXPECT_EQ(symbols, host::ObjectIdList{marker});

    start = {host::ObjectId()};
    EXPECT_EQ(UpdateRackRiserStack(group, start, risers, symbols), 0) << "a null start";
    EXPECT_EQ(risers, host::ObjectIdList{marker});
}

TEST_F(RackRiserStackTest, ALoneRiserDoesNothing)
{
    const host::ObjectId riser = Symbol(L"RBS-001", {0, 0, 0}, L"2500");
    const host::ObjectId group = builder->Group(L"*", {riser});
    host::ObjectIdList start{riser}, risers, symbols;
    // The result is 1 because the start is a riser stand, even though there is nothing to stack
    // with it.
    EXPECT_EQ(UpdateRackRiserStack(group, start, risers, symbols), 1);
    EXPECT_TRUE(risers.empty());
    EXPECT_TRUE(symbols.empty());
    EXPECT_EQ(Attr(riser, L"S304"), L"") << "no note rewritten";
}

TEST_F(RackRiserStackTest, StandsCloserThanATenthStackInHeightOrder)
{
    const host::ObjectId riser = Symbol(L"RBS-001", {1000, 0, 0}, L"2500");
    // 0.05 from the start riser, within the limit, and lower than it, so it has to come first in
    // the list although it is not the start.
    const host::ObjectId near = Symbol(L"RBS-002", {1000.05, 0, 0}, L"2000");
    const host::ObjectId apart = Symbol(L"RBS-003", {1000.1, 0, 0}, L"1000");
    const host::ObjectId first3000 = Symbol(L"RBSLU-001", {1000, 0, 0}, L"3000");
    const host::ObjectId second3000 = Symbol(L"RBSLD-001", {1000, 0, 0}, L"3000");
    const host::ObjectId low = Symbol(L"RBSLU-002", {1000, 0, 0}, L"2800");
    // This symbol has the lowest level of all but stands 4000 away, so position is tested before
    // height counts.
    const host::ObjectId elsewhere = Symbol(L"RBSLU-003", {5000, 0, 0}, L"100");
    // The group holds the symbols as 3000, 3000, 2800, so the expected 2800, 3000, 3000 needs a
    // sort, and one that keeps the two equal heights in their group order.
    const host::ObjectId group =
        builder->Group(L"*", {first3000, riser, near, apart, second3000, low, elsewhere});
    Queue3D().gbl3DSuspend = 1;  // the queue stays to be read

    host::ObjectIdList start{riser}, risers, symbols;
    ASSERT_EQ(UpdateRackRiserStack(group, start, risers, symbols), 1);
    EXPECT_TRUE(start.empty());
    EXPECT_EQ(symbols, (host::ObjectIdList{low, first3000, second3000}))
        << "ascending S401, equal heights in group order";
    // Guards the two index reads below.
    ASSERT_GE(risers.size(), 2u);
    EXPECT_EQ(risers[0], near) << "2000 below 2500";
    EXPECT_EQ(risers[1], riser);
    EXPECT_EQ(std::find(risers.begin(), risers.end(), apart), risers.end()) << "0.1 apart";
    EXPECT_NE(Attr(riser, L"S304"), L"") << "the stack's height notes are rewritten";
    // Every part of the stack is queued, the start riser included, while the two parts standing
    // too far off are not.
    for (const host::ObjectId id : {near, riser, low, first3000, second3000})
        EXPECT_TRUE(Queued(id));
    EXPECT_FALSE(Queued(apart));
    EXPECT_FALSE(Queued(elsewhere));
}

}  // namespace
}  // namespace tarvo::rack
