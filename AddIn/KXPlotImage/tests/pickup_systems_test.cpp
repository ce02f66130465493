// The joins, the start test and the system numbering of the pipe and duct pick-up, on segment and
// pit records made here: crossings, pits, rings, T branches, stacked pipes, the writing order of
// branch systems and the system limit.
#include "AddIn/KXPlotImage/app/addin_state.h"
#include "AddIn/KXPlotImage/pickup/joins.h"
#include "AddIn/KXPlotImage/pickup/pickup_geometry.h"
#include "AddIn/KXPlotImage/pickup/pickup_records.h"
#include "AddIn/KXPlotImage/pickup/system_walk.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>

namespace kxplot::test {
namespace {

class PickupSystemsTest : public ::testing::Test {
protected:
    void SetUp() override { ResetProcessState(); }
    void TearDown() override { ResetProcessState(); }

    int Add(int kind, host::Point3d a, host::Point3d b, int size = 50,
            const wchar_t* system = L"給水")
    {
        PickupState& state = Pickup();
        SegmentRecord segment;
        segment.item = static_cast<int>(state.segments.size());
        segment.kind = kind;
        segment.start = a;
        segment.end = b;
        segment.size = size;
        segment.constructionClass = system;
        state.segments.push_back(segment);
        PickupItem item;
        item.size1 = std::to_wstring(size);
        state.items.push_back(item);
        IndexSegmentEnds();
        return segment.item;
    }
    int Pipe(double x1, double y1, double x2, double y2, double z = 2500, int size = 50,
             const wchar_t* system = L"給水")
    {
        return Add(kPipePiece, {x1, y1, z}, {x2, y2, z}, size, system);
    }
    int Riser(double x, double y, double low, double high, int size = 50)
    {
        return Add(kPipeRiser, {x, y, low}, {x, y, high}, size);
    }
    void CirclePit(double x, double y, double radius)
    {
        PitRecord pit;
        pit.origin = {x, y, 0};
        pit.shape = 2;
        pit.radius = radius;
        Pickup().pits.push_back(pit);
    }
    // A system to walk: opened with its first item, as the passes open it.
    int Open(int item, int parent = -1)
    {
        PickupState& state = Pickup();
        state.systems.push_back({item});
        state.systemParents.push_back(parent);
        state.segments[static_cast<std::size_t>(item)].visited = 1;
        return static_cast<int>(state.systems.size()) - 1;
    }
    const std::vector<int>& System(std::size_t n) { return Pickup().systems[n]; }
};

TEST(PickupGeometryTest, APointIsPlacedAgainstASegment)
{
    struct Case {
        host::Point3d q;
        int position;
    } cases[] = {
        {{0, 0, 0}, 0},     {{20.3, 0.2, 0}, 0},  // at an end (within 0.5)
        {{10, 1, 0}, 0},                          // |g| = 20: on the 50-wide line
        {{10, 3, 0}, -1},                         // g = 60: left
        {{10, -3, 0}, 1},                         // right
        {{30, 0, 0}, 3},    {{-5, 0, 0}, 2},      // in line beyond P2, beyond P1
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.q.x << "," << c.q.y);
        EXPECT_EQ(ClassifyPointAgainstSegment({0, 0, 0}, {20, 0, 0}, c.q), c.position);
    }
    EXPECT_TRUE(OnSegment({5, 0.3, 0}, {0, 0, 0}, {10, 0, 0}));
    EXPECT_FALSE(OnSegment({5, 3, 0}, {0, 0, 0}, {10, 0, 0}));
    EXPECT_TRUE(CollinearTouch({0, 0, 0}, {10, 0, 0}, {20, 0, 0}, {10.2, 0, 0}));
    EXPECT_FALSE(CollinearTouch({0, 0, 0}, {10, 0, 0}, {10, 0, 0}, {10, 10, 0}));
    EXPECT_FALSE(CollinearTouch({0, 0, 0}, {10, 0, 0}, {20, 0, 0}, {30, 0, 0}));
    EXPECT_EQ(ParallelContinuation({0, 0, 0}, {10, 0, 0}, {10, 0, 0}, {20, 0, 0}), 1);
    EXPECT_EQ(ParallelContinuation({0, 0, 0}, {10, 0, 0}, {0, 0, 0}, {5, 0, 0}), 0)
        << "both leave the shared end the same way";
    EXPECT_EQ(ParallelContinuation({0, 0, 0}, {10, 0, 0}, {0, 5, 0}, {10, 5, 0}), 1);
    EXPECT_EQ(ParallelContinuation({0, 0, 0}, {10, 0, 0}, {10, 0, 0}, {10, 10, 0}), 0);
}

TEST_F(PickupSystemsTest, APlanCrossingAtTwoHeightsIsJoinedButDoesNotCountForTheStart)
{
    const int low = Pipe(0, 0, 1000, 0, 2500);
    Pipe(1000, 0, 1000, 1000, 3500);  // meets low's end in plan, 1000 higher
    std::vector<JoinedItem> list;
    ASSERT_EQ(FindJoinedItems(low, 1, list), 1);
    EXPECT_EQ(list[0].index, 1);
    EXPECT_EQ(list[0].startMet, 1);
    EXPECT_EQ(list[0].atPit, 0);
    // The crossing does not join low at its height: low is free at both ends, a start.
    EXPECT_EQ(IsSystemStart(low), 1);
    EXPECT_EQ(FindJoinedItems(low, 2, list), -1);
    EXPECT_EQ(FindJoinedItems(7, 0, list), -1);
}

TEST_F(PickupSystemsTest, AnEndOnARoundPitMovesToItsCentreAndMeetsThePipesThere)
{
    CirclePit(1000, 0, 300);
    const int in = Pipe(0, 0, 700, 0);             // ends on the circle
    const int out = Pipe(1000, 0, 1000, 2000);     // leaves from the centre
    const int rim = Pipe(1000, -300, 1000, -2000);  // starts on the circle, away from the centre
    std::vector<JoinedItem> list;
    ASSERT_EQ(FindJoinedItems(in, 1, list), 2);
    EXPECT_DOUBLE_EQ(Pickup().segments[static_cast<std::size_t>(in)].end.x, 1000.0);
    EXPECT_DOUBLE_EQ(Pickup().segments[static_cast<std::size_t>(in)].end.y, 0.0);
    EXPECT_EQ(list[0].index, out);
    EXPECT_EQ(list[0].atPit, 1);
    // The circle is compared with the radius, as when the pit was found: the end on it is listed
    // and set to the centre.
    EXPECT_EQ(list[1].index, rim);
    EXPECT_EQ(list[1].startMet, 1);
    EXPECT_DOUBLE_EQ(list[1].segment.start.y, 0.0);
}

TEST_F(PickupSystemsTest, AnEndOnAnOutlinePitMeetsThePipesOnItsOtherSides)
{
    PitRecord pit;
    pit.origin = {1000, 0, 0};
    pit.shape = 1;
    // A 600 square about the origin, as four lines.
    pit.outlinePoints = {{700, -300, 0},  {700, 300, 0},  {700, 300, 0},  {1300, 300, 0},
                         {1300, 300, 0},  {1300, -300, 0}, {1300, -300, 0}, {700, -300, 0}};
    Pickup().pits.push_back(pit);
    const int in = Pipe(0, 0, 700, 0);          // ends on the west side
    const int out = Pipe(1300, 100, 3000, 100);  // starts on the east side
    const int away = Pipe(5000, 0, 6000, 0);
    std::vector<JoinedItem> list;
    ASSERT_EQ(FindJoinedItems(in, 1, list), 1);
    EXPECT_EQ(list[0].index, out);
    EXPECT_EQ(list[0].atPit, 1);
    EXPECT_DOUBLE_EQ(list[0].segment.start.x, 1000.0) << "the listed end is set to the origin";
    EXPECT_DOUBLE_EQ(Pickup().segments[static_cast<std::size_t>(in)].end.x, 1000.0);
    EXPECT_EQ(FindJoinedItems(away, 0, list), 0);
    // Joined through the pit, the west pipe's far end alone is free: both pipes form one run.
    ASSERT_EQ(BuildPickupSystems(), 0);
    EXPECT_EQ(Pickup().outputOrder.front(), (std::vector<int>{in, out}));
}

TEST_F(PickupSystemsTest, ARingHasNoStartAfter999StepsAndIsStillPickedUp)
{
    const int first = Pipe(0, 0, 1000, 0);
    Pipe(1000, 0, 1000, 1000);
    Pipe(1000, 1000, 0, 1000);
    Pipe(0, 1000, 0, 0);
    // A riser standing on the ring follows it round and round.
    const int riser = Riser(0, 0, 2500, 5000);
    EXPECT_EQ(IsSystemStart(riser), 0);
    EXPECT_EQ(IsSystemStart(first), 0) << "joined at both ends";
    ASSERT_EQ(BuildPickupSystems(), 0);
    ASSERT_EQ(Pickup().outputOrder.size(), 1u);
    EXPECT_EQ(Pickup().outputOrder[0].size(), 5u) << "a later pass starts from the first piece";
    EXPECT_EQ(Pickup().outputOrder[0].front(), first);
}

TEST_F(PickupSystemsTest, ALonePieceIsOneSystemOfOneItem)
{
    const int lone = Pipe(0, 0, 1000, 0);
    const int system = Open(lone);
    EXPECT_EQ(WalkRouteSystem(system, lone, -1), 0);
    EXPECT_EQ(System(0), std::vector<int>{lone});
    EXPECT_EQ(Pickup().segments[0].visited, 1);
    EXPECT_EQ(WalkRouteSystem(system, 5, -1), -1) << "an item outside the table";
}

TEST_F(PickupSystemsTest, AtATABranchOfTheSameSystemNameIsAChildAndAnotherNameWaits)
{
    for (const wchar_t* branchName : {L"給水", L"排水"}) {
        SCOPED_TRACE(testing::Message() << (branchName[0] == L'給' ? "same" : "other"));
        ResetProcessState();
        const int a = Pipe(0, 0, 1000, 0);
        const int run = Pipe(1000, 0, 2000, 0);
        const int branch = Pipe(1000, 0, 1000, 1000, 2500, 50, branchName);
        const int system = Open(a);
        ASSERT_EQ(WalkRouteSystem(system, a, -1), 0);
        EXPECT_EQ(System(0), (std::vector<int>{a, run}));
        if (branchName[0] == L'給') {
            ASSERT_EQ(Pickup().systems.size(), 2u);
            EXPECT_EQ(System(1), std::vector<int>{branch});
            EXPECT_EQ(Pickup().systemParents[1], 0);
        } else {
            EXPECT_EQ(Pickup().systems.size(), 1u);
            EXPECT_EQ(Pickup().segments[static_cast<std::size_t>(branch)].visited, 0)
                << "left for a later start";
        }
    }
}

TEST_F(PickupSystemsTest, OfStackedCollinearPipesTheOneAtTheCurrentHeightContinues)
{
    const int a = Pipe(0, 0, 1000, 0, 2500);
    const int high = Pipe(1000, 0, 2000, 0, 3000);
    const int level = Pipe(1000, 0, 2000, 0, 2500);
    const int system = Open(a);
    ASSERT_EQ(WalkRouteSystem(system, a, -1), 0);
    EXPECT_EQ(System(0), (std::vector<int>{a, level}));
    ASSERT_EQ(Pickup().systems.size(), 2u);
    EXPECT_EQ(System(1), std::vector<int>{high});
    EXPECT_EQ(Pickup().systemParents[1], 0);
}

TEST_F(PickupSystemsTest, BranchSystemsAreWrittenLatestFirstAndDepthFirst)
{
    PickupState& state = Pickup();
    state.systems = {{0}, {1}, {2}, {3}};
    state.systemParents = {-1, 0, 0, 1};
    state.outputOrder = {state.systems[0]};
    EXPECT_EQ(AppendChildSystems(0, 3), 0);
    EXPECT_EQ(state.outputOrder,
              (std::vector<std::vector<int>>{{0}, {2}, {1}, {3}}));
    EXPECT_EQ(AppendChildSystems(-1, 3), -1);
}

TEST_F(PickupSystemsTest, The3001stSystemIsRefusedBeforeTheTableEnds)
{
    // 2999 systems are there; the walk's first branch is the 3000th, its second would be the 3001st.
    PickupState& state = Pickup();
    state.systems.assign(kMaxPickupSystems - 1, std::vector<int>{});
    state.systemParents.assign(kMaxPickupSystems - 1, -1);
    const int a = Pipe(0, 0, 1000, 0);
    Pipe(1000, 0, 2000, 0);
    Pipe(1000, 0, 1000, 1000);  // a branch: the 3000th system
    Pipe(2000, 0, 3000, 0);
    Pipe(2000, 0, 2000, 1000);  // another: would be the 3001st
    state.systems[0] = {a};
    state.segments[0].visited = 1;
    EXPECT_EQ(WalkRouteSystem(0, a, -1), kSystemLimitExceeded);
    EXPECT_EQ(state.systems.size(), kMaxPickupSystems) << "nothing past the table";
    EXPECT_TRUE(state.systemLimitHit);
}

TEST_F(PickupSystemsTest, ThreeThousandSystemsStopThePassesWithNothingToWrite)
{
    // 3000 lone pieces: the 3000th system ends the passes, as the table would be full.
    PickupState& state = Pickup();
    for (int i = 0; i < static_cast<int>(kMaxPickupSystems); ++i) {
        SegmentRecord segment;
        segment.item = i;
        segment.kind = kPipePiece;
        segment.start = {0.0, i * 10.0, 2500};
        segment.end = {5.0, i * 10.0, 2500};
        state.segments.push_back(segment);
    }
    IndexSegmentEnds();
    EXPECT_EQ(BuildPickupSystems(), kSystemLimitExceeded);
    EXPECT_EQ(state.systems.size(), kMaxPickupSystems);
    // One piece fewer fits.
    state.segments.pop_back();
    IndexSegmentEnds();
    EXPECT_EQ(BuildPickupSystems(), 0);
    EXPECT_EQ(state.outputOrder.size(), kMaxPickupSystems - 1);
}

TEST_F(PickupSystemsTest, StartsAreTakenLargerFirstAndARiserBeforeAPieceOfItsSize)
{
    const int small = Pipe(0, 5000, 1000, 5000, 2500, 50);
    const int large = Pipe(0, 0, 1000, 0, 2500, 100);
    const int riser = Riser(5000, 0, 0, 3000, 100);
    ASSERT_EQ(BuildPickupSystems(), 0);
    ASSERT_EQ(Pickup().outputOrder.size(), 3u);
    EXPECT_EQ(Pickup().outputOrder[0], std::vector<int>{riser});
    EXPECT_EQ(Pickup().outputOrder[1], std::vector<int>{large});
    EXPECT_EQ(Pickup().outputOrder[2], std::vector<int>{small});
}

TEST_F(PickupSystemsTest, ARiserJoinsThePieceAtItsTopAndTheRunGoesOn)
{
    const int riser = Riser(0, 0, 0, 2500);
    const int piece = Pipe(0, 0, 1000, 0, 2500);
    const int next = Pipe(1000, 0, 2000, 0, 2500);
    EXPECT_EQ(IsSystemStart(riser), 1);
    ASSERT_EQ(BuildPickupSystems(), 0);
    ASSERT_EQ(Pickup().outputOrder.size(), 1u);
    EXPECT_EQ(Pickup().outputOrder[0], (std::vector<int>{riser, piece, next}));
}

// The free-end test asks AnyJoinedItem whether one item at an end joins: on crossings at two
// heights, risers, a visited pipe, an end on a pit and copies stacked on the same points, it
// answers for every end and question what a look through FindJoinedItems' whole list answers,
// and moves an end onto a pit as that does.
TEST_F(PickupSystemsTest, AnyJoinedItemAnswersAsTheWholeListOfJoinedItems)
{
    const auto build = [this] {
        ResetProcessState();
        for (int copy = 0; copy < 3; ++copy) {
            Pipe(0, 0, 1000, 0);
            Pipe(1000, 0, 2000, 0, 3000);
            Riser(1000, 0, 2500, 3000);
            Pipe(1000, 0, 1000, 1000);
        }
        Pipe(2000, 0, 3000, 0, 3000);
        Pickup().segments.back().visited = 1;
        CirclePit(5000, 0, 300);
        Pipe(3000, 500, 4700, 0);  // ends on the pit's circle
        Pipe(5000, 0, 5000, 2000);
        Pipe(8000, 0, 9000, 0);  // alone
        Add(kPipePointItem, {9000, 0, 2500}, {9000, 0, 2500});
    };
    struct Question {
        const char* what;
        std::function<bool(const JoinedItem&)> counts;
    };
    const Question questions[] = {
        {"any item", [](const JoinedItem&) { return true; }},
        {"none", [](const JoinedItem&) { return false; }},
        {"at the height 3000",
         [](const JoinedItem& item) { return std::fabs(item.segment.start.z - 3000) < 0.5; }},
        {"a riser", [](const JoinedItem& item) { return item.segment.kind == kPipeRiser; }},
        {"through a pit", [](const JoinedItem& item) { return item.atPit != 0; }},
        {"not a point", [](const JoinedItem& item) { return item.segment.kind != kPipePointItem; }},
    };
    build();
    const int count = static_cast<int>(Pickup().segments.size());
    for (const Question& q : questions)
        for (int a = -1; a <= count; ++a)
            for (int end = 0; end < 3; ++end) {
                SCOPED_TRACE(testing::Message() << q.what << ", segment " << a << " end " << end);
                build();
                std::vector<JoinedItem> list;
                const bool whole = FindJoinedItems(a, end, list) > 0 &&
                                   std::any_of(list.begin(), list.end(), q.counts);
                const std::vector<SegmentRecord> after = Pickup().segments;
                build();
                EXPECT_EQ(AnyJoinedItem(a, end, q.counts), whole);
                ASSERT_EQ(Pickup().segments.size(), after.size());
                for (std::size_t i = 0; i < after.size(); ++i) {
                    const SegmentRecord& now = Pickup().segments[i];
                    EXPECT_EQ(now.start.x, after[i].start.x);
                    EXPECT_EQ(now.start.y, after[i].start.y);
                    EXPECT_EQ(now.end.x, after[i].end.x);
                    EXPECT_EQ(now.end.y, after[i].end.y);
                }
            }
}

}  // namespace
}  // namespace kxplot::test
