// The centre-line geometry and number routines of the annotation commands.
#include "tarvo/annotation/anno_geometry.h"
#include "tarvo/annotation/part_picks.h"

#include <gtest/gtest.h>

#include <numbers>

namespace {

struct FootCase {
    const char* name;
    host::Point3d first, second, point;
    int result;
    host::Point3d foot;
};

TEST(AnnotationGeometryTest, APerpendicularFootOnTheSegmentIsFoundAndOneBesideItGivesThePoint)
{
    const FootCase cases[] = {
        {"a point above the middle drops onto it", {0, 0, 0}, {100, 0, 0}, {30, 40, 0}, 0,
         {30, 0, 0}},
        {"a point below it drops onto it too", {0, 0, 0}, {100, 0, 0}, {30, -40, 0}, 0, {30, 0, 0}},
        {"a point above an end drops onto the end", {0, 0, 0}, {100, 0, 0}, {100, 10, 0}, 0,
         {100, 0, 0}},
        {"a point beside the extension gives itself", {0, 0, 0}, {100, 0, 0}, {150, 40, 0}, 1,
         {150, 40, 0}},
        {"a slanted segment", {0, 0, 0}, {100, 100, 0}, {0, 100, 0}, 0, {50, 50, 0}},
    };
    for (const FootCase& c : cases) {
        SCOPED_TRACE(c.name);
        host::Point3d foot(-1, -1, -1);
        EXPECT_EQ(PerpendicularFoot(c.first, c.second, c.point, foot), c.result);
        EXPECT_NEAR(foot.DistanceTo(c.foot), 0.0, 1e-9);
    }
}

TEST(AnnotationGeometryTest, AxisLinesThroughThePointMeetTheSegmentOrGiveThePoint)
{
    struct Case {
        const char* name;
        host::Point3d point;
        bool horizontal;
        int result;
        host::Point3d at;
    };
    const Case cases[] = {
        {"horizontal through a point right of the diagonal", {80, 30, 0}, true, 0, {30, 30, 0}},
        {"vertical through the same point", {80, 30, 0}, false, 0, {80, 80, 0}},
        {"horizontal above the segment's top", {20, 300, 0}, true, 1, {20, 300, 0}},
        {"vertical right of the segment's end", {300, 20, 0}, false, 1, {300, 20, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        host::Point3d at;
        EXPECT_EQ(IntersectWithAxisLine({0, 0, 0}, {100, 100, 0}, c.point, c.horizontal, at),
                  c.result);
        EXPECT_NEAR(at.DistanceTo(c.at), 0.0, 1e-9);
    }
}

TEST(AnnotationGeometryTest, ThePerpendicularHitsTheSegmentFromItsRightWithinAHundredUnits)
{
    struct Case {
        const char* name;
        host::Point3d point;
        int hits;
    };
    const Case cases[] = {
        {"50 below the segment reaches it", {50, -50, 0}, 1},
        {"a raised point is seen in plan", {50, -50, 30}, 1},
        {"above the segment it points away", {50, 50, 0}, 0},
        {"150 below it falls short", {50, -150, 0}, 0},
        {"below the extension it misses", {150, -50, 0}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(PerpendicularHitCount({0, 0, 0}, {100, 0, 0}, c.point), c.hits);
    }
}

TEST(AnnotationGeometryTest, DirectionsAreWholeDegreesFromZeroTo359)
{
    struct Case {
        host::Point3d to;
        int degrees;
    };
    const Case cases[] = {{{10, 0, 0}, 0},   {{0, 10, 0}, 90},     {{-10, 0, 0}, 180},
                          {{0, -10, 0}, 270}, {{10, 10, 0}, 45},   {{10, -0.01, 0}, 0},
                          {{10, -0.1, 0}, 359}, {{0, 0, 0}, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.to.x << "," << c.to.y);
        EXPECT_EQ(AngleDegrees({0, 0, 0}, c.to), c.degrees);
    }
}

TEST(AnnotationGeometryTest, SnappingRoundsPositiveTiesDownAndTruncatesNegatives)
{
    struct Case {
        double value, step, snapped;
    };
    const Case cases[] = {{44, 30, 30}, {46, 30, 60}, {45, 30, 30},  {-44, 30, -30},
                          {-46, 30, -30}, {75, 30, 60}, {90, 30, 90}, {0, 30, 0},
                          {44, 0, 44},  {44, -30, 44}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.value << " by " << c.step);
        EXPECT_DOUBLE_EQ(SnapToStep(c.value, c.step), c.snapped);
    }
}

TEST(AnnotationGeometryTest, RoundingFollowsThePrintedFormSoHalvesGoToTheEvenNeighbour)
{
    struct Case {
        double value;
        int rounded;
    };
    const Case cases[] = {{2.5, 2}, {3.5, 4}, {-2.5, -2}, {2.4, 2}, {2.6, 3}, {-2.6, -3}, {0.0, 0},
                          {359.7, 360}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(RoundToInteger(c.value), c.rounded);
    }
}

TEST(AnnotationGeometryTest, LengthOverTangentDividesByTheTangent)
{
    EXPECT_NEAR(LengthOverTangent(10.0, std::numbers::pi / 4.0), 10.0, 1e-9);
    EXPECT_NEAR(LengthOverTangent(10.0, std::numbers::pi / 6.0), 10.0 * std::sqrt(3.0), 1e-9);
    EXPECT_NEAR(LengthOverTangent(10.0, std::numbers::pi / 2.0), 0.0, 1e-9);
}

}  // namespace
