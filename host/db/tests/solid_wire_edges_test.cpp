// What a wireframe shows of a solid's triangulated boundary.
#include "host/db/entities/solid_wire_edges.h"

#include <gtest/gtest.h>

#include "host/solid/solid_model.h"

#include <cmath>

namespace {

using host::Point3d;
using host::SolidMesh;

// How many of the two points' coordinates differ.
int DifferingCoordinates(const Point3d& a, const Point3d& b)
{
    // Coordinates that agree within this tolerance count as equal, so rounding in the mesh's
    // points is not taken for a slant.
    const double tolerance = 1e-9;
    return int(std::abs(a.x - b.x) > tolerance) + int(std::abs(a.y - b.y) > tolerance) +
           int(std::abs(a.z - b.z) > tolerance);
}

TEST(WireframeSides, TwoTrianglesShowTheirFoldButNotTheDiagonalOfAFlatSquare)
{
    struct Case {
        const char* what;
        Point3d fourth;
        std::size_t sides;
    };
    // Lifting the fourth corner by h turns the second triangle's normal to (h, -h, 1), so the
    // planes meet at atan(h * sqrt 2): about 1.4 and 0.14 degrees in the last two cases.
    const Case cases[] = {
        {"flat: the shared diagonal hidden", {0, 1, 0}, 4},
        {"folded upright: the fold shown", {1, 0, 1}, 5},
        {"folded by a degree: shown", {0, 1, std::tan(M_PI / 180.0)}, 5},
        {"folded by a tenth of a degree: flat", {0, 1, std::tan(M_PI / 1800.0)}, 4},
    };
    for (const Case& c : cases) {
        SolidMesh mesh;
        mesh.points = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, c.fourth};
        // The triangles share side 0-2, which leaves four outer sides: 4 means the diagonal was
        // dropped, 5 that it was kept.
        mesh.triangles = {0, 1, 2, 0, 2, 3};
        EXPECT_EQ(host::WireframeSides(mesh).size(), c.sides) << c.what;
    }
}

TEST(WireframeSides, ABoxShowsOnlyItsEdges)
{
    auto box = host::SolidModel::Box(300, 200, 100);
    ASSERT_TRUE(box);
    const SolidMesh mesh = box->FileFacets();
    const auto sides = host::WireframeSides(mesh);
    ASSERT_FALSE(sides.empty());
    // A box edge runs along one axis, so its ends differ in one coordinate; a face's diagonal
    // differs in two.
    for (const auto& [from, to] : sides)
        EXPECT_EQ(DifferingCoordinates(mesh.points[from], mesh.points[to]), 1)
            << "a side across a face";
    // The list holds three indices per triangle. With two triangles on each face that is 36,
    // against a box's 12 edges.
    EXPECT_LT(sides.size(), mesh.triangles.size()) << "fewer lines than the triangles' sides";
}

TEST(WireframeSides, ACylindersCapsShowTheirCircleNotTheirTriangles)
{
    const double radius = 50;
    // Equal radii make the frustum a cylinder; the distance checks below need its axis on world z.
    auto cylinder = host::SolidModel::Frustum(200, radius, radius);
    ASSERT_TRUE(cylinder);
    const SolidMesh mesh = cylinder->FileFacets();
    const auto sides = host::WireframeSides(mesh);
    int onCaps = 0;
    for (const auto& [from, to] : sides) {
        const Point3d& a = mesh.points[from];
        const Point3d& b = mesh.points[to];
        // Each cap lies at one height, so a side whose ends differ in z belongs to the side
        // surface.
        if (std::abs(a.z - b.z) > 1e-9)
            continue;  // along the side surface
        ++onCaps;
        EXPECT_NEAR(std::hypot(a.x, a.y), radius, 1e-6) << "a cap's side inside its circle";
        EXPECT_NEAR(std::hypot(b.x, b.y), radius, 1e-6) << "a cap's side inside its circle";
    }
    EXPECT_GT(onCaps, 0) << "the caps' circles are drawn";
}

}  // namespace
