// Tracing a room's outline from wall lines: the four corners of a square room, the same corners
// with a wall split in two, a gap of 1.0 or more that breaks the chain, an insert's lines leaving
// the list together, and the end-point index choosing what a walk of the list would choose.
#include "kxcomn/data/wall_chain.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

namespace kxcomn {
namespace {

using host::Point3d;

WallCandidate Line(double x0, double y0, double x1, double y1)
{
    return {{{Point3d(x0, y0, 0), Point3d(x1, y1, 0)}}};
}

std::vector<Point3d> TraceAndDrop(const Point3d& seed, const std::vector<WallCandidate>& walls)
{
    const auto chain = TraceWallChain(seed, walls);
    return chain ? DropCollinearPoints(*chain) : std::vector<Point3d>{};
}

void ExpectCorners(const std::vector<Point3d>& got, const std::vector<Point3d>& expected)
{
    ASSERT_EQ(got.size(), expected.size());
    for (std::size_t i = 0; i < got.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(got[i].x, expected[i].x, 1e-9);
        EXPECT_NEAR(got[i].y, expected[i].y, 1e-9);
    }
}

TEST(WallChain, FourWallsMeetingEndToEndGiveFourCorners)
{
    // Listed out of order and not all in one direction; the bottom wall is nearest the seed.
    const std::vector<WallCandidate> walls = {
        Line(4000, 3000, 0, 3000), Line(0, 0, 4000, 0), Line(0, 3000, 0, 0),
        Line(4000, 0, 4000, 3000), Line(9000, 9000, 9500, 9000)};
    ExpectCorners(TraceAndDrop({2000, 500, 0}, walls),
                  {{0, 0, 0}, {4000, 0, 0}, {4000, 3000, 0}, {0, 3000, 0}});
}

TEST(WallChain, ASplitWallGivesTheSameFourCornersAndEndsWithinToleranceMeet)
{
    const std::vector<WallCandidate> walls = {
        Line(0, 0, 4000, 0), Line(4000, 0, 4000, 1200), Line(4000.6, 1200.3, 4000, 3000),
        Line(4000, 3000, 0, 3000), Line(0, 3000, 0, 0)};
    const auto corners = TraceAndDrop({2000, 500, 0}, walls);
    ExpectCorners(corners, {{0, 0, 0}, {4000, 0, 0}, {4000, 3000, 0}, {0, 3000, 0}});
}

TEST(WallChain, EndsOneUnitOrMoreApartBreakTheChain)
{
    for (double gap : {1.0, 1.5, 50.0}) {
        SCOPED_TRACE(gap);
        const std::vector<WallCandidate> walls = {
            Line(0, 0, 4000, 0), Line(4000 + gap, 0, 4000, 3000), Line(4000, 3000, 0, 3000),
            Line(0, 3000, 0, 0)};
        EXPECT_FALSE(TraceWallChain({2000, 500, 0}, walls));
    }
    EXPECT_TRUE(TraceWallChain({2000, 500, 0}, {Line(0, 0, 4000, 0), Line(3999.1, 0, 4000, 3000),
                                                 Line(4000, 3000, 0, 3000), Line(0, 3000, 0, 0)}))
        << "0.9 apart still meet";
    EXPECT_FALSE(TraceWallChain({0, 0, 0}, {})) << "no wall line";
}

TEST(WallChain, AnInsertLeavesTheListWithItsFirstMatchingLine)
{
    // The insert holds the right wall and a second copy of the top wall; only one of its lines
    // takes part, so the separate top wall must close the chain.
    WallCandidate insert;
    insert.lines = {{Point3d(9000, 0, 0), Point3d(9000, 10, 0)},
                    {Point3d(4000, 0, 0), Point3d(4000, 3000, 0)},
                    {Point3d(4000, 3000, 0), Point3d(0, 3000, 0)}};
    const std::vector<WallCandidate> walls = {Line(0, 0, 4000, 0), insert, Line(4000, 3000, 0, 3000),
                                              Line(0, 3000, 0, 0)};
    ExpectCorners(TraceAndDrop({2000, 500, 0}, walls),
                  {{0, 0, 0}, {4000, 0, 0}, {4000, 3000, 0}, {0, 3000, 0}});
    // Without the separate top wall the insert cannot serve twice: the chain breaks.
    EXPECT_FALSE(TraceWallChain({2000, 500, 0}, {Line(0, 0, 4000, 0), insert, Line(0, 3000, 0, 0)}));
}

// The chaining as a walk of the list from its beginning at every step.
std::optional<std::vector<Point3d>> WalkedChain(const Point3d& seed,
                                                std::vector<WallCandidate> list)
{
    const auto meet = [](const Point3d& a, const Point3d& b) {
        return std::hypot(a.x - b.x, a.y - b.y, a.z - b.z) < 1.0;
    };
    std::optional<std::pair<std::size_t, std::size_t>> start;
    double nearest = 0;
    for (std::size_t c = 0; c < list.size(); ++c)
        for (std::size_t l = 0; l < list[c].lines.size(); ++l) {
            const WallLine& w = list[c].lines[l];
            const double d = std::hypot((w.start.x + w.end.x) / 2 - seed.x,
                                        (w.start.y + w.end.y) / 2 - seed.y);
            if (!start || d < nearest) {
                start = {c, l};
                nearest = d;
            }
        }
    if (!start)
        return std::nullopt;
    const WallLine first = list[start->first].lines[start->second];
    list.erase(list.begin() + static_cast<std::ptrdiff_t>(start->first));
    Point3d e = first.end;
    std::vector<Point3d> outline{first.start};
    while (true) {
        std::optional<Point3d> n;
        for (std::size_t c = 0; c < list.size() && !n; ++c)
            for (const WallLine& w : list[c].lines) {
                if (meet(w.start, e))
                    n = w.end;
                else if (meet(w.end, e))
                    n = w.start;
                if (n) {
                    list.erase(list.begin() + static_cast<std::ptrdiff_t>(c));
                    break;
                }
            }
        if (!n)
            return std::nullopt;
        outline.push_back(e);
        if (meet(*n, first.start))
            return outline;
        e = *n;
    }
}

TEST(WallChain, TheIndexChoosesWhatTheWalkOfTheListChooses)
{
    // Rooms on a coarse grid with shared corners and decoys: many candidates meet each end.
    std::mt19937 random(7);
    std::uniform_int_distribution<int> cell(0, 6);
    std::uniform_real_distribution<double> wobble(-0.4, 0.4);
    for (int round = 0; round < 40; ++round) {
        SCOPED_TRACE(round);
        std::vector<WallCandidate> walls;
        for (int i = 0; i < 60; ++i) {
            const int x = cell(random), y = cell(random);
            const bool across = (random() & 1) != 0;
            const double x1 = across ? x + 1 : x, y1 = across ? y : y + 1;
            walls.push_back(Line(x * 1000 + wobble(random), y * 1000 + wobble(random),
                                 x1 * 1000 + wobble(random), y1 * 1000 + wobble(random)));
        }
        const Point3d seed(cell(random) * 1000 + 500, cell(random) * 1000 + 100, 0);
        const auto indexed = TraceWallChain(seed, walls);
        const auto walked = WalkedChain(seed, walls);
        ASSERT_EQ(indexed.has_value(), walked.has_value());
        if (indexed)
            ExpectCorners(*indexed, *walked);
    }
}

}  // namespace
}  // namespace kxcomn
