// The sample drawing of the route_attributes job is the builder's route, and the walk on it through
// the real Tarvo.arx takes the stretch through the valve and the tee and leaves the branch.
#include "AddIn/KX_SWTool/tests/route_attributes_sample.h"

#include "AddIn/KX_SWTool/range/range_walk.h"
#include "AddIn/KX_SWTool/tests/swtool_fixture.h"

#include "host/dxf/dxf_file.h"

#include <algorithm>

namespace {

class RouteAttributesSampleTest : public kxswtool_test::SwToolFixture {};

TEST_F(RouteAttributesSampleTest, TheSampleDrawingIsTheBuildersRoute)
{
    kxcomn_test::RouteDrawingBuilder own;
    (void)kxswtool_test::BuildRouteAttributesSample(own);
    auto built = host::dxf::WriteText(own.Db());
    ASSERT_TRUE(built);
    // Kept beside the case, so that a changed builder's drawing can replace the sample.
    std::ofstream(Folder() / "route_attributes.dxf", std::ios::binary) << *built;
    auto sample = host::ReadFileBytes(std::filesystem::path(KX_SOURCE_ROOT) / "data" / "Drawings" /
                                      "route_attributes.dxf");
    ASSERT_TRUE(sample);
    EXPECT_TRUE(*sample == *built) << "data/Drawings/route_attributes.dxf is not the builder's";
}

TEST_F(RouteAttributesSampleTest, TheStretchPassesTheValveAndTheTeeAndLeavesTheBranch)
{
    LoadTarvo();
    const auto s = kxswtool_test::BuildRouteAttributesSample(Builder());
    host::ObjectIdList stretch = kxswtool::WalkStretch(s.rt1, s.rt3, kxswtool::MainPlugInAnswers());
    host::ObjectIdList expected{s.rt1, s.valve, s.rt2, s.tee, s.rt3};
    std::sort(stretch.begin(), stretch.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(stretch, expected);
    EXPECT_TRUE(kxswtool::WalkStretch(s.rt2, s.rt2, kxswtool::MainPlugInAnswers()).empty());
}

}  // namespace
