// The file's facets of pipes and their bends: cylinders, cones and revolved discs are cut in
// equal steps of the facet angle whatever their size, closed, wound outwards and on the exact
// faces; pictures ask for their own tolerance.
#include "host/solid/solid_model.h"

#include "host/geom/matrix.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
#include <numbers>
#include <utility>

namespace host {
namespace {

constexpr double kRoundPi = std::numbers::pi;

SolidModel RoundMade(Result<SolidModel> made)
{
    EXPECT_TRUE(made.HasValue());
    return std::move(*made);
}

// A bend: the disc of radius r whose centre lies bend from the z axis, turned about it.
Result<SolidModel> RoundBend(double r, double bend, double angle)
{
    auto section = SolidRegion::FromCircle({0, bend, 0}, {1, 0, 0}, r);
    if (!section)
        return section.error();
    return SolidModel::Revolve(*section, Point3d::kOrigin, {0, 0, 1}, angle);
}

// Every side of every triangle is used once each way by the triangles: the boundary is closed
// and its triangles wound alike.
void ExpectClosedAndWoundAlike(const SolidMesh& mesh)
{
    std::map<std::pair<int, int>, int> sides;
    for (std::size_t i = 0; i + 2 < mesh.triangles.size(); i += 3) {
        for (int k = 0; k < 3; ++k)
            ++sides[{mesh.triangles[i + k], mesh.triangles[i + (k + 1) % 3]}];
    }
    for (const auto& [side, uses] : sides) {
        ASSERT_EQ(uses, 1) << side.first << "-" << side.second;
        auto back = sides.find({side.second, side.first});
        ASSERT_TRUE(back != sides.end()) << side.first << "-" << side.second << " open";
    }
}

TEST(RoundMeshes, PipesBendsAndConesAreCutInEqualStepsWhateverTheirSize)
{
    // 20-degree steps: 18 around every circle, 5 along a right-angle bend.
    struct Case {
        const char* what;
        std::function<Result<SolidModel>()> make;
        std::size_t points;
        std::size_t triangles;
        double volume;  // of the facets, against the exact solid
    };
    const double ring = 18 * std::sin(2 * kRoundPi / 18) / (2 * kRoundPi);  // of a circle's area
    const double arc = std::sin(kRoundPi / 10) / (kRoundPi / 10);  // of a 90-degree bend's path
    const Case cases[] = {
        {"a 65A pipe", [] { return SolidModel::Frustum(2400, 38.15, 38.15); }, 36, 68, ring},
        {"a tank", [] { return SolidModel::Frustum(3000, 1500, 1500); }, 36, 68, ring},
        {"a reducer", [] { return SolidModel::Frustum(100, 40, 25); }, 36, 68, ring},
        {"a cone to a point", [] { return SolidModel::Frustum(80, 30, 0); }, 19, 34, ring},
        {"a 65A bend", [] { return RoundBend(38.15, 95.3, kRoundPi / 2); }, 108, 212, ring * arc},
        {"a bend the other way", [] { return RoundBend(38.15, 95.3, -kRoundPi / 2); }, 108, 212,
         ring * arc},
        {"a wide bend of a thin pipe", [] { return RoundBend(5, 2000, kRoundPi / 2); }, 108, 212,
         ring * arc},
        {"a ring", [] { return RoundBend(10, 50, 2 * kRoundPi); }, 324, 648, ring * arc},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const SolidModel solid = RoundMade(c.make());
        const SolidMesh mesh = solid.FileFacets();
        EXPECT_EQ(mesh.points.size(), c.points);
        EXPECT_EQ(mesh.triangles.size(), 3 * c.triangles);
        ExpectClosedAndWoundAlike(mesh);
        // Positive: wound outwards. The bend's path is a chord of its arc, ring and arc apart.
        EXPECT_NEAR(mesh.Volume() / solid.Volume(), c.volume, 0.004);
        // On the exact faces: every point within the solid's extents, which the facets reach.
        const Extents3d exact = solid.GetExtents();
        Extents3d facets;
        for (const Point3d& p : mesh.points)
            facets.AddPoint(p);
        EXPECT_LT(facets.Min().DistanceTo(exact.Min()), 0.02 * exact.Min().DistanceTo(exact.Max()));
        EXPECT_LT(facets.Max().DistanceTo(exact.Max()), 0.02 * exact.Min().DistanceTo(exact.Max()));
    }
}

TEST(RoundMeshes, EveryPointOfABendLiesOnItsSectionTurnedAboutTheAxis)
{
    const double r = 38.15, bend = 95.3;
    const SolidMesh mesh =
        RoundMade(RoundBend(r, bend, kRoundPi / 2)).FileFacets();
    for (const Point3d& p : mesh.points) {
        // The distance from the section's circle, which the turn carries round the z axis.
        const double fromAxis = std::hypot(p.x, p.y);
        EXPECT_NEAR(std::hypot(fromAxis - bend, p.z), r, 1e-9);
        EXPECT_GE(std::atan2(p.x, p.y), -kRoundPi / 2 - 1e-9);  // the turn is clockwise about +z
        EXPECT_LE(std::atan2(p.x, p.y), 1e-9);
    }
}

TEST(RoundMeshes, PicturesAskTheirOwnToleranceAndTheFileKeepsItsFacets)
{
    const SolidModel pipe = RoundMade(SolidModel::Frustum(100, 20, 20));
    const std::size_t fileSides = pipe.FileFacets().points.size() / 2;  // two rings
    // A close picture asks finer; the kernel cuts the circle within its tolerance.
    const SolidMesh picture = pipe.Triangulated(0.01);
    EXPECT_GT(picture.triangles.size(), 3 * 68u);
    EXPECT_NEAR(picture.Volume(), pipe.Volume(), pipe.Volume() * 1e-3);
    // The file's facets are the same after it as before.
    EXPECT_EQ(fileSides, 18u);
    EXPECT_EQ(pipe.FileFacets().points.size(), 36u);
}

TEST(RoundMeshes, AMovedPipeKeepsItsStepsAndACutOneIsTheKernelsOwn)
{
    const SolidModel pipe = RoundMade(SolidModel::Frustum(1000, 30, 30));
    const SolidModel moved =
        RoundMade(pipe.Transformed(Matrix3d::Rotation(kRoundPi / 3, {1, 1, 0}, {5, 0, 0})));
    EXPECT_EQ(moved.FileFacets().triangles.size(), 3u * 68);
    // A Boolean step makes a shape of its own, which the kernel cuts in the same steps, after a
    // finer picture of it as before one.
    const SolidModel cut =
        RoundMade(pipe.Combined(SolidBoolean::Subtract, RoundMade(SolidModel::Box(20, 20, 2000))));
    const SolidMesh before = cut.FileFacets();
    EXPECT_NEAR(before.Volume(), cut.Volume(), cut.Volume() * 0.05);
    (void)cut.Triangulated(0.01);
    const SolidModel again = RoundMade(cut.Transformed(Matrix3d()));
    EXPECT_EQ(again.FileFacets().triangles.size(), before.triangles.size());
}

}  // namespace
}  // namespace host
