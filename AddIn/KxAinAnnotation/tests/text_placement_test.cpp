// Where a route's annotation text stands and which way it reads: the direction folded so that it
// never reads upside down, the side of the pick, the foot held to the route, the justification,
// and the rectangular double-line duct whose text sits on the centre line.
#include "AddIn/KxAinAnnotation/text/route_placement.h"

#include "kxcomn/data/points_angles.h"

#include <gtest/gtest.h>

namespace {

using namespace kxannotation;
using host::Point3d;

TEST(RoutePlacement, FoldsTheDirectionAndStandsOnThePicksSide)
{
    struct Case {
        Point3d start, end, pick;
        double folded;
        int justification;
        Point3d anchor;
    };
    const Case cases[] = {
        // Read right to left: turned by 180 and still placed above for a pick above.
        {{100, 0, 0}, {0, 0, 0}, {30, 5, 0}, 0, kBaselineCentre, {30, 1, 0}},
        {{0, 0, 0}, {100, 0, 0}, {30, 5, 0}, 0, kBaselineCentre, {30, 1, 0}},
        {{0, 0, 0}, {100, 0, 0}, {30, -5, 0}, 0, kTopCentre, {30, -1, 0}},
        // A pick on the line counts as above.
        {{0, 0, 0}, {100, 0, 0}, {30, 0, 0}, 0, kBaselineCentre, {30, 1, 0}},
        // Beyond the end: the foot is held to the nearer end.
        {{0, 0, 0}, {100, 0, 0}, {150, 5, 0}, 0, kBaselineCentre, {100, 1, 0}},
        // Downwards reads bottom to top; a pick right of it hangs the text on that side.
        {{0, 0, 0}, {0, -100, 0}, {5, -30, 0}, 90, kTopCentre, {1, -30, 0}},
        {{0, 0, 0}, {0, -100, 0}, {-5, -30, 0}, 90, kBaselineCentre, {-1, -30, 0}},
        // 300 degrees already reads left to right.
        {{0, 0, 0}, {50, -86.602540378, 0}, {100, 0, 0}, 300, kBaselineCentre,
         {25.866025404, -42.801270189, 0}},
    };
    for (const Case& c : cases) {
        AnnotationState state;
        state.start = c.start;
        state.end = c.end;
        state.offset = 1.0;
        state.direction = RootComn_Get2PointAngle(c.end, c.start);
        const auto anchor = PlaceAlongRoute(state, c.pick);
        SCOPED_TRACE(testing::Message() << c.start.x << "," << c.start.y << " -> " << c.end.x
                                        << "," << c.end.y << " pick " << c.pick.x << ","
                                        << c.pick.y);
        ASSERT_TRUE(anchor.has_value());
        EXPECT_DOUBLE_EQ(state.direction, c.folded);
        EXPECT_EQ(state.justification, c.justification);
        EXPECT_NEAR(anchor->x, c.anchor.x, 1e-6);
        EXPECT_NEAR(anchor->y, c.anchor.y, 1e-6);
    }
}

TEST(RoutePlacement, FoldTable)
{
    const std::pair<double, double> cases[] = {
        {0, 0}, {90, 90}, {90.4, 90}, {90.6, -89}, {180, 0}, {270, 90},
        {270.6, 271}, {300, 300}, {359.6, 0}, {360, 0},
    };
    for (const auto& [direction, folded] : cases)
        EXPECT_DOUBLE_EQ(FoldDirection(direction), folded) << direction;
}

TEST(RoutePlacement, RectangularDoubleLineDuctCentresOnTheRoute)
{
    AnnotationState state;
    state.start = {0, 0, 0};
    state.end = {100, 0, 0};
    state.offset = 7.0;
    state.routeKind = 2;
    state.doubleLine = 1;
    state.rectangular = 1;
    const auto anchor = PlaceAlongRoute(state, {40, -20, 0});
    ASSERT_TRUE(anchor.has_value());
    EXPECT_EQ(state.justification, kMiddleCentre);
    EXPECT_NEAR(anchor->x, 40, 1e-9);
    EXPECT_NEAR(anchor->y, 0, 1e-9);
}

TEST(RoutePlacement, ARouteOfNoLengthGivesNoAnchorAndLeavesTheStateAlone)
{
    AnnotationState state;
    state.start = state.end = {10, 10, 0};
    state.direction = 123;
    state.justification = kTopCentre;
    EXPECT_FALSE(PlaceAlongRoute(state, {0, 0, 0}).has_value());
    EXPECT_DOUBLE_EQ(state.direction, 123);
    EXPECT_EQ(state.justification, kTopCentre);
}

TEST(RoutePlacement, SideOfARoute)
{
    // Read to the right, or upwards when vertical, whichever end comes first.
    EXPECT_EQ(RouteSideOf({0, 0, 0}, {100, 0, 0}, {50, -1, 0}), 1);
    EXPECT_EQ(RouteSideOf({100, 0, 0}, {0, 0, 0}, {50, -1, 0}), 1);
    EXPECT_EQ(RouteSideOf({100, 0, 0}, {0, 0, 0}, {50, 1, 0}), 0);
    EXPECT_EQ(RouteSideOf({0, 100, 0}, {0, 0, 0}, {1, 50, 0}), 1);
    EXPECT_EQ(RouteSideOf({0, 0, 0}, {100, 0, 0}, {50, 0, 0}), 0);
}

}  // namespace
