// Where the information texts of a route piece go: their angle from the piece's first end to its
// second, turned upright and kept within one turn, and the two lines on either side of the
// piece's middle.
#include "AddIn/KxAinReport/check/info_texts.h"

#include "kxcomn/data/tests/route_drawing_builder.h"

#include "host/editor/tests/document_fixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace kxreport {
namespace {

using InfoTextsTest = host::testing::DocumentFixture;

host::Point3d At(const host::Point3d& from, double distance, double angleDeg)
{
    const double a = angleDeg * std::numbers::pi / 180.0;
    return {from.x + distance * std::cos(a), from.y + distance * std::sin(a), 0.0};
}

TEST_F(InfoTextsTest, RouteTextsTurnUprightFromTheFirstEndToTheSecondInWholeDegrees)
{
    struct Case {
        const char* what;
        double pieceDeg;  // direction from the first end to the second
        double textDeg;
    };
    const Case cases[] = {
        {"first quadrant, as drawn", 30.0, 30.0},
        {"second quadrant, turned and kept within the turn", 120.0, 300.0},
        {"third quadrant, turned", 210.0, 30.0},
        {"fourth quadrant, as drawn", 300.0, 300.0},
        {"toward the lower right", 350.0, 350.0},
        {"straight up stays", 90.0, 90.0},
        {"just below up rounds to up and stays", 90.4, 90.0},
        {"past half a degree beyond up rounds on and turns", 90.6, 271.0},
        {"straight down turns to up", 270.0, 90.0},
        {"just past down stays", 270.6, 271.0},
        {"rounded to a whole turn gives 0", 359.6, 0.0},
    };
    kxcomn_test::RouteDrawingBuilder builder(*host::WorkingDatabase());
    const host::Point3d first{1000.0, 2000.0, 0.0};
    const double gs = 100.0;
    const InfoRun run;
    const AttributeLookUp noValues = [](const std::wstring&) { return std::wstring(); };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const host::Point3d second = At(first, 4000.0, c.pieceDeg);
        const host::ObjectId piece = builder.Piece(L"RT-PIPE", first, second, 1);
        const auto placement = PlaceBesideRoute(piece, noValues, run, gs);
        ASSERT_TRUE(placement);
        EXPECT_EQ(placement->angleDeg, c.textDeg);
        // A pipe piece drawn as a single line: both lines half the scale from its middle.
        const host::Point3d middle = At(first, 2000.0, c.pieceDeg);
        const host::Point3d above = At(middle, 0.5 * gs, c.textDeg + 90);
        const host::Point3d below = At(middle, 0.5 * gs, c.textDeg + 270);
        EXPECT_NEAR(placement->p1.x, above.x, 1e-6);
        EXPECT_NEAR(placement->p1.y, above.y, 1e-6);
        EXPECT_NEAR(placement->p2.x, below.x, 1e-6);
        EXPECT_NEAR(placement->p2.y, below.y, 1e-6);
    }
}

TEST_F(InfoTextsTest, AnEquipmentPartOrAnEntityWithoutRouteLineIsNotPlacedAsARoute)
{
    kxcomn_test::RouteDrawingBuilder builder(*host::WorkingDatabase());
    const AttributeLookUp noValues = [](const std::wstring&) { return std::wstring(); };
    const host::ObjectId equipment = builder.Piece(L"KK-PUMP", {0, 0, 0}, {1000, 0, 0}, 0);
    EXPECT_FALSE(PlaceBesideRoute(equipment, noValues, InfoRun{}, 100.0));
    EXPECT_FALSE(PlaceBesideRoute(host::ObjectId{}, noValues, InfoRun{}, 100.0));
}

}  // namespace
}  // namespace kxreport
