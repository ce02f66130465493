// Fitting-geometry helpers: entity setters, the size comparison, the default elbow radius and
// the perpendicular corner.
#include "tarvo/duct/core/fitting_geometry_helpers.h"

#include "tarvo/common/plugin_settings.h"
#include "tarvo/app/tests/tarvo_fixture.h"
#include "tarvo/duct/core/engine_values.h"

#include "host/db/entities/arc.h"
#include "host/db/entities/circle.h"
#include "host/db/entities/line.h"
#include "host/db/entities/point_entity.h"
#include "host/geom/point_vector.h"

#include <gtest/gtest.h>

#include <numbers>

namespace tarvo::testing {
namespace {

// The entity setters take all they need as arguments. The default radius also follows the RVM
// setting, so that test writes the setting before each call.
class FittingGeometryHelpersTest : public TarvoTest {};

// Not parallel to the Z axis, so a setter that left the normal alone would fail the checks below.
const host::Vector3d kTilted(0, 1, 1);

TEST_F(FittingGeometryHelpersTest, EntitySettersLayThemFlatInThePlan)
{
    // Point, line and circle are given a tilted normal and a thickness of 5 beforehand. The flat
    // normal and zero thickness found afterwards must therefore come from the setter, not from
    // construction.
    host::PointEntity point({1, 1, 1});
    (void)point.SetNormal(kTilted);
    (void)point.SetThickness(5);
    DuctCore_SetPoint(point, {10, 20, 30});
    EXPECT_TRUE(point.Position().IsEqualTo({10, 20, 30}));
    EXPECT_TRUE(point.Normal().IsEqualTo(host::Vector3d::kZAxis));
    EXPECT_EQ(point.Thickness(), 0.0);

    host::Line line({0, 0, 0}, {1, 0, 0});
    (void)line.SetNormal(kTilted);
    (void)line.SetThickness(5);
    DuctCore_SetLine(line, {1, 2, 0}, {3, 4, 0});
    EXPECT_TRUE(line.Start().IsEqualTo({1, 2, 0}));
    EXPECT_TRUE(line.End().IsEqualTo({3, 4, 0}));
    EXPECT_TRUE(line.Normal().IsEqualTo(host::Vector3d::kZAxis));
    EXPECT_EQ(line.Thickness(), 0.0);

    host::Circle circle({0, 0, 0}, kTilted, 1);
    (void)circle.SetThickness(5);
    DuctCore_SetCircle(circle, {5, 5, 0}, 40);
    EXPECT_TRUE(circle.Center().IsEqualTo({5, 5, 0}));
    EXPECT_EQ(circle.Radius(), 40);
    EXPECT_TRUE(circle.Normal().IsEqualTo(host::Vector3d::kZAxis));
    EXPECT_EQ(circle.Thickness(), 0.0);

    // Arc angles go in and come out in radians, unlike the degrees of the perpendicular corner
    // below.
    host::Arc arc({0, 0, 0}, kTilted, 1, 0, 1);
    DuctCore_SetArc(arc, {5, 5, 0}, 40, std::numbers::pi / 2, std::numbers::pi);
    EXPECT_TRUE(arc.Center().IsEqualTo({5, 5, 0}));
    EXPECT_EQ(arc.Radius(), 40);
    EXPECT_NEAR(arc.StartAngleRad(), std::numbers::pi / 2, 1e-12);
    EXPECT_NEAR(arc.EndAngleRad(), std::numbers::pi, 1e-12);
    EXPECT_TRUE(arc.Normal().IsEqualTo(host::Vector3d::kZAxis));
}

TEST_F(FittingGeometryHelpersTest, CompareLengthByProductOrByValue)
{
    // With useProduct 1 the result is c x d, and reached tells whether it is at least a x b: 400 x
    // 150 = 60000 equals 300 x 200 and counts as reached, 100 x 150 = 15000 does not. With 0 the
    // result is value, compared with limit, and the products play no part.
    struct Case {
        const char* what;
        int useProduct;
        double a, b, limit, c, d, value;
        double result;
        int reached;
    };
    const Case cases[] = {
        {"product at least the other", 1, 300, 200, 0, 400, 150, 9, 60000, 1},
        {"product below the other", 1, 300, 200, 0, 100, 150, 9, 15000, 0},
        {"value at the limit", 0, 300, 200, 250, 1, 1, 250, 250, 1},
        {"value below the limit", 0, 300, 200, 250, 1, 1, 249, 249, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // -1 is neither answer, so a call that left the flag unwritten would fail.
        int reached = -1;
        EXPECT_DOUBLE_EQ(
            DuctCore_CompareLength(c.useProduct, c.a, c.b, c.limit, c.c, c.d, c.value, reached),
            c.result);
        EXPECT_EQ(reached, c.reached);
    }
}

TEST_F(FittingGeometryHelpersTest, DefaultElbowRadius)
{
    // Without RVM the radius is half the smaller size: 600 / 2 = 300, while 300 / 2 = 150 is
    // raised to 200. With RVM it is half the larger size, rounded up to the next 50: 650 / 2 = 325
    // becomes 350, 1000 / 2 = 500 stays, and 150 is again raised to 200.
    struct Case {
        const char* what;
        bool rvm;
        double a, b, radius;
    };
    const Case cases[] = {
        {"half the smaller", false, 600, 1000, 300},
        {"at least 200", false, 300, 500, 200},
        {"RVM: half the larger up to 50", true, 600, 650, 350},
        {"RVM: a multiple of 50 stays", true, 1000, 600, 500},
        {"RVM: at least 200", true, 100, 300, 200},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Written on every round, since the setting would otherwise carry over from the case
        // before.
        Settings().rvmCustomer = c.rvm;
        EXPECT_DOUBLE_EQ(DuctCore_GetDefaultElbowRadius(c.a, c.b), c.radius);
    }
}

TEST_F(FittingGeometryHelpersTest, PerpendicularCorner)
{
    DuctCore_SetSymbolLength(200);
    struct Case {
        const char* what;
        double dir1, dir2;
        host::Point3d first, second;
        int result;
        host::Point3d centre;
        double radius, start, end;
    };
    // In the first case the perpendiculars to the two directions cross at (0, 100). Seen from
    // there, (0, 0) lies at 270 degrees and (100, 100) at 0, which gives the start and end of a
    // counterclockwise arc. Exchanging the two ends yields the same arc, because start and end are
    // put back into that order.
    const Case cases[] = {
        {"a quarter turn", 0, 90, {0, 0, 0}, {100, 100, 0}, 0, {0, 100, 0}, 100, 270, 0},
        {"the other way round is swapped",
         90,
         0,
         {100, 100, 0},
         {0, 0, 0},
         0,
         {0, 100, 0},
         100,
         270,
         0},
        {"parallel", 0, 0, {0, 0, 0}, {100, 0, 0}, -1, {0, 0, 0}, 0.01, 0, 359},
        {"opposite directions are parallel too", 0, 180, {0, 0, 0}, {100, 50, 0}, -1,
         {0, 0, 0}, 0.01, 0, 359},
        {"a normal of 270 + 90 wraps to 0", 270, 0, {0, 0, 0}, {100, -100, 0}, 0, {100, 0, 0},
         100, 180, 270},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // None of these starting values is expected in any case. The parallel cases thus show that
        // all four outputs are written even when the result is -1.
        host::Point3d centre(7, 7, 7);
        double radius = -1, start = -1, end = -1;
        EXPECT_EQ(DuctCore_GetPerpendicularCorner(c.dir1, c.dir2, c.first, c.second, centre, radius,
                                                  start, end),
                  c.result);
        EXPECT_TRUE(centre.IsEqualTo(c.centre));
        EXPECT_NEAR(radius, c.radius, 1e-9);
        EXPECT_NEAR(start, c.start, 1e-9);
        EXPECT_NEAR(end, c.end, 1e-9);
    }
}

}  // namespace
}  // namespace tarvo::testing
