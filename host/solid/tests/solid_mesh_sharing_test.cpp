// Triangles made once and shared: a moved or turned solid takes its triangles from the solid it
// came from, primitives built alike share theirs, and no kernel step on one changes another's.
#include "host/solid/solid_model.h"

#include "host/geom/matrix.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>

namespace host {
namespace {

constexpr double kSharingPi = std::numbers::pi;

SolidModel MadeForSharing(Result<SolidModel> made)
{
    EXPECT_TRUE(made.HasValue());
    return std::move(*made);
}

// The same triangles, each point of actual where m takes the point of expected.
void ExpectMovedMesh(const SolidMesh& actual, const SolidMesh& expected, const Matrix3d& m)
{
    ASSERT_EQ(actual.triangles, expected.triangles);
    ASSERT_EQ(actual.points.size(), expected.points.size());
    for (std::size_t i = 0; i < actual.points.size(); ++i) {
        const Point3d want = m * expected.points[i];
        ASSERT_NEAR(actual.points[i].DistanceTo(want), 0.0, 1e-9) << "point " << i;
    }
}

TEST(SolidMeshSharing, AMovedOrTurnedSolidHasTheTrianglesOfItsSourceMoved)
{
    struct Case {
        const char* what;
        std::function<Result<SolidModel>()> make;
        Matrix3d move;
    };
    const Matrix3d turn = Matrix3d::Rotation(kSharingPi / 3, {1, 1, 0}, {5, 0, 0});
    const Matrix3d shift = Matrix3d::Translation({200, -40, 7});
    const Case cases[] = {
        {"a cylinder moved", [] { return SolidModel::Frustum(100, 20, 20); }, shift},
        {"a cone turned", [] { return SolidModel::Frustum(80, 30, 0); }, turn},
        {"a sphere moved then turned", [] { return SolidModel::Sphere(15); }, turn * shift},
        {"a cut box turned",
         [] {
             return SolidModel::Box(40, 40, 40)->Combined(SolidBoolean::Subtract,
                                                          *SolidModel::Frustum(60, 10, 10));
         },
         turn},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const SolidModel source = MadeForSharing(c.make());
        // Moved in two steps where the case has two, as a drawing moves a solid twice.
        SolidModel placed = source;
        placed = MadeForSharing(placed.Transformed(c.move));
        for (double tolerance : {0.5, 0.05}) {
            const SolidMesh original = source.Triangulated(tolerance);
            ASSERT_FALSE(original.triangles.empty());
            ExpectMovedMesh(placed.Triangulated(tolerance), original, c.move);
            EXPECT_NEAR(placed.Triangulated(tolerance).Volume(), original.Volume(),
                        original.Volume() * 1e-9);
        }
        EXPECT_NEAR(placed.Volume(), source.Volume(), source.Volume() * 1e-9);
    }
}

TEST(SolidMeshSharing, PrimitivesBuiltAlikeShareTrianglesAndOthersDoNot)
{
    const SolidMesh first = MadeForSharing(SolidModel::Frustum(1000, 53, 53)).Triangulated(0.5);
    const SolidMesh again = MadeForSharing(SolidModel::Frustum(1000, 53, 53)).Triangulated(0.5);
    ExpectMovedMesh(again, first, Matrix3d());
    // A wider cylinder, and a cone of the same base, are meshes of their own.
    const SolidMesh wider = MadeForSharing(SolidModel::Frustum(1000, 54, 54)).Triangulated(0.5);
    Extents3d box;
    for (const Point3d& p : wider.points)
        box.AddPoint(p);
    EXPECT_NEAR(box.Max().x, 54, 1e-9);
    const SolidMesh cone = MadeForSharing(SolidModel::Frustum(1000, 53, 0)).Triangulated(0.5);
    EXPECT_NEAR(cone.Volume(), kSharingPi * 53 * 53 * 1000 / 3, kSharingPi * 53 * 53 * 1000 * 0.01);
}

TEST(SolidMeshSharing, ABooleanOnAMovedCopyLeavesItsSourceAsItWas)
{
    const SolidModel source = MadeForSharing(SolidModel::Box(100, 100, 100));
    const SolidMesh before = source.Triangulated(0.5);
    const double volumeBefore = source.Volume();
    const SolidModel copy =
        MadeForSharing(source.Transformed(Matrix3d::Translation({50, 50, 0})));
    // The copy is cut by a cylinder and united with its source: the kernel's steps may touch
    // their inputs, and the source shares the copy's triangles but none of its faces.
    const SolidModel cut = MadeForSharing(
        copy.Combined(SolidBoolean::Subtract, MadeForSharing(SolidModel::Frustum(300, 20, 20))));
    const SolidModel joined = MadeForSharing(cut.Combined(SolidBoolean::Union, source));
    // The cylinder takes a quarter of itself out of the copy's corner at the source's centre;
    // the source fills that corner again.
    EXPECT_NEAR(cut.Volume(), 1e6 - kSharingPi * 400 * 100 / 4, 1.0);
    EXPECT_NEAR(joined.Volume(), 1.75e6, 1.0);
    ExpectMovedMesh(source.Triangulated(0.5), before, Matrix3d());
    EXPECT_DOUBLE_EQ(source.Volume(), volumeBefore);
    // The source's next step sees the source, not the copy.
    const SolidModel common = MadeForSharing(
        SolidModel::CommonVolume(source, MadeForSharing(SolidModel::Box(50, 50, 50))));
    EXPECT_NEAR(common.Volume(), 125000, 1e-6);
}

TEST(SolidMeshSharing, ScaledMirroredAndTinySolidsGoThroughTheChecks)
{
    const SolidModel box = MadeForSharing(SolidModel::Box(2, 4, 6));
    const SolidModel doubled = MadeForSharing(box.Transformed(Matrix3d::Scaling(2, {0, 0, 0})));
    EXPECT_NEAR(doubled.Volume(), 48 * 8, 1e-9);
    EXPECT_NEAR(doubled.Triangulated(0.5).Volume(), 48 * 8, 1e-9);
    Matrix3d mirror;
    mirror(0, 0) = -1;
    const SolidModel mirrored =
        MadeForSharing(box.Transformed(mirror * Matrix3d::Translation({10, 0, 0})));
    EXPECT_NEAR(mirrored.Volume(), 48, 1e-9);
    EXPECT_NEAR(mirrored.Triangulated(0.5).Volume(), 48, 1e-9);
    EXPECT_NEAR(mirrored.GetExtents().Min().x, -11, 1e-6);
    // Below the kernel's sizes and volumes the primitives are refused as every other step is.
    auto thin = SolidModel::Box(1e-8, 1, 1);
    ASSERT_FALSE(thin.HasValue());
    EXPECT_FALSE(thin.error().message.empty());
    auto speck = SolidModel::Sphere(1e-4);
    ASSERT_FALSE(speck.HasValue());
    EXPECT_EQ(speck.error().status, Status::NullExtents);
}

TEST(SolidMeshSharing, EveryToleranceAskedInTurnGetsTrianglesWithinIt)
{
    // More tolerances than a solid keeps triangles for, coarse and fine in turn, then again.
    const SolidModel cylinder = MadeForSharing(SolidModel::Frustum(2, 10, 10));
    const SolidModel turned = MadeForSharing(
        cylinder.Transformed(Matrix3d::Rotation(kSharingPi / 5, {0, 1, 0}, {3, 0, 0})));
    for (double tolerance : {1.0, 0.01, 0.5, 0.25, 0.125, 0.0625, 1.0, 0.01}) {
        SCOPED_TRACE(tolerance);
        for (const SolidModel* solid : {&cylinder, &turned}) {
            const double faceted = solid->Triangulated(tolerance).Volume();
            // Chords within the tolerance of a radius of 10 keep all but 2 tolerance / 10 of the
            // cross-section.
            EXPECT_LT(faceted, solid->Volume());
            EXPECT_GT(faceted, solid->Volume() * (1 - 2 * tolerance / 10));
        }
    }
}

TEST(SolidMeshSharing, SolidsThatOnlyTouchOrLieApartHaveNoCommonVolume)
{
    const SolidModel box = MadeForSharing(SolidModel::Box(10, 10, 10));
    struct Case {
        const char* what;
        Vector3d offset;
        double common;  // 0: none
    };
    const Case cases[] = {
        {"far apart", {100, 0, 0}, 0},
        {"boxes apart by a hair", {10 + 1e-3, 0, 0}, 0},
        {"touching along a face", {10, 0, 0}, 0},
        {"overlapping by a quarter", {5, 5, 0}, 250},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const SolidModel other = MadeForSharing(box.Transformed(Matrix3d::Translation(c.offset)));
        auto common = SolidModel::CommonVolume(box, other);
        if (c.common == 0) {
            ASSERT_FALSE(common.HasValue());
            EXPECT_EQ(common.error().status, Status::NullExtents);
        } else {
            ASSERT_TRUE(common.HasValue());
            EXPECT_NEAR(common->Volume(), c.common, 1e-6);
        }
    }
}

}  // namespace
}  // namespace host

