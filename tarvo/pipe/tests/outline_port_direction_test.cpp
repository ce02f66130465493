// The port direction read from a part's drawing: the member line through the port turned a
// quarter toward the side its hidden-line outline holds, to the left without an outline, and
// left alone without a member line through the port.
#include "tarvo/pipe/commands/outline_port_direction.h"

#include "kxcomn/data/tests/route_drawing_builder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <optional>
#include <string>
#include <vector>

namespace tarvo::testing::outline_port_direction_test {
namespace {

TEST(OutlinePortDirection, TheMemberLineThroughThePortTurnsTowardTheOutline)
{
    struct Case {
        const char* name;
        std::wstring lineLayer;
        std::vector<host::Point2d> outline;
        std::optional<double> degrees;  // none: the direction is left alone
    };
    const Case cases[] = {
        {"outline above the line", L"0", {{0, 0}, {200, 0}, {200, 100}, {0, 100}}, 90.0},
        {"outline below the line", L"0", {{0, 0}, {200, 0}, {200, -100}, {0, -100}}, 270.0},
        {"no outline", L"0", {}, 90.0},
        {"the line on another layer", L"OTHER", {{0, 0}, {200, 0}, {200, 100}, {0, 100}},
         std::nullopt},
    };
    kxcomn_test::RouteDrawingBuilder builder;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        kxcomn_test::PartSpec spec;
        spec.name = L"KK-001";
        spec.connectMarks = {{100, 0, 0}};
        spec.hiddenOutline = c.outline;
        spec.codeLayerLines = {{c.lineLayer, {200, 0, 0}}};
        const host::ObjectId part = builder.Place(spec);
        double direction = -1.0;
        ASSERT_TRUE(CPipeView_GetOutlinePortDirection(nullptr, part, {100, 0.3, 0}, direction));
        if (!c.degrees) {
            EXPECT_EQ(direction, -1.0);
            continue;
        }
        EXPECT_NEAR(std::cos(direction), std::cos(*c.degrees * std::numbers::pi / 180), 1e-9);
        EXPECT_NEAR(std::sin(direction), std::sin(*c.degrees * std::numbers::pi / 180), 1e-9);
    }
    double untouched = 1.0;
    EXPECT_FALSE(CPipeView_GetOutlinePortDirection(nullptr, host::ObjectId{}, {0, 0, 0}, untouched));
    EXPECT_EQ(untouched, 1.0);
}

}  // namespace
}  // namespace tarvo::testing::outline_port_direction_test
