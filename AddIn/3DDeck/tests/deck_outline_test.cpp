// Deck outlines in plan: points in and on a polygon, a corner crossing counted once, the
// counter-clockwise turn and an outline started at the side the user pointed at.
#include "AddIn/3DDeck/picks/deck_outline.h"

#include "host/db/entities/opaque_entity.h"
#include "host/db/entities/line.h"

#include <gtest/gtest.h>

#include <array>
#include <span>
#include <string>
#include <vector>

namespace {

using host::Point3d;

// A 1000 x 500 deck at z 300, counter-clockwise from the lower left corner.
const std::vector<Point3d> kDeck = {
    {0, 0, 300}, {1000, 0, 300}, {1000, 500, 300}, {0, 500, 300}};

// Takes its argument by value, so kDeck itself keeps its order; the result is clockwise and starts
// at the former last corner, (0, 500).
std::vector<Point3d> Reversed(std::vector<Point3d> points)
{
    return {points.rbegin(), points.rend()};
}

// Compares exactly, without a tolerance: the expected corners are the deck's own coordinates, so a
// reordering must hand them back unchanged.
bool SamePoint(const Point3d& a, const Point3d& b)
{
    return a.x == b.x && a.y == b.y && a.z == b.z;
}

bool SamePoints(std::span<const Point3d> a, std::span<const Point3d> b)
{
    // Checked first because the loop indexes b by the size of a.
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (!SamePoint(a[i], b[i])) {
            return false;
        }
    }
    return true;
}

// The points have z 0 while the deck lies at 300, so the answer must depend on the plan alone. The
// expected values are 1 for in or on, 0 for outside and -1 for fewer than three corners.
TEST(DeckOutlineTest, PointsInPolygonCountSidesAndCornersOnce)
{
    struct Case {
        const char* what;
        Point3d point;
        std::vector<Point3d> polygon;
        int expected;
    };
    // In the corner cases the probe climbs 1.23456 per unit of x. From (800, 253.088) it rises
    // 246.912 over 200 and meets (1000, 500); from (-100, -123.456) it meets (0, 0). In an
    // even-odd count, a corner counted for both its sides would turn either answer round.
    const Case cases[] = {
        {"inside", {500, 250, 0}, kDeck, 1},
        {"outside to the right", {1200, 250, 0}, kDeck, 0},
        {"outside below", {500, -10, 0}, kDeck, 0},
        {"on the bottom side", {500, 0, 0}, kDeck, 1},
        {"within 0.1 of the right side", {1000.08, 250, 0}, kDeck, 1},
        {"0.2 outside the right side", {1000.2, 250, 0}, kDeck, 0},
        {"on a corner", {1000, 500, 0}, kDeck, 1},
        {"clockwise polygon, inside", {500, 250, 0}, Reversed(kDeck), 1},
        // The probe runs along (100000, 123456): these pass exactly through a corner.
        {"inside, probe leaving through the upper right corner", {800, 253.088, 0}, kDeck, 1},
        {"outside, probe entering through the lower left corner", {-100, -123.456, 0}, kDeck, 0},
        {"two points are no polygon", {0, 0, 0}, {{0, 0, 0}, {1, 1, 0}}, -1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(deck::PointInPolygon(c.point, c.polygon), c.expected) << c.what;
    }
}

TEST(DeckOutlineTest, CounterClockwiseOrderAndOutlinesStartAtThePickedSide)
{
    // Starts with a stale point to show that the result replaces the contents instead of being
    // appended.
    std::vector<Point3d> out = {{7, 7, 7}};
    EXPECT_EQ(deck::MakeCounterClockwise(kDeck, out), 0);
    EXPECT_TRUE(SamePoints(out, kDeck));
    EXPECT_EQ(deck::MakeCounterClockwise(Reversed(kDeck), out), 1);
    EXPECT_TRUE(SamePoints(out, kDeck));
    const std::vector<Point3d> two = {{0, 0, 0}, {5, 0, 0}};
    EXPECT_EQ(deck::MakeCounterClockwise(two, out), -1);
    EXPECT_TRUE(SamePoints(out, kDeck)) << "a failed turn leaves the output untouched";

    // Both outlines are closed, the fifth point repeating the first, and both start at corner 0,
    // so they differ in direction alone.
    std::array<Point3d, 5> ccw = {kDeck[0], kDeck[1], kDeck[2], kDeck[3], kDeck[0]};
    std::array<Point3d, 5> cw = {kDeck[0], kDeck[3], kDeck[2], kDeck[1], kDeck[0]};
    struct Case {
        const char* what;
        Point3d pick;
        std::array<Point3d, 5> outline;
        int result;
        std::array<int, 4> corners;  // indices into kDeck
    };
    // For example (1030, 250) lies 30 beyond the side from corner 1 to 2, so the order becomes 1,
    // 2, 3, 0. The clockwise outline must give the same counter-clockwise corners as its
    // counterpart.
    const Case cases[] = {
        {"beside the first side", {500, -20, 300}, ccw, 0, {0, 1, 2, 3}},
        {"beside the second side", {1030, 250, 300}, ccw, 0, {1, 2, 3, 0}},
        {"just outside the third side", {500, 510, 300}, ccw, 0, {2, 3, 0, 1}},
        {"beside the fourth side", {-5, 100, 300}, ccw, 0, {3, 0, 1, 2}},
        {"a clockwise outline, third side", {500, 510, 300}, cw, 0, {2, 3, 0, 1}},
        {"far away", {100000, 100000, 0}, ccw, -1, {}},
    };
    for (const Case& c : cases) {
        // Filled with a point that is no deck corner, so any write by a failing call shows up.
        std::array<Point3d, 4> corners = {Point3d{9, 9, 9}, Point3d{9, 9, 9}, Point3d{9, 9, 9},
                                          Point3d{9, 9, 9}};
        const auto before = corners;
        EXPECT_EQ(deck::OrientOutlineFromPick(c.pick, c.outline, corners), c.result) << c.what;
        if (c.result != 0) {
            EXPECT_TRUE(SamePoints(corners, before)) << c.what;
            continue;
        }
        for (int k = 0; k < 4; ++k) {
            EXPECT_TRUE(SamePoint(corners[k], kDeck[c.corners[k]])) << c.what << " corner " << k;
        }
    }
}

// A solid must come back as the very same pointer; another entity kind and null both give null.
TEST(DeckOutlineTest, OnlySolidsAreSolids)
{
    host::Solid3d solid;
    host::Line line;
    EXPECT_EQ(deck::IsSolid3d(&solid), &solid);
    EXPECT_EQ(deck::IsSolid3d(&line), nullptr);
    EXPECT_EQ(deck::IsSolid3d(nullptr), nullptr);
}

}  // namespace
