// The stretch walk on routes given as tables (joined pieces in order, class, level), so each
// network's answer is known by hand: straight runs, adjacent ends, branches, the class rules and
// loops.
#include "AddIn/KX_SWTool/range/range_walk.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

namespace {

using kxswtool::RouteAnswers;
using kxswtool::WalkStretch;

host::ObjectId P(int n)
{
    return host::ObjectId::Make(999, static_cast<std::uint32_t>(n));
}

struct Route {
    std::map<int, std::vector<int>> joined;  // in the main plug-in's order
    std::map<int, int> classes;              // 3 when not given
    std::map<int, std::wstring> levels;

    void Join(int a, int b)
    {
        joined[a].push_back(b);
        joined[b].push_back(a);
    }
    RouteAnswers Answers() const
    {
        RouteAnswers answers;
        answers.joined = [this](host::ObjectId id) {
            host::ObjectIdList ids;
            if (auto it = joined.find(static_cast<int>(id.Slot())); it != joined.end())
                for (int n : it->second)
                    ids.push_back(P(n));
            return ids;
        };
        answers.pieceClass = [this](host::ObjectId id) {
            auto it = classes.find(static_cast<int>(id.Slot()));
            return it == classes.end() ? 3 : it->second;
        };
        answers.level = [this](host::ObjectId id) {
            auto it = levels.find(static_cast<int>(id.Slot()));
            return it == levels.end() ? std::wstring() : it->second;
        };
        return answers;
    }
};

std::vector<int> Walk(const Route& route, int start, int end)
{
    std::vector<int> slots;
    for (host::ObjectId id : WalkStretch(P(start), P(end), route.Answers()))
        slots.push_back(static_cast<int>(id.Slot()));
    std::sort(slots.begin(), slots.end());
    return slots;
}

// 1-2-3-4-5 in a line.
Route Straight()
{
    Route route;
    for (int n = 1; n < 5; ++n)
        route.Join(n, n + 1);
    return route;
}

TEST(RangeWalk, StraightRunsGiveEveryPieceBetweenTheEnds)
{
    const Route route = Straight();
    EXPECT_EQ(Walk(route, 1, 5), (std::vector<int>{1, 2, 3, 4, 5}));
    EXPECT_EQ(Walk(route, 4, 2), (std::vector<int>{2, 3, 4}));
    EXPECT_EQ(Walk(route, 2, 3), (std::vector<int>{2, 3})) << "adjacent pieces: both";
    EXPECT_TRUE(Walk(route, 3, 3).empty()) << "the same start and end find no stretch";
    EXPECT_TRUE(Walk(route, 1, 9).empty()) << "an end off the route";
}

TEST(RangeWalk, ABranchTakesTheFirstArmThatReachesTheEnd)
{
    // 1-2, 2 branches to 3-4 (dead end) and to 5-6; 2 lists 3 first.
    Route route;
    route.Join(1, 2);
    route.Join(2, 3);
    route.Join(3, 4);
    route.Join(2, 5);
    route.Join(5, 6);
    EXPECT_EQ(Walk(route, 1, 6), (std::vector<int>{1, 2, 5, 6}));
    EXPECT_EQ(Walk(route, 1, 4), (std::vector<int>{1, 2, 3, 4}));

    // Two arms that both reach the end (2-3-7 and 2-5-7): the one listed first wins.
    Route both;
    both.Join(1, 2);
    both.joined[2] = {5, 3, 1};
    both.joined[3] = {2, 7};
    both.joined[5] = {2, 7};
    both.joined[7] = {3, 5};
    EXPECT_EQ(Walk(both, 1, 7), (std::vector<int>{1, 2, 5, 7}));
}

TEST(RangeWalk, ClassOneStaysOnItsLevel)
{
    // 1 (class 1, 2500) joins 2 (2700) and 3 (2500); 2 and 3 both lead on to 4.
    Route route;
    route.joined[1] = {2, 3};
    route.joined[2] = {1, 4};
    route.joined[3] = {1, 4};
    route.joined[4] = {2, 3};
    route.classes = {{1, 1}, {2, 1}, {3, 1}, {4, 1}};
    route.levels = {{1, L"2500"}, {2, L"2700"}, {3, L"2500"}, {4, L"2500"}};
    EXPECT_EQ(Walk(route, 1, 4), (std::vector<int>{1, 3, 4}));
    route.levels[3] = L"2700";
    EXPECT_TRUE(Walk(route, 1, 4).empty()) << "every way changes level";
}

TEST(RangeWalk, ClassTwoEntersNoClassTwoAndLaterStaysOnItsLevel)
{
    // 1 (class 2) - 2 (class 2) - 3: the first step may not enter 2.
    Route route = Straight();
    route.classes = {{1, 2}, {2, 2}, {3, 3}};
    EXPECT_TRUE(Walk(route, 1, 3).empty());
    // 1 (class 3) - 2 (class 2) - 3 (class 3, another level): 2 may not step to 3.
    route.classes = {{1, 3}, {2, 2}, {3, 3}};
    route.levels = {{2, L"2500"}, {3, L"3000"}};
    EXPECT_TRUE(Walk(route, 1, 3).empty());
    route.levels[3] = L"2500";
    EXPECT_EQ(Walk(route, 1, 3), (std::vector<int>{1, 2, 3}));
    // The first step from class 2 may change level.
    route.classes = {{1, 2}, {2, 3}};
    route.levels = {{1, L"2500"}, {2, L"3000"}};
    EXPECT_EQ(Walk(route, 1, 3), (std::vector<int>{1, 2, 3}));
}

TEST(RangeWalk, ALoopThroughTwoBranchPointsEndsWithTheLoopFreeAnswer)
{
    // 1-2, 2 and 3 are branch points joined twice (2-4-3 and 2-5-3), 3-6; 7 hangs off 4.
    Route loop;
    loop.Join(1, 2);
    loop.Join(2, 4);
    loop.Join(4, 3);
    loop.Join(2, 5);
    loop.Join(5, 3);
    loop.Join(3, 6);
    loop.Join(4, 7);
    EXPECT_EQ(Walk(loop, 1, 6), (std::vector<int>{1, 2, 3, 4, 6}));
    EXPECT_TRUE(Walk(loop, 1, 9).empty()) << "an unreachable end ends too";
    EXPECT_EQ(Walk(loop, 7, 5), (std::vector<int>{2, 4, 5, 7}));
}

}  // namespace
