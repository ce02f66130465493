// The order, directions and rows of the standard-equipment wiring, on plain points.
#include "tarvo/wiring/equipment_rows.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace tarvo::wiring {
namespace {

// The parts get default ids, so the tests can tell them apart by their points only.
std::vector<EquipmentPoint> PartsAt(const std::vector<host::Point3d>& points)
{
    std::vector<EquipmentPoint> parts;
    for (const host::Point3d& p : points)
        parts.push_back({host::ObjectId(), p});
    return parts;
}

// Compares x and y only; z is left out.
void ExpectAt(const host::Point3d& actual, const host::Point3d& expected)
{
    EXPECT_DOUBLE_EQ(actual.x, expected.x);
    EXPECT_DOUBLE_EQ(actual.y, expected.y);
}

// Every point becomes a filled optional, so no part made here counts as missing; a part without a
// point is tested on its own below.
std::vector<std::optional<host::Point3d>> Optional(const std::vector<host::Point3d>& points)
{
    return {points.begin(), points.end()};
}

TEST(EquipmentWiringOrder, TheLowestPartComesFirstInAnySelectionOrder)
{
    const host::Point3d a(0, 0, 0), b(1000, 0, 0), c(0, 1000, 0);
    std::vector<host::Point3d> selection{c, b, a};
    // next_permutation stops once it is back at the smallest order, so the selection has to start
    // sorted, by the same comparison as in the loop, for all six orders to be tried.
    std::sort(selection.begin(), selection.end(), [](const auto& l, const auto& r) {
        return std::tie(l.x, l.y) < std::tie(r.x, r.y);
    });
    do {
        const auto ordered = OrderEquipmentForWiring(PartsAt(selection));
        ASSERT_EQ(ordered.size(), 3u);
        ExpectAt(ordered[0].point, a);
        // The directions are taken from the first part: a to b is 0 and a to c is 90. Parts a and
        // b share the lowest y, so the smaller x puts a first.
        EXPECT_EQ(EquipmentDirections(ordered), (std::vector<double>{0.0, 90.0}));
    } while (std::next_permutation(selection.begin(), selection.end(), [](const auto& l,
                                                                          const auto& r) {
        return std::tie(l.x, l.y) < std::tie(r.x, r.y);
    }));
}

TEST(EquipmentWiringOrder, PartsInALineGiveOneDirection)
{
    const auto ordered = OrderEquipmentForWiring(
        PartsAt({{2000, 0, 0}, {0, 0, 0}, {1000, 0, 0}}));
    ExpectAt(ordered[0].point, host::Point3d(0, 0, 0));
    ExpectAt(ordered[1].point, host::Point3d(1000, 0, 0));
    ExpectAt(ordered[2].point, host::Point3d(2000, 0, 0));
    // The second and third part both lie at 0 from the first, and the equal directions are merged
    // into one.
    EXPECT_EQ(EquipmentDirections(ordered), std::vector<double>{0.0});
}

TEST(EquipmentWiringOrder, YWithinATenthCountsAsOneRowOrderedByX)
{
    // The right part lies 0.05 lower: by Y alone it would come first.
    const auto ordered = OrderEquipmentForWiring(PartsAt({{500, 0, 0}, {0, 0.05, 0}}));
    ExpectAt(ordered[0].point, host::Point3d(0, 0.05, 0));
    // A difference of 0.2 is more than a tenth, so here the lower y decides although that part
    // lies further right.
    const auto apart = OrderEquipmentForWiring(PartsAt({{500, 0, 0}, {0, 0.2, 0}}));
    ExpectAt(apart[0].point, host::Point3d(500, 0, 0));
}

TEST(EquipmentWiringOrder, DirectionsAreCutToThreeDecimals)
{
    // Rounding would give 33.334 here and 360 for the next value, which is outside the range [0,
    // 360) used for directions.
    EXPECT_DOUBLE_EQ(TruncateToThousandths(33.33379), 33.333);
    EXPECT_DOUBLE_EQ(TruncateToThousandths(359.9999), 359.999);
    const double radians = 33.33379 * 3.14159265358979323846 / 180.0;
    const auto ordered = OrderEquipmentForWiring(
        PartsAt({{0, 0, 0}, {1000 * std::cos(radians), 1000 * std::sin(radians), 0}}));
    ASSERT_EQ(EquipmentDirections(ordered).size(), 1u);
    EXPECT_DOUBLE_EQ(EquipmentDirections(ordered)[0], 33.333);
    // Below the first part: the direction is taken in [0, 360).
    const auto below = OrderEquipmentForWiring(PartsAt({{0, 0, 0}, {1000, -0.05, 0}}));
    // The second part lies 0.05 lower, close enough for x to keep (0, 0, 0) first. The angle is
    // then about -0.003, which becomes about 359.997 instead of a negative value.
    EXPECT_GE(EquipmentDirections(below)[0], 359.99);
}

TEST(EquipmentRows, ThreeInARowFormOneRowAndAPartOneUnitOffJoinsNone)
{
    std::vector<int> used;
    const auto rows = BuildEquipmentRows(
        Optional({{2000, 0, 0}, {0, 0, 0}, {1000, 0.5, 0}, {500, 1, 0}}), 0, {}, used);
    ASSERT_EQ(rows.size(), 1u);
    // The items are indices into the input, ordered along the row: x = 0 is index 1, x = 1000 is
    // index 2 and x = 2000 is index 0. The part 0.5 off the line still belongs.
    EXPECT_EQ(rows[0].items, (std::vector<int>{1, 2, 0}));
    // One entry for each input point, 1 if a row took it. The part left over does not form a row
    // of its own.
    EXPECT_EQ(used, (std::vector<int>{1, 1, 1, 0}));
}

TEST(EquipmentRows, TheRowDirectionDecidesWhoIsInARow)
{
    const auto points = Optional({{0, 0, 0}, {1000, 0, 0}, {0, 1000, 0}, {1000, 1000, 0}});
    std::vector<int> used;
    const auto across = BuildEquipmentRows(points, 0, {}, used);
    ASSERT_EQ(across.size(), 2u);
    EXPECT_EQ(across[0].items, (std::vector<int>{0, 1}));
    EXPECT_EQ(across[1].items, (std::vector<int>{2, 3}));
    const auto up = BuildEquipmentRows(points, 450, {}, used);  // 450 is 90
    ASSERT_EQ(up.size(), 2u);
    EXPECT_EQ(up[0].items, (std::vector<int>{0, 2}));
    EXPECT_EQ(up[1].items, (std::vector<int>{1, 3}));
    const auto diagonal = BuildEquipmentRows(points, 45, {}, used);
    // Only the corners 0 and 3 share a line at 45 degrees. The other two each lie alone on a
    // parallel line about 707 away, and a single part makes no row.
    ASSERT_EQ(diagonal.size(), 1u);
    EXPECT_EQ(diagonal[0].items, (std::vector<int>{0, 3}));
}

TEST(EquipmentRows, XWithinHalfAUnitIsOrderedByY)
{
    std::vector<int> used;
    const auto rows = BuildEquipmentRows(Optional({{0.3, 800, 0}, {0, 100, 0}}), 90, {}, used);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].items, (std::vector<int>{1, 0}));
}

