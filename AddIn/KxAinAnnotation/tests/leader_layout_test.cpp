// The leader notes' layout over three parallel pipes: a two-point leader carrying the three texts
// joined from its start outwards (reversed when it points left), crossing marks on the second and
// third pipes and its length from the crossings and the text; a three-point leader carrying the
// first text with two stacked leaders at the spacing; a first segment along a route refused; and
// the snapped drag point.
#include "AddIn/KxAinAnnotation/leaders/leader_layout.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

using namespace kxannotation;
using host::Point3d;

// Three horizontal pipes at y = 0, 10 and 20, listed out of order.
const std::vector<LeaderRoute> kPipes = {
    {{0, 10, 0}, {200, 10, 0}, L"b"},
    {{0, 0, 0}, {200, 0, 0}, L"a"},
    {{0, 20, 0}, {200, 20, 0}, L"c"},
};
const LeaderSizes kSizes{.height = 2.0, .charWidth = 1.6, .distance = 0.5, .spacing = 0.0,
                         .scale = 10.0};
// Each text one unit per character, as a stand-in for the measured width.
double Width(const std::wstring& text)
{
    return static_cast<double>(text.size());
}

const LeaderLayout& Laid(const std::variant<LeaderLayout, LeaderRefusal>& result)
{
    EXPECT_TRUE(std::holds_alternative<LeaderLayout>(result));
    static const LeaderLayout none;
    return std::holds_alternative<LeaderLayout>(result) ? std::get<LeaderLayout>(result) : none;
}

TEST(LeaderLayout, TwoPointLeaderJoinsTheTextsOutwardsAndMarksTheOtherPipes)
{
    struct Case {
        Point3d start, end;
        std::wstring text;
        double direction;  // of the leader, degrees
    };
    const Case cases[] = {
        {{100, 0, 0}, {130, 30, 0}, L"a,b,c", 45},
        {{100, 0, 0}, {70, 30, 0}, L"c,b,a", 135},  // pointing left: read the other way
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.direction);
        const auto result = LayOutLeaders(kPipes, {c.start, c.end}, kSizes, Width);
        const LeaderLayout& layout = Laid(result);
        EXPECT_EQ(layout.text, c.text);
        EXPECT_EQ(layout.order, (std::vector<std::size_t>{1, 0, 2}));
        ASSERT_EQ(layout.marks.size(), 2u);
        EXPECT_NEAR(layout.marks[0].at.y, 10, 1e-9);
        EXPECT_NEAR(layout.marks[1].at.y, 20, 1e-9);
        EXPECT_DOUBLE_EQ(layout.marks[0].rotationDeg, c.direction + 180);
        // Crossing span + four character widths + the text's width.
        const double length = 20 * std::sqrt(2.0) + 4 * 1.6 * 10 + 5;
        ASSERT_EQ(layout.points.size(), 2u);
        EXPECT_NEAR(std::hypot(layout.points[1].x - layout.points[0].x,
                               layout.points[1].y - layout.points[0].y),
                    length, 1e-9);
        EXPECT_TRUE(layout.stacked.empty());
    }
}

TEST(LeaderLayout, ThreePointLeaderStacksOneLeaderPerFurtherPipe)
{
    const std::vector<Point3d> points = {{100, 0, 0}, {100, 40, 0}, {150, 40, 0}};
    const auto result = LayOutLeaders(kPipes, points, kSizes, Width);
    const LeaderLayout& layout = Laid(result);
    EXPECT_EQ(layout.text, L"a");
    // The last segment carries the text: 0.1 character width more than it.
    ASSERT_EQ(layout.points.size(), 3u);
    EXPECT_NEAR(layout.points[2].x, 100 + 0.1 * 1.6 * 10 + 1, 1e-9);
    EXPECT_NEAR(layout.points[2].y, 40, 1e-9);
    ASSERT_EQ(layout.stacked.size(), 2u);
    // Spacing below 0.1: (2 x distance + height) x scale = 30, turned at a right angle.
    const double spacing = (2 * 0.5 + 2.0) * 10;
    EXPECT_NEAR(layout.stacked[0].points[0].y, 40, 1e-9);
    EXPECT_NEAR(layout.stacked[0].points[1].y, 40 + spacing, 1e-9);
    EXPECT_NEAR(layout.stacked[1].points[0].y, 40 + spacing, 1e-9);
    EXPECT_NEAR(layout.stacked[1].points[1].y, 40 + 2 * spacing, 1e-9);
    EXPECT_EQ(layout.stacked[0].text, L"b");
    EXPECT_EQ(layout.stacked[1].text, L"c");
    EXPECT_NEAR(layout.stacked[1].points[2].x, 100 + 1 + 0.1 * 1.6 * 10, 1e-9);
    EXPECT_EQ(layout.marks.size(), 2u);
}

TEST(LeaderLayout, SetSpacingIsUsed)
{
    LeaderSizes sizes = kSizes;
    sizes.spacing = 1.5;
    const auto result = LayOutLeaders(kPipes, {{100, 0, 0}, {100, 40, 0}, {150, 40, 0}}, sizes, Width);
    const LeaderLayout& layout = Laid(result);
    ASSERT_EQ(layout.stacked.size(), 2u);
    EXPECT_NEAR(layout.stacked[0].points[1].y - layout.stacked[0].points[0].y, 15, 1e-9);
}

TEST(LeaderLayout, RefusesAFirstSegmentAlongARouteAndTooLittle)
{
    EXPECT_EQ(std::get<LeaderRefusal>(
                  LayOutLeaders(kPipes, {{10, 5, 0}, {60, 5, 0}}, kSizes, Width)),
              LeaderRefusal::ParallelToRoute);
    EXPECT_EQ(std::get<LeaderRefusal>(LayOutLeaders(kPipes, {{10, 5, 0}}, kSizes, Width)),
              LeaderRefusal::TooFew);
    EXPECT_EQ(std::get<LeaderRefusal>(LayOutLeaders({}, {{0, 0, 0}, {5, 5, 0}}, kSizes, Width)),
              LeaderRefusal::TooFew);
}

TEST(LeaderLayout, DraggedPointSnapsToTheCorrectionAngle)
{
    struct Case {
        double correction;
        double cursorDeg;
        std::optional<double> segmentDeg;  // none: the cursor itself
    };
    const Case cases[] = {{30, 40, 30}, {30, 45, 30}, {30, 50, 60}, {0.5, 40, std::nullopt},
                          {0, 40, std::nullopt}};
    const Point3d base{10, 10, 3};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cursorDeg);
        const double rad = c.cursorDeg * std::numbers::pi / 180;
        const Point3d cursor{10 + 100 * std::cos(rad), 10 + 100 * std::sin(rad), 0};
        const auto point = SnappedLeaderPoint(base, cursor, c.correction);
        ASSERT_TRUE(point.has_value());
        if (!c.segmentDeg) {
            EXPECT_NEAR(point->x, cursor.x, 1e-9);
            continue;
        }
        EXPECT_NEAR(std::atan2(point->y - 10, point->x - 10) * 180 / std::numbers::pi,
                    *c.segmentDeg, 1e-9);
        EXPECT_DOUBLE_EQ(point->z, 3);
    }
    EXPECT_FALSE(SnappedLeaderPoint(base, {10.05, 10.05, 0}, 30).has_value());
}

}  // namespace
