// The level of the plane through three ground-level points, inside and outside their triangle.
#include "AddIn/KXSetMlevel/levels/plane_level.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

using kxmlevel::GroundPoint;

GroundPoint At(double x, double y, double level)
{
    return {.set = 1, .x = x, .y = y, .z = 0, .level = level};
}

struct PlaneCase {
    const char* says;
    GroundPoint a, b, c;
    double x, y;
    std::optional<double> level;
};

TEST(PlaneLevel, GivesThePlanesLevelOrNone)
{
    // These three points span the plane level = 100 + 0.1 x + 0.2 y: (500, 500) gives 100 + 50 +
    // 100 = 250, and (2000, 0) gives 300.
    const GroundPoint a = At(0, 0, 100), b = At(1000, 0, 200), c = At(0, 1000, 300);
    GroundPoint unset = c;
    // The coordinates stay those of C, so the flag alone must make the result none.
    unset.set = 0;
    const PlaneCase cases[] = {
        {"inside the triangle", a, b, c, 500, 500, 250.0},
        {"beyond B the plane is extended", a, b, c, 2000, 0, 300.0},
        {"at A the level is A's", a, b, c, 0, 0, 100.0},
        {"three points on one line give none", a, b, At(2000, 0, 300), 500, 500, std::nullopt},
        {"a point not set gives none", a, b, unset, 500, 500, std::nullopt},
    };
    for (const PlaneCase& row : cases) {
        SCOPED_TRACE(row.says);
        const auto level = kxmlevel::PlaneLevel(row.a, row.b, row.c, row.x, row.y);
        // Asserted, not expected: the comparison below dereferences both optionals.
        ASSERT_EQ(level.has_value(), row.level.has_value());
        if (level)
            EXPECT_NEAR(*level, *row.level, 1e-9);
    }
}

// The points are shared by the whole process, so the test resets them before it starts and again
// at its end, or its levels would reach other tests.
TEST(PlaneLevel, InterpolatesOverTheProcesssPoints)
{
    kxmlevel::ResetGroundPoints();
    auto& points = kxmlevel::GroundPoints().points;
    points[kxmlevel::kPointA] = At(0, 0, 100);
    points[kxmlevel::kPointB] = At(1000, 0, 200);
    // A value no case yields, to show that a failed call leaves the output as it was.
    double level = -1;
    EXPECT_FALSE(kxmlevel::Mlevel_InterpolateLevel(500, 500, level));
    EXPECT_EQ(level, -1);
    points[kxmlevel::kPointC] = At(0, 1000, 300);
    ASSERT_TRUE(kxmlevel::Mlevel_InterpolateLevel(500, 500, level));
    EXPECT_NEAR(level, 250, 1e-9);
    kxmlevel::ResetGroundPoints();
}

}  // namespace
