// KX_AIN_REPORT_AREA_CREATE on the sample take-off floor (takeoff_area_floor.dxf, whose plan is
// the external reference takeoff_area_plan.dxf, moved and turned): a room label picked inside the
// reference traces its walls into an area in drawing coordinates, and a route piece picked turns
// the rectangle along its connection points.
#include "AddIn/KxAinReport/tests/report_hostcad_fixture.h"

#include <numbers>

namespace {

using kxreport::test::AreaLoadTest;

constexpr char kTraceSampleFloor[] = "data/Drawings/takeoff_area_floor.dxf";

TEST_F(AreaLoadTest, TheSampleFloorsRoomLabelInsideItsPlanTracesTheRoom)
{
    // The label of 事務室 sits at (3000,2000) of the plan; the plan is attached at (1000,10000)
    // turned by 90 degrees, so its circle's point (3150,2000) shows at (-1000,13150).
    const auto run = Run(std::string("@open \"") + kTraceSampleFloor +
                         "\"\nKX_AIN_REPORT_AREA_CREATE\n@pick -1000,13150\n@save \"" +
                         Saved("traced-floor.dxf") + "\"\n");
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    EXPECT_NE(run.out.find("自動生成されました。"), std::string::npos) << run.out;
    const auto areas = AreasOf("traced-floor.dxf");
    ASSERT_EQ(areas.size(), 1u) << run.out;
    // The right wall is two collinear lines in the plan: its meeting point is no corner.
    EXPECT_TRUE(HasCorners(areas[0].outline, {{-3000, 10000, 0}, {1000, 10000, 0},
                                              {1000, 16000, 0}, {-3000, 16000, 0}}))
        << areas[0].outline.size() << " corners\n" << run.out;
}

TEST_F(AreaLoadTest, ARoutePiecePickedTurnsTheRectangleAlongItsConnectionPoints)
{
    // The duct at (9000,2000) is turned by 30 degrees: picked at its middle, the rectangle's
    // sides run at 30 and 120 degrees from the base point to the end point.
    const double a = 30.0 * std::numbers::pi / 180.0;
    const host::Point3d middle(9000 + 1500 * std::cos(a), 2000 + 1500 * std::sin(a), 0);
    const host::Point3d base(12000, 0, 0), end(12500, 1500, 0);
    const auto run = Run(std::string("@open \"") + kTraceSampleFloor + "\"\nKX_AIN_REPORT_AREA_CREATE\n@pick " +
                         std::to_string(middle.x) + "," + std::to_string(middle.y) +
                         "\n12000,0\n12500,1500\n@save \"" + Saved("turned.dxf") + "\"\n");
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    const auto areas = AreasOf("turned.dxf");
    ASSERT_EQ(areas.size(), 1u) << run.out;
    const double dx = end.x - base.x, dy = end.y - base.y;
    const double along = dx * std::cos(a) + dy * std::sin(a);
    const double across = -dx * std::sin(a) + dy * std::cos(a);
    EXPECT_TRUE(HasCorners(areas[0].outline,
                           {base,
                            {base.x + along * std::cos(a), base.y + along * std::sin(a), 0},
                            end,
                            {base.x - across * std::sin(a), base.y + across * std::cos(a), 0}}))
        << run.out;
}

}  // namespace