TEST(EquipmentRows, FreeModeTakesEveryPartInOneRowAlongItsAxis)
{
    const auto points = Optional({{500, 0, 0}, {0, 300, 0}, {900, 200, 0}});
    std::vector<int> used;
    // In free mode the distance across the row does not matter: the y values 0, 300 and 200 would
    // not form a row at direction 0, yet all three parts are taken, ordered by x as 0, 500, 900.
    const auto byX = BuildEquipmentRows(points, 0, {true, 0}, used);
    ASSERT_EQ(byX.size(), 1u);
    EXPECT_EQ(byX[0].items, (std::vector<int>{1, 0, 2}));
    // With the axis at 90 the same parts are ordered by y: 0, 200, 300.
    const auto byY = BuildEquipmentRows(points, 0, {true, 90}, used);
    ASSERT_EQ(byY.size(), 1u);
    EXPECT_EQ(byY[0].items, (std::vector<int>{0, 2, 1}));
}

TEST(EquipmentRows, PartsWithoutAPointAreSkipped)
{
    std::vector<int> used;
    const std::vector<std::optional<host::Point3d>> points{
        host::Point3d(0, 0, 0), std::nullopt, host::Point3d(100, 0, 0)};
    const auto rows = BuildEquipmentRows(points, 0, {}, used);
    ASSERT_EQ(rows.size(), 1u);
    // The indices still refer to the full input, so the part after the gap stays 2 and does not
    // move up to 1.
    EXPECT_EQ(rows[0].items, (std::vector<int>{0, 2}));
    EXPECT_EQ(used[1], 0);
    // An empty input gives no rows and is not an error.
    EXPECT_TRUE(BuildEquipmentRows({}, 0, {}, used).empty());
}

}  // namespace
}  // namespace tarvo::wiring
