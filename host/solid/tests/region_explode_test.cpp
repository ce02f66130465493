// Exploding solids into their planar faces and regions into their boundary curves.
#include "host/db/entities/circle.h"
#include "host/db/entities/line.h"
#include "host/db/entities/opaque_entity.h"
#include "host/geom/matrix.h"
#include "host/solid/region_entity.h"
#include "host/solid/solid_faces.h"

#include <gtest/gtest.h>

#include <numbers>
#include <optional>

namespace host {
namespace {

struct CurveCount {
    int lines = 0, circles = 0;
};

// Cast gives null for an entity of another kind, so each comparison adds 0 or 1. A curve that is
// neither line nor circle adds to neither count, so a test that needs the total must check the
// vector's size as well.
CurveCount CountCurves(const std::vector<std::unique_ptr<Entity>>& curves)
{
    CurveCount count;
    for (const auto& curve : curves) {
        count.lines += Cast<Line>(curve.get()) != nullptr;
        count.circles += Cast<Circle>(curve.get()) != nullptr;
    }
    return count;
}

// Curved sides give no region, so the expected counts leave them out: the cylinder keeps 2 of its
// 3 faces, the cone 1 of 2 and the sphere none. The box skips the area check because its sides
// differ in size, 100 x 50 against 50 x 20.
TEST(RegionExplode, SolidsGiveTheirPlanarFacesOnly)
{
    struct Case {
        const char* what;
        Result<SolidModel> solid;
        std::size_t faces;
        double firstArea;  // of any face: all faces of each case have one area, or 0 to skip
    };
    Case cases[] = {
        {"a box: six faces", SolidModel::Box(100, 50, 20), 6, 0},
        {"a cylinder: its two end discs", SolidModel::Frustum(300, 25, 25), 2,
         std::numbers::pi * 25 * 25},
        {"a cone: its base only", SolidModel::Frustum(300, 25, 0), 1, std::numbers::pi * 25 * 25},
        {"a sphere: none", SolidModel::Sphere(40), 0, 0},
    };
    for (Case& c : cases) {
        ASSERT_TRUE(c.solid) << c.what;
        const std::vector<SolidRegion> faces = PlanarFaceRegions(*c.solid);
        EXPECT_EQ(faces.size(), c.faces) << c.what;
        if (c.firstArea > 0)
            for (const SolidRegion& face : faces)
                EXPECT_NEAR(face.Area(), c.firstArea, 1e-6) << c.what;
    }
}

TEST(RegionExplode, OnlyAWholeRightCylinderTellsItsEndCentreAxisAndRadius)
{
    // The right-hand factor acts first: the cylinder turns about the origin and is then moved. In
    // the other order the turn would swing the offset round too, and the centre would not end at
    // (1000, 200, 50).
    const Matrix3d placed = Matrix3d::Translation({1000, 200, 50}) *
                            Matrix3d::Rotation(std::numbers::pi / 2, Vector3d::kXAxis, Point3d());
    auto cylinder = SolidModel::Frustum(300, 25, 25);
    ASSERT_TRUE(cylinder);
    auto moved = cylinder->Transformed(placed);
    ASSERT_TRUE(moved);
    const std::optional<SolidCylinder> found = CylinderOf(*moved);
    ASSERT_TRUE(found);
    EXPECT_NEAR(found->radius, 25, 1e-9);
    // The axis turned from z onto -y, the ends 150 either side of (1000, 200, 50).
    EXPECT_NEAR(std::abs(found->axis.y), 1.0, 1e-9);
    EXPECT_NEAR(found->capCentre.x, 1000, 1e-9);
    // Either end may be reported, at y = 50 or y = 350, so the distance from the middle is
    // compared without its sign, like the axis above.
    EXPECT_NEAR(std::abs(found->capCentre.y - 200), 150, 1e-9);
    EXPECT_NEAR(found->capCentre.z, 50, 1e-9);

    struct Case {
        const char* what;
        Result<SolidModel> solid;
    };
    // The cube spans z from -50 to 50 and is wider than the cylinder's diameter of 50, so
    // subtracting it leaves two separate stubs, z -150 to -50 and 50 to 150. Both still have round
    // sides of radius 25 on one axis, so matching surfaces alone must not be enough for
    // CylinderOf.
    auto box = SolidModel::Box(100, 100, 100);
    ASSERT_TRUE(box);
    Case others[] = {
        {"a box", SolidModel::Box(100, 50, 20)},
        {"a cone", SolidModel::Frustum(300, 25, 0)},
        {"a frustum", SolidModel::Frustum(300, 25, 10)},
        {"a sphere", SolidModel::Sphere(50)},
        {"a cylinder cut in two by a box", cylinder->Combined(SolidBoolean::Subtract, *box)},
    };
    for (const Case& c : others) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(c.solid);
        EXPECT_FALSE(CylinderOf(*c.solid));
    }
}

TEST(RegionExplode, RegionsGiveLinesAndCircles)
{
    auto square = SolidRegion::FromClosedChain({{0, 0, 5}, {10, 0, 5}, {10, 10, 5}, {0, 10, 5}});
    auto disc = SolidRegion::FromCircle({3, 4, 5}, {0, 0, 1}, 2);
    ASSERT_TRUE(square && disc);
    // The circle of radius 4 lies inside the one of radius 10 in the same plane, so it becomes a
    // hole and the region has two boundary loops.
    auto ring = SolidRegion::FromOutlines({*SolidRegion::FromCircle({0, 0, 0}, {0, 0, 1}, 10),
                                           *SolidRegion::FromCircle({0, 0, 0}, {0, 0, 1}, 4)});
    ASSERT_TRUE(ring);

    const CurveCount squareCurves = CountCurves(RegionCurves(*square));
    EXPECT_EQ(squareCurves.lines, 4);
    EXPECT_EQ(squareCurves.circles, 0);

    const auto discCurves = RegionCurves(*disc);
    ASSERT_EQ(discCurves.size(), 1u);
    const auto* circle = Cast<Circle>(discCurves.front().get());
    ASSERT_NE(circle, nullptr);
    EXPECT_NEAR(circle->Center().DistanceTo(Point3d(3, 4, 5)), 0, 1e-9);
    EXPECT_NEAR(circle->Radius(), 2, 1e-9);

    EXPECT_EQ(CountCurves(RegionCurves(*ring)).circles, 2) << "the outline and the hole";

    // A half cylinder (y >= 0): its half discs are followed by chords, which keep the ends.
    auto cylinder = SolidModel::Frustum(10, 5, 5);
    // Both solids are centred on the origin, so the box moved by -10 covers y from -20 to 0 and
    // reaches past the cylinder in x and z. Only the half with y >= 0 is left.
    auto cutter = SolidModel::Box(20, 20, 20);
    ASSERT_TRUE(cylinder && cutter);
    auto half = cylinder->Combined(SolidBoolean::Subtract,
                                   *cutter->Transformed(Matrix3d::Translation({0, -10, 0})));
    ASSERT_TRUE(half);
    int halfDiscs = 0;
    for (const SolidRegion& face : PlanarFaceRegions(*half)) {
        // A half disc has an area of about 39.27, so the band from 35 to 39.37 lets it through and
        // drops the cut face of 100. A half disc of a wrong size would be dropped as well, which
        // the count after the loop catches.
        if (face.Area() > std::numbers::pi * 25 / 2 + 0.1 || face.Area() < 35)
            continue;  // the cut face, 10 x 10
        ++halfDiscs;
        EXPECT_NEAR(face.Area(), std::numbers::pi * 25 / 2, 0.5);
        Extents3d box;
        // An arc that is not a full circle must come out as lines alone. Their joint extents show
        // that the chords start and end exactly at (-5, 0) and (5, 0); the top at y = 5 is not
        // checked, as chords need not touch it.
        for (const auto& curve : RegionCurves(face)) {
            ASSERT_NE(Cast<Line>(curve.get()), nullptr);
            box.AddExtents(*curve->GeomExtents());
        }
        EXPECT_NEAR(box.Min().x, -5, 1e-9);
        EXPECT_NEAR(box.Max().x, 5, 1e-9);
        EXPECT_NEAR(box.Min().y, 0, 1e-9);
    }
    EXPECT_EQ(halfDiscs, 2);
}

TEST(RegionExplode, ARegionEntityMovesAndExplodesOnItsLayer)
{
    // The normal is along x, so the disc has no thickness in x and reaches 30 in y and z. After
    // the move its smallest x is 100 and its largest y is 200 + 30 = 230.
    Region region(*SolidRegion::FromCircle({0, 0, 0}, {1, 0, 0}, 30));
    ASSERT_EQ(region.SetLayer(L"PORTS"), Status::Ok);
    ASSERT_EQ(region.TransformBy(Matrix3d::Translation({100, 200, 300})), Status::Ok);
    auto extents = region.GeomExtents();
    ASSERT_TRUE(extents);
    EXPECT_NEAR(extents->Min().x, 100, 1e-6);
    EXPECT_NEAR(extents->Max().y, 230, 1e-6);

    std::vector<std::unique_ptr<Entity>> parts;
    ASSERT_EQ(region.Explode(parts), Status::Ok);
    ASSERT_EQ(parts.size(), 1u);
    EXPECT_EQ(parts.front()->Layer(), L"PORTS");
    const auto* circle = Cast<Circle>(parts.front().get());
    ASSERT_NE(circle, nullptr);
    EXPECT_NEAR(circle->Center().DistanceTo(Point3d(100, 200, 300)), 0, 1e-9);

    // A region built without a model has nothing to explode. It is given the vector already in
    // use, so the size check shows that a refusal leaves earlier parts in place.
    Region unread;
    EXPECT_EQ(unread.Explode(parts), Status::NotApplicable) << "a region of another program";
    EXPECT_EQ(parts.size(), 1u);
}

// Goes down two levels: the solid gives regions on its own layer, and one of those regions gives
// its circle. The end discs lie at z = -200 and z = 200, and as either may come first, the height
// is compared without its sign.
TEST(RegionExplode, ExplodeEntityTakesSolidsApart)
{
    Solid3d cylinder(*SolidModel::Frustum(400, 50, 50));
    ASSERT_EQ(cylinder.SetLayer(L"_KX_3D_DUCT"), Status::Ok);
    std::vector<std::unique_ptr<Entity>> parts;
    ASSERT_EQ(ExplodeEntity(cylinder, parts), Status::Ok);
    ASSERT_EQ(parts.size(), 2u);
    for (const auto& part : parts) {
        ASSERT_NE(Cast<Region>(part.get()), nullptr);
        EXPECT_EQ(part->Layer(), L"_KX_3D_DUCT");
    }
    std::vector<std::unique_ptr<Entity>> curves;
    ASSERT_EQ(ExplodeEntity(*parts.front(), curves), Status::Ok);
    ASSERT_EQ(curves.size(), 1u);
    EXPECT_NEAR(std::abs(Cast<Circle>(curves.front().get())->Center().z), 200, 1e-9);

    Solid3d unmodelled;
    parts.clear();
    EXPECT_EQ(ExplodeEntity(unmodelled, parts), Status::NotApplicable);
    Line line({0, 0, 0}, {1, 0, 0});
    // Compares the two statuses with each other rather than with a fixed value, so the test holds
    // whatever a line's own Explode answers.
    EXPECT_EQ(ExplodeEntity(line, parts), line.Explode(parts)) << "others explode as they do";
}

}  // namespace
}  // namespace host
