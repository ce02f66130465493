// The faceted body of a solid as its file keeps it: triangles of one plane that meet along their
// sides are one face when their outline is one simple cycle, and every side stays shared by the
// two faces it bounds.
#include "host/solid/acis_body.h"
#include "host/solid/solid_model.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <numbers>
#include <string>

namespace host {
namespace {

// The number of records of each type the text form holds ("face", "loop", "coedge", ...).
std::map<std::string, int> RecordCounts(const SolidMesh& mesh)
{
    std::map<std::string, int> counts;
    for (const std::string& line : FacetedBodyText(mesh)) {
        const std::size_t space = line.find(' ');
        if (space != std::string::npos && line.find(" $") == space)
            ++counts[line.substr(0, space)];
    }
    return counts;
}

SolidMesh MeshOf(Result<SolidModel> made)
{
    EXPECT_TRUE(made.HasValue());
    return made.HasValue() ? made->FileFacets() : SolidMesh{};
}

TEST(FacetedBody, TrianglesOfOnePlaneAreOneFaceAndEverySideIsSharedByTwo)
{
    struct Case {
        const char* what;
        std::function<SolidMesh()> mesh;
        int faces;
        int edges;
        int vertices;
    };
    const Case cases[] = {
        // Six sides of four corners each: twelve edges, eight corners.
        {"a box", [] { return MeshOf(SolidModel::Box(100, 50, 20)); }, 6, 12, 8},
        // 18 quads round the side and the two end discs.
        {"a pipe", [] { return MeshOf(SolidModel::Frustum(2400, 38.15, 38.15)); }, 20, 54, 36},
        // 18 triangles to the point, the base disc.
        {"a cone", [] { return MeshOf(SolidModel::Frustum(80, 30, 0)); }, 19, 36, 19},
        // A quad ring for each of the 5 steps and the two end discs.
        {"a bend", [] {
             auto section = SolidRegion::FromCircle({0, 95.3, 0}, {1, 0, 0}, 38.15);
             EXPECT_TRUE(section.HasValue());
             return MeshOf(SolidModel::Revolve(*section, Point3d::kOrigin, {0, 0, 1},
                                               std::numbers::pi / 2));
         }, 92, 18 * 6 + 18 * 5, 108},
        // Two triangles meeting at a corner only, each its own face (a tetrahedron pair
        // touching at a point is no case for one face either): a tetrahedron stays four.
        {"a tetrahedron", [] {
             SolidMesh m;
             m.points = {{0, 0, 0}, {10, 0, 0}, {0, 10, 0}, {0, 0, 10}};
             m.triangles = {0, 2, 1, 0, 1, 3, 1, 2, 3, 0, 3, 2};
             return m;
         }, 4, 6, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::map<std::string, int> counts = RecordCounts(c.mesh());
        EXPECT_EQ(counts.at("face"), c.faces);
        EXPECT_EQ(counts.at("loop"), c.faces);
        EXPECT_EQ(counts.at("plane-surface"), c.faces);
        EXPECT_EQ(counts.at("edge"), c.edges);
        EXPECT_EQ(counts.at("straight-curve"), c.edges);
        EXPECT_EQ(counts.at("coedge"), 2 * c.edges);  // every side bounds two faces
        EXPECT_EQ(counts.at("vertex"), c.vertices);
    }
}

TEST(FacetedBody, AFaceAroundAHoleStaysInTriangles)
{
    // A square plate of 30 with a square hole of 10 through it: the top and bottom each ring
    // the hole, so they keep their triangles; the eight walls are a face each.
    SolidMesh m;
    const double outer[4][2] = {{0, 0}, {30, 0}, {30, 30}, {0, 30}};
    const double inner[4][2] = {{10, 10}, {20, 10}, {20, 20}, {10, 20}};
    for (double z : {0.0, 5.0}) {
        for (const auto& p : outer)
            m.points.push_back({p[0], p[1], z});
        for (const auto& p : inner)
            m.points.push_back({p[0], p[1], z});
    }
    // Points: bottom outer 0-3, bottom inner 4-7, top outer 8-11, top inner 12-15.
    auto quad = [&](int a, int b, int c, int d) {
        m.triangles.insert(m.triangles.end(), {a, b, c, a, c, d});
    };
    for (int k = 0; k < 4; ++k) {
        const int n = (k + 1) % 4;
        quad(8 + k, 8 + n, 12 + n, 12 + k);  // top ring, seen from +z
        quad(k, 4 + k, 4 + n, n);             // bottom ring, seen from -z
        quad(k, n, 8 + n, 8 + k);             // outer wall
        quad(4 + k, 12 + k, 12 + n, 4 + n);   // inner wall, facing the hole
    }
    ASSERT_GT(m.Volume(), 0);
    const std::map<std::string, int> counts = RecordCounts(m);
    EXPECT_EQ(counts.at("face"), 8 + 16);
    EXPECT_EQ(counts.at("coedge"), 2 * counts.at("edge"));
    EXPECT_EQ(counts.at("vertex"), 16);
}

}  // namespace
}  // namespace host
