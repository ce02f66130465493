// A point against a closed lightweight polyline: inside, on its path, or outside, with straight
// and bulged segments.
#include "host/db/entities/polyline.h"

#include <gtest/gtest.h>

namespace host {
namespace {

// An empty bulge list means straight segments throughout; otherwise there must be a bulge for each
// point, since the list is indexed along with the points. A bulge belongs to the segment that
// starts at its point.
std::unique_ptr<Polyline> ClosedPath(const std::vector<Point2d>& points,
                                     const std::vector<double>& bulges)
{
    auto p = std::make_unique<Polyline>();
    for (std::size_t i = 0; i < points.size(); ++i)
        EXPECT_EQ(p->AddVertexAt(static_cast<int>(i), points[i], bulges.empty() ? 0.0 : bulges[i]),
                  Status::Ok);
    // Closing also adds the segment from the last point to the first. PointContainment answers
    // NotApplicable without it.
    EXPECT_EQ(p->SetClosed(true), Status::Ok);
    return p;
}

struct ContainmentCase {
    const char* what;
    Point3d point;
    // 1 is inside, 0 on the path and -1 outside.
    int expected;
};

TEST(PolylineContainment, SquareInsideOnAndOutside)
{
    const auto square = ClosedPath({{0, 0}, {10, 0}, {10, 10}, {0, 10}}, {});
    // The tolerance is 0.001, so a point 0.0005 beyond the top edge is still on the path, while
    // one 0.1 inside a corner is not. The point at z = 40 counts as inside because height plays no
    // part.
    const ContainmentCase cases[] = {
        {"centre", Point3d(5, 5, 0), 1},          {"near a corner", Point3d(0.1, 9.9, 0), 1},
        {"on an edge", Point3d(10, 4, 0), 0},      {"on a corner", Point3d(0, 0, 0), 0},
        {"within tolerance", Point3d(5, 10.0005, 0), 0},
        {"right of it", Point3d(11, 5, 0), -1},    {"below, in line", Point3d(5, -3, 0), -1},
        {"above the plane", Point3d(5, 5, 40), 1},
    };
    for (const ContainmentCase& c : cases)
        EXPECT_EQ(*square->PointContainment(c.point, 1e-3), c.expected) << c.what;
}

TEST(PolylineContainment, BulgedSegmentsCountAsArcs)
{
    // A disc of radius 5 about (5, 0) from two half-circle bulges.
    const auto disc = ClosedPath({{0, 0}, {10, 0}}, {1.0, 1.0});
    // (9.5, 4.5) lies in the disc's box, but it is about 6.36 from the centre (5, 0), more than
    // the radius 5. A test against the box or the chord alone would get these cases wrong.
    const ContainmentCase cases[] = {
        {"centre", Point3d(5, 0, 0), 1},       {"inside the upper half", Point3d(5, 4.9, 0), 1},
        {"on the arc", Point3d(5, 5, 0), 0},   {"on the lower arc", Point3d(5, -5, 0), 0},
        {"inside the box only", Point3d(9.5, 4.5, 0), -1},
        {"far away", Point3d(20, 0, 0), -1},
    };
    for (const ContainmentCase& c : cases)
        EXPECT_EQ(*disc->PointContainment(c.point, 1e-3), c.expected) << c.what;
    // A square with its top edge bulged outwards by more than half a turn.
    const auto bump = ClosedPath({{0, 0}, {10, 0}, {10, 10}, {0, 10}}, {0, 0, 2.0, 0});
    // The chord is 10 long, so bulge 2 lifts the arc by 2 * 5 = 10 to y = 20. (5, 15) is above the
    // square's corners yet inside the bump, and (5, 25) is past its top.
    EXPECT_EQ(*bump->PointContainment(Point3d(5, 15, 0), 1e-3), 1);
    EXPECT_EQ(*bump->PointContainment(Point3d(5, 25, 0), 1e-3), -1);
}

TEST(PolylineContainment, OpenPolylinesHaveNoInside)
{
    auto open = std::make_unique<Polyline>();
    ASSERT_EQ(open->AddVertexAt(0, Point2d(0, 0)), Status::Ok);
    ASSERT_EQ(open->AddVertexAt(1, Point2d(10, 0)), Status::Ok);
    ASSERT_EQ(open->AddVertexAt(2, Point2d(10, 10)), Status::Ok);
    // (8, 2) would be inside if the path were closed, so the answer comes from the polyline being
    // open and not from where the point lies.
    EXPECT_EQ(open->PointContainment(Point3d(8, 2, 0), 1e-3).status(), Status::NotApplicable);
}

}  // namespace
}  // namespace host
