// The add-in's plane geometry: directions, a point against a segment, the crossing of two lines
// and the relation of two parallel segments, each a table of cases read as sentences.
#include "AddIn/KxKXCAL/toolbox/cal_geom.h"

#include <gtest/gtest.h>

#include <numbers>

namespace {

using host::Point3d;
constexpr double kPi = std::numbers::pi;

TEST(CalGeomAngle, DirectionsRunCounterClockwiseFromEastInZeroToTwoPi)
{
    struct Case {
        const char* what;
        Point3d to;
        double angle;
        int result;
    };
    const Case cases[] = {
        {"east is 0", {10, 0, 0}, 0.0, 1},
        {"north-east is π/4", {1, 1, 0}, kPi / 4, 1},
        {"north is π/2", {0, 5, 0}, kPi / 2, 1},
        {"west is π", {-1, 0, 0}, kPi, 1},
        {"south-west is 5π/4", {-1, -1, 0}, 5 * kPi / 4, 1},
        {"south is 3π/2", {0, -1, 0}, 3 * kPi / 2, 1},
        {"south-east is 7π/4", {1, -1, 0}, 7 * kPi / 4, 1},
        {"a vector shorter than 1e-5 has no direction", {5e-6, 0, 0}, 0.0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        double angle = -1;
        EXPECT_EQ(CalGeom_Angle({0, 0, 0}, c.to, angle), c.result);
        EXPECT_NEAR(angle, c.angle, 1e-12);
    }
}

TEST(CalGeomPointToSegment, TellsTheSideOrWhichEndThePointLiesBeyond)
{
    struct Case {
        const char* what;
        Point3d p1, p2, p;
        int code;
    };
    const Case cases[] = {
        // The side test reads A·x + B·y + C unnormalised: 0.005 off a segment of length 1.
        {"a point 0.005 off the line and inside the segment is on it",
         {0, 0, 0},
         {1, 0, 0},
         {0.5, 0.005, 0},
         0},
        {"0.005 off a segment ten times longer is a side",
         {0, 0, 0},
         {10, 0, 0},
         {5, 0.005, 0},
         -1},
        {"an end point is on it", {0, 0, 0}, {10, 0, 0}, {10, 0.0005, 0}, 0},
        {"on the line beyond p1", {0, 0, 0}, {10, 0, 0}, {-3, 0, 0}, 2},
        {"on the line beyond p2", {0, 0, 0}, {10, 0, 0}, {14, 0, 0}, 3},
        {"left of p1->p2", {0, 0, 0}, {10, 0, 0}, {5, 2, 0}, -1},
        {"right of p1->p2", {0, 0, 0}, {10, 0, 0}, {5, -2, 0}, 1},
        {"a vertical segment tests y only", {0, 0, 0}, {0, 10, 0}, {0.0005, 12, 0}, 3},
        {"a slanted segment, inside", {0, 0, 0}, {10, 10, 0}, {4, 4, 0}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(CalGeom_PointToSegment(c.p1, c.p2, c.p), c.code);
    }
}

TEST(CalGeomIntersectSegments, CodesWhetherTheCrossingLiesOnEachSegment)
{
    struct Case {
        const char* what;
        Point3d p1, p2, p3, p4;
        int code;
        Point3d at;
    };
    const Case cases[] = {
        {"crossing segments", {0, 0, 0}, {10, 0, 0}, {5, -5, 0}, {5, 5, 0}, 4, {5, 0, 0}},
        {"meeting on the first's extension only",
         {0, 0, 0},
         {4, 0, 0},
         {5, -5, 0},
         {5, 5, 0},
         1,
         {5, 0, 0}},
        {"meeting on the second's extension only",
         {0, 0, 0},
         {10, 0, 0},
         {5, 1, 0},
         {5, 5, 0},
         2,
         {5, 0, 0}},
        {"meeting off both", {0, 0, 0}, {4, 0, 0}, {5, 1, 0}, {5, 5, 0}, 3, {5, 0, 0}},
        {"parallel lines", {0, 0, 0}, {10, 0, 0}, {0, 1, 0}, {10, 1, 0}, 0, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Point3d at{-1, -1, -1};
        EXPECT_EQ(CalGeom_IntersectSegments(c.p1, c.p2, c.p3, c.p4, at), c.code);
        EXPECT_NEAR(at.x, c.at.x, 1e-9);
        EXPECT_NEAR(at.y, c.at.y, 1e-9);
        EXPECT_EQ(at.z, 0.0);
    }
}

TEST(CalGeomParallelRelation, SameOppositeOrNotParallel)
{
    struct Case {
        const char* what;
        Point3d p1, p2, p3, p4;
        int code;
    };
    const Case cases[] = {
        {"the same direction", {0, 0, 0}, {10, 0, 0}, {0, 5, 0}, {3, 5, 0}, 2},
        {"opposite directions", {0, 0, 0}, {10, 0, 0}, {3, 5, 0}, {0, 5, 0}, 1},
        {"two verticals, the same way", {0, 0, 0}, {0, 10, 0}, {5, 0, 0}, {5, 3, 0}, 2},
        {"one vertical only", {0, 0, 0}, {0, 10, 0}, {5, 0, 0}, {6, 3, 0}, 0},
        {"different slopes", {0, 0, 0}, {10, 0, 0}, {0, 0, 0}, {10, 1, 0}, 0},
        {"a degenerate segment", {0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {10, 0, 0}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(CalGeom_ParallelRelation(c.p1, c.p2, c.p3, c.p4), c.code);
    }
}

TEST(CalGeomSmallFunctions, SlopeUnitDirectionAndSamePointHaveTheirTolerances)
{
    double slope = -1, intercept = -1;
    EXPECT_EQ(CalGeom_SlopeIntercept({2, 1, 0}, {2, 9, 0}, slope, intercept), 0) << "vertical";
    EXPECT_EQ(slope, 0.0);
    EXPECT_EQ(intercept, 0.0);
    EXPECT_EQ(CalGeom_SlopeIntercept({0, 1, 0}, {2, 5, 0}, slope, intercept), 1);
    EXPECT_DOUBLE_EQ(slope, 2.0);
    EXPECT_DOUBLE_EQ(intercept, 1.0);
    host::Vector3d unit{9, 9, 9};
    EXPECT_EQ(CalGeom_UnitDirection({0, 0, 0}, {0, 0, 0}, unit), 0);
    EXPECT_EQ(unit.x, 0.0);
    EXPECT_EQ(CalGeom_UnitDirection({1, 1, 7}, {4, 5, 2}, unit), 1);
    EXPECT_DOUBLE_EQ(unit.x, 0.6);
    EXPECT_DOUBLE_EQ(unit.y, 0.8);
    EXPECT_EQ(unit.z, 0.0);
    EXPECT_TRUE(CalGeom_SamePoint({1, 1, 0}, {1.0009, 0.9991, 50}));
    EXPECT_FALSE(CalGeom_SamePoint({1, 1, 0}, {1.0011, 1, 0}));
    Point3d far;
    EXPECT_EQ(CalGeom_Polar({1, 1, 3}, kPi / 2, 2, far), 1);
    EXPECT_NEAR(far.x, 1.0, 1e-12);
    EXPECT_NEAR(far.y, 3.0, 1e-12);
    EXPECT_EQ(far.z, 0.0);
}

}  // namespace
