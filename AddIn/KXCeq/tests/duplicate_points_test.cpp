#include "AddIn/KXCeq/records/duplicate_points.h"

#include "host/geom/tolerance.h"

#include <gtest/gtest.h>

using kxceq::CeqImport_RemoveDuplicatePoints;
using host::Point3d;

TEST(RemoveDuplicatePoints, KeepsTheFirstPointOfEachPlace)
{
    const double step = host::GetTolerance().equalPoint * 0.75;  // neighbours equal, ends not
    const Point3d a{0, 0, 0}, b{100, 0, 0};
    struct Case {
        const char* what;
        std::vector<Point3d> points;
        std::vector<Point3d> expected;
    };
    const Case cases[] = {
        {"an empty list", {}, {}},
        {"one point", {a}, {a}},
        {"A B A B", {a, b, a, b}, {a, b}},
        {"a chain within the tolerance loses its middle", {a, {step, 0, 0}, {2 * step, 0, 0}},
         {a, {2 * step, 0, 0}}},
        {"all equal", {b, b, b, b}, {b}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto points = c.points;
        CeqImport_RemoveDuplicatePoints(points);
        ASSERT_EQ(points.size(), c.expected.size());
        for (std::size_t i = 0; i < points.size(); ++i)
            EXPECT_TRUE(points[i].x == c.expected[i].x && points[i].y == c.expected[i].y &&
                        points[i].z == c.expected[i].z)
                << i;
    }
}
