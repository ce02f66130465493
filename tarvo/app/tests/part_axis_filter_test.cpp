// The route-edit engine's preset (cleared by the process reset) and the filter of points on a
// route part's axis: the size tolerance and its floor, points beyond the ends, too few
// connection points.
#include "tarvo/routeedit/part_axis_filter.h"

#include "route_drawing_fixture.h"
#include "tarvo/app/process_state.h"
#include "tarvo/routeedit/route_edit_preset.h"

#include "host/geom/point_vector.h"

#include <gtest/gtest.h>

#include <vector>

namespace tarvo::testing {
namespace {

class PartAxisFilterTest : public RouteDrawingTest {};

TEST_F(PartAxisFilterTest, KeepsPointsWithinAQuarterOfTheSizeOfTheAxis)
{
    // 1000 long from (100,100) along +x, width 200: tolerance 50.
    const host::ObjectId wide =
        builder->Piece(L"RT-001", {100, 100, 0}, {1100, 100, 0}, 2, {{L"S121", L"200"}});
    // Diameter 40 before width 200: a quarter is 10, raised to the floor of 4 only below 16.
    const host::ObjectId round = builder->Piece(L"RT-002", {0, 0, 0}, {0, 500, 0}, 2,
                                                {{L"S120", L"40"}, {L"S121", L"200"}});
    const host::ObjectId thin = builder->Piece(L"RT-003", {0, 0, 0}, {100, 0, 0}, 2);
    struct Case {
        const char* what;
        host::ObjectId part;
        std::vector<host::Point3d> points;
        std::vector<host::Point3d> kept;
    };
    const Case cases[] = {
        {"on the axis, 50 off, 51 off",
         wide,
         {{600, 100, 0}, {600, 150, 0}, {600, 151, 0}},
         {{600, 100, 0}, {600, 150, 0}}},
        {"50 beyond the ends kept, 51 removed",
         wide,
         {{50, 100, 0}, {49, 100, 0}, {1150, 100, 0}, {1151, 100, 0}},
         {{50, 100, 0}, {1150, 100, 0}}},
        {"z is not looked at", wide, {{300, 100, 900}}, {{300, 100, 900}}},
        {"diameter first: tolerance 10", round, {{10, 250, 0}, {11, 250, 0}}, {{10, 250, 0}}},
        {"no size: the floor of 4", thin, {{50, 4, 0}, {50, -4.5, 0}}, {{50, 4, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<host::Point3d> points = c.points;
        FilterPointsOnPartAxis(c.part, {0, 0, 0}, points);
        ASSERT_EQ(points.size(), c.kept.size());
        for (std::size_t i = 0; i < points.size(); ++i) {
            EXPECT_EQ(points[i].x, c.kept[i].x);
            EXPECT_EQ(points[i].y, c.kept[i].y);
            EXPECT_EQ(points[i].z, c.kept[i].z);
        }
    }
}

TEST_F(PartAxisFilterTest, APartWithFewerThanTwoConnectionPointsEmptiesTheList)
{
    const host::ObjectId single = builder->PartAt(L"RBL-001", {0, 0, 0}, {{0, 0, 0}}, 2);
    std::vector<host::Point3d> points{{0, 0, 0}};
    FilterPointsOnPartAxis(single, {0, 0, 0}, points);
    EXPECT_TRUE(points.empty());
    points = {{0, 0, 0}};
    FilterPointsOnPartAxis(host::ObjectId(), {0, 0, 0}, points);
    EXPECT_TRUE(points.empty());
}

TEST_F(PartAxisFilterTest, TheRouteEditPresetIsClearedByTheProcessReset)
{
    const host::ObjectId piece = builder->Piece(L"RT-001", {0, 0, 0}, {100, 0, 0}, 2);
    routeedit::RouteEditPreset() = {true, piece, {10, 20, 0}, 1, 1};
    EXPECT_EQ(routeedit::RouteEditPreset().mode, 1);
    EXPECT_EQ(routeedit::RouteEditPreset().object, piece);
    ResetProcessState();
    const routeedit::RouteEditPresetValues& preset = routeedit::RouteEditPreset();
    EXPECT_EQ(preset.mode, 0);
    EXPECT_TRUE(preset.object.IsNull());
    EXPECT_EQ(preset.point.x, 0.0);
    EXPECT_EQ(preset.firstMode, 0);
    EXPECT_EQ(preset.secondMode, 0);
}

}  // namespace
}  // namespace tarvo::testing