namespace host {
namespace {

// A bend: the disc of radius r whose centre lies bend from the z axis, turned about it.
Result<SolidModel> SharingBend(double r, double bend, double angle, const Vector3d& sectionNormal,
                               const Point3d& axisPoint = Point3d::kOrigin)
{
    auto section = SolidRegion::FromCircle({0, bend, 0}, sectionNormal, r);
    if (!section)
        return section.error();
    return SolidModel::Revolve(*section, axisPoint, {0, 0, 1}, angle);
}

// A square bar bent about the z axis.
Result<SolidModel> SharingSquareBend(double side, double angle)
{
    auto section = SolidRegion::FromClosedChain(
        {{0, 100, 0}, {0, 100 + side, 0}, {0, 100 + side, side}, {0, 100, side}});
    if (!section)
        return section.error();
    return SolidModel::Revolve(*section, Point3d::kOrigin, {0, 0, 1}, angle);
}

TEST(SolidMeshSharing, RevolutionsMadeAlikeShareTrianglesAndEveryOtherHasItsOwn)
{
    // Kept alive throughout, so that every later revolution finds its triangles if it may.
    const SolidModel bend = MadeForSharing(SharingBend(38, 133, kSharingPi / 2, {1, 0, 0}));
    const SolidModel square = MadeForSharing(SharingSquareBend(40, kSharingPi / 2));
    const SolidMesh bendMesh = bend.Triangulated(0.5);
    const SolidMesh squareMesh = square.Triangulated(0.5);
    ExpectMovedMesh(MadeForSharing(SharingBend(38, 133, kSharingPi / 2, {1, 0, 0})).Triangulated(0.5),
                    bendMesh, Matrix3d());
    ExpectMovedMesh(MadeForSharing(SharingSquareBend(40, kSharingPi / 2)).Triangulated(0.5),
                    squareMesh, Matrix3d());

    // Each differs from one of the two above in one input: its triangles are its own, wound
    // outwards (the volume of the facets near the exact one) and where the solid lies.
    struct Case {
        const char* what;
        std::function<Result<SolidModel>()> make;
    };
    const Case cases[] = {
        {"a smaller angle", [] { return SharingBend(38, 133, kSharingPi / 4, {1, 0, 0}); }},
        {"the other way round", [] { return SharingBend(38, 133, -kSharingPi / 2, {1, 0, 0}); }},
        {"a section facing back", [] { return SharingBend(38, 133, kSharingPi / 2, {-1, 0, 0}); }},
        {"a thinner section", [] { return SharingBend(30, 133, kSharingPi / 2, {1, 0, 0}); }},
        {"a wider bend", [] { return SharingBend(38, 200, kSharingPi / 2, {1, 0, 0}); }},
        {"an axis moved",
         [] { return SharingBend(38, 133, kSharingPi / 2, {1, 0, 0}, {0, -50, 0}); }},
        {"a square of another side", [] { return SharingSquareBend(60, kSharingPi / 2); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const SolidModel solid = MadeForSharing(c.make());
        const SolidMesh mesh = solid.Triangulated(0.5);
        EXPECT_NEAR(mesh.Volume(), solid.Volume(), solid.Volume() * 0.02);
        Extents3d facets;
        for (const Point3d& p : mesh.points)
            facets.AddPoint(p);
        const Extents3d exact = solid.GetExtents();
        EXPECT_NEAR(facets.Min().DistanceTo(exact.Min()), 0.0, 2.0);
        EXPECT_NEAR(facets.Max().DistanceTo(exact.Max()), 0.0, 2.0);
    }
}

}  // namespace
}  // namespace host
