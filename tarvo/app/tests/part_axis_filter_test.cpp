// The route-edit engine's preset (cleared by the process reset) and the filter of a route
// part's gap points with too few connection points (the rule itself is tested with the piece
// snapshot).
#include "tarvo/routeedit/part_axis_filter.h"

#include "route_drawing_fixture.h"
#include "tarvo/app/process_state.h"
#include "tarvo/common/routines/route_edit_preset.h"

#include "host/geom/point_vector.h"

#include <gtest/gtest.h>

#include <vector>

namespace tarvo::testing {
namespace {

class PartAxisFilterTest : public RouteDrawingTest {};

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
