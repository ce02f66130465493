// The solid modeller against volumes and extents worked out by hand.
#include "host/solid/solid_model.h"

#include "host/geom/matrix.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>

namespace host {
namespace {

constexpr double kPi = std::numbers::pi;

// A failed result is reported with its own message, rebuilt as a std::string from the message's
// characters so that the test log can print it. The parameter is taken by value, so moving the
// solid out leaves nothing half-emptied with the caller.
SolidModel Made(Result<SolidModel> made)
{
    EXPECT_TRUE(made.HasValue()) << (made ? "" : std::string(made.error().message.begin(),
                                                             made.error().message.end()));
    return std::move(*made);
}

// One corner sits at the origin and the square runs to side in x and y, so it is not centred.
// Extrusions of it therefore expect extents starting at 0, while boxes, cylinders and spheres
// expect extents symmetric about 0.
SolidRegion Square(double side, double z = 0)
{
    return *SolidRegion::FromClosedChain(
        {{0, 0, z}, {side, 0, z}, {side, side, z}, {0, side, z}});
}

// The tolerance scales with the expected value: 24 allows an error of 0.000024. An expected value
// of 0 would leave no tolerance at all, so this helper suits only quantities known to be non-zero.
void ExpectRelativelyNear(double actual, double expected)
{
    EXPECT_NEAR(actual, expected, std::abs(expected) * 1e-6);
}

// All six bounds share one tolerance, a millionth of the box's diagonal but at least 1e-6, because
// single coordinates are often 0 and cannot carry a relative one. For the box of 2 x 3 x 4 the
// diagonal is about 5.39, giving about 5.4e-6.
void ExpectExtents(const Extents3d& box, Point3d min, Point3d max)
{
    const double scale = std::max(1.0, min.DistanceTo(max)) * 1e-6;
    EXPECT_NEAR(box.Min().x, min.x, scale);
    EXPECT_NEAR(box.Min().y, min.y, scale);
    EXPECT_NEAR(box.Min().z, min.z, scale);
    EXPECT_NEAR(box.Max().x, max.x, scale);
    EXPECT_NEAR(box.Max().y, max.y, scale);
    EXPECT_NEAR(box.Max().z, max.z, scale);
}

TEST(SolidModel, GivesTheVolumesAndExtentsWorkedOutByHand)
{
    // The solid is made through a function, not stored, so that it is built inside the loop, where
    // the trace names the case if building fails.
    struct Case {
        const char* what;
        std::function<Result<SolidModel>()> make;
        double volume;
        Point3d min, max;
    };
    // A box is built around the origin, so the translation makes at its centre: a box of 2 at {1,
    // 0, 0} spans 0 to 2 in x.
    const auto box = [](double x, double y, double z, Point3d at) {
        return SolidModel::Box(x, y, z)->Transformed(
            Matrix3d::Translation(at.AsVector()));
    };
    // Frustum volumes follow height / 3 times the sum of both end areas and the root of their
    // product: radii 2 and 1 with height 3 give 7 pi. The tapered square uses the same rule with
    // areas 16 and 4, whose root product is 8. The prism's square has a diagonal of 2 and so an
    // area of 2, which times 5 gives 10.
    const Case cases[] = {
        {"a box of 2 x 3 x 4 around the origin", [] { return SolidModel::Box(2, 3, 4); }, 24,
         {-1, -1.5, -2}, {1, 1.5, 2}},
        {"a cylinder of radius 1 and height 2", [] { return SolidModel::Frustum(2, 1, 1); },
         2 * kPi, {-1, -1, -1}, {1, 1, 1}},
        {"a cone of radius 3 and height 4", [] { return SolidModel::Frustum(4, 3, 0); },
         kPi * 9 * 4 / 3, {-3, -3, -2}, {3, 3, 2}},
        {"a frustum of radii 2 and 1, height 3", [] { return SolidModel::Frustum(3, 2, 1); },
         kPi * 3 * (4 + 2 + 1) / 3, {-2, -2, -1.5}, {2, 2, 1.5}},
        {"a sphere of radius 2", [] { return SolidModel::Sphere(2); }, 4 * kPi * 8 / 3,
         {-2, -2, -2}, {2, 2, 2}},
        {"a square prism of corner radius 1 and height 5",
         [] { return SolidModel::Prism(5, 4, 1); }, 2 * 5, {-1, -1, -2.5}, {1, 1, 2.5}},
        {"a square of 2 extruded by 3", [] { return SolidModel::Extrude(Square(2), 3); }, 12,
         {0, 0, 0}, {2, 2, 3}},
        {"a square of 2 extruded down by 3", [] { return SolidModel::Extrude(Square(2), -3); },
         12, {0, 0, -3}, {2, 2, 0}},
        {"a square of 4 extruded by 1 with a taper of 45 degrees to a square of 2",
         [] { return SolidModel::Extrude(Square(4), std::sqrt(2.0), kPi / 4); },
         // The corners come in by the height along the diagonal: a square of side 2 on top.
         std::sqrt(2.0) * (16 + 8 + 4) / 3, {0, 0, 0}, {4, 4, std::sqrt(2.0)}},
        {"a square of 2 swept along an L of legs 10 and 10",
         [] {
             // The square lies in the xy plane from 0 to 2, yet the expected solid spans -1 to 1
             // in y and z at the start: the sweep centres the region on the path and turns it
             // across the first leg. The outer side of the corner then reaches half a side past
             // the bend, to x = 11.
             return SolidModel::Sweep(Square(2), {{0, 0, 0}, {10, 0, 0}, {10, 10, 0}});
         },
         // Two legs of 10 meeting in a mitred corner: 2 x 2 x 20.
         80, {0, -1, -1}, {11, 10, 1}},
        {"a unit square 2 off the axis turned a quarter turn about the z axis",
         [] {
             // The square's centroid is 2.5 from the axis and travels pi / 2 * 2.5 in a quarter
             // turn; times the area of 1 this is the volume, about 3.93.
             auto ring = SolidRegion::FromClosedChain({{2, 0, 0}, {3, 0, 0}, {3, 0, 1}, {2, 0, 1}});
             return SolidModel::Revolve(*ring, {0, 0, 0}, {0, 0, 1}, kPi / 2);
         },
         kPi / 2 * 2.5 * 1, {0, 0, 0}, {3, 3, 1}},
        {"a box of 4 less a cylinder of radius 1 through it",
         [] {
             // The cylinder is 6 high and centred like the box, so it sticks out by 1 at both ends
             // and no end face coincides with a box face. Only the 4 units inside the box count,
             // which removes 4 pi.
             return SolidModel::Box(4, 4, 4)->Combined(SolidBoolean::Subtract,
                                                       *SolidModel::Frustum(6, 1, 1));
         },
         64 - 4 * kPi, {-2, -2, -2}, {2, 2, 2}},
        {"a box of 4 cut to a cylinder of radius 1",
         [] {
             // With the same cylinder the box now sets the height, -2 to 2, and the cylinder sets
             // the width, -1 to 1.
             return SolidModel::Box(4, 4, 4)->Combined(SolidBoolean::Intersect,
                                                       *SolidModel::Frustum(6, 1, 1));
         },
         4 * kPi, {-1, -1, -2}, {1, 1, 2}},
        {"two boxes of 2 overlapping by 1, joined",
         [&] { return box(2, 2, 2, {0, 0, 0})->Combined(SolidBoolean::Union, *box(2, 2, 2, {1, 0, 0})); },
         12, {-1, -1, -1}, {2, 1, 1}},
        {"the common volume of two boxes of 2 overlapping by 1",
         [&] { return SolidModel::CommonVolume(*box(2, 2, 2, {0, 0, 0}), *box(2, 2, 2, {1, 1, 0})); },
         2, {0, 0, -1}, {1, 1, 1}},
        {"a box of 2 enlarged by 3 about its centre",
         [&] { return box(2, 2, 2, {5, 5, 5})->EnlargedAboutCentre(3); }, 216, {2, 2, 2},
         {8, 8, 8}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SolidModel solid = Made(c.make());
        // Both checks are needed: the squares extruded up and down by 3 have the same volume of 12
        // and differ only in where they lie.
        ExpectRelativelyNear(solid.Volume(), c.volume);
        ExpectExtents(solid.GetExtents(), c.min, c.max);
    }
}

TEST(SolidModel, RefusesDegenerateInputWithAReason)
{
    const SolidRegion square = Square(1);
    struct Case {
        const char* what;
        std::function<Result<SolidModel>()> make;
    };
    // The taper of 1.4 radians has a tangent of about 5.8, so over a height of 10 the outline
    // would move in by about 58, far more than a unit square has. The sweep path has two points,
    // but they coincide and give no direction.
    const Case cases[] = {
        {"a box of no height", [] { return SolidModel::Box(1, 1, 0); }},
        {"a box of negative width", [] { return SolidModel::Box(1, -1, 1); }},
        {"a box of NaN length", [] { return SolidModel::Box(std::nan(""), 1, 1); }},
        {"a cylinder of zero radius", [] { return SolidModel::Frustum(1, 0, 0); }},
        {"a cylinder of zero height", [] { return SolidModel::Frustum(0, 1, 1); }},
        {"a sphere of zero radius", [] { return SolidModel::Sphere(0); }},
        {"a prism of two sides", [] { return SolidModel::Prism(1, 2, 1); }},
        {"an extrusion of no height", [&] { return SolidModel::Extrude(square, 0); }},
        {"a taper that closes the outline", [&] { return SolidModel::Extrude(square, 10, 1.4); }},
        {"a sweep along one point", [&] { return SolidModel::Sweep(square, {{0, 0, 0}, {0, 0, 0}}); }},
        {"a revolution about a zero axis",
         [&] { return SolidModel::Revolve(square, {5, 0, 0}, {0, 0, 0}, 1); }},
        {"a revolution of no angle",
         [&] { return SolidModel::Revolve(square, {5, 0, 0}, {0, 1, 0}, 0); }},
        {"a stored text that is no solid", [] { return SolidModel::FromText("not a solid"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto made = c.make();
        // This has to stop the test when a solid comes back, because the next line reads the
        // error, which exists only in a failed result.
        ASSERT_FALSE(made.HasValue());
        EXPECT_FALSE(made.error().message.empty());
    }
}

TEST(SolidModel, BooleanStepsThatLeaveNothingSayNullExtents)
{
    auto a = *SolidModel::Box(1, 1, 1);
    // The boxes now span -0.5 to 0.5 and 9.5 to 10.5 in x, so they do not even touch.
    auto far = *a.Transformed(Matrix3d::Translation({10, 0, 0}));
    auto common = SolidModel::CommonVolume(a, far);
    ASSERT_FALSE(common.HasValue());
    EXPECT_EQ(common.error().status, Status::NullExtents);
    // The box of 2 encloses the box of 1 completely, so the subtraction has nothing to return and
    // must fail instead of giving an empty solid.
    auto gone = a.Combined(SolidBoolean::Subtract, *SolidModel::Box(2, 2, 2));
    ASSERT_FALSE(gone.HasValue());
}

TEST(SolidRegion, RefusesOpenOrFlatOutlines)
{
    // Two points bound no area, and neither do three on one line. The four-point outline further
    // down has its last corner lifted by 1, out of the plane of the other three.
    EXPECT_FALSE(SolidRegion::FromClosedChain({{0, 0, 0}, {1, 0, 0}}).HasValue());
    EXPECT_FALSE(SolidRegion::FromClosedChain({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}}).HasValue());
    EXPECT_FALSE(
        SolidRegion::FromClosedChain({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 1}}).HasValue());
    EXPECT_FALSE(SolidRegion::FromCircle({0, 0, 0}, {0, 0, 1}, 0).HasValue());
    EXPECT_FALSE(SolidRegion::FromCircle({0, 0, 0}, {0, 0, 0}, 1).HasValue());
}

TEST(SolidRegion, AnOutlineWithAHoleKeepsTheRingBetween)
{
    auto disc = *SolidRegion::FromCircle({0, 0, 0}, {0, 0, 1}, 2);
    auto hole = *SolidRegion::FromCircle({0, 0, 0}, {0, 0, 1}, 1);
    auto ring = SolidRegion::FromOutlines({disc, hole});
    ASSERT_TRUE(ring.HasValue());
    // The ring's area is pi * (4 - 1). Extruding it by 2 to 6 pi shows that the hole also survives
    // into the solid.
    ExpectRelativelyNear(ring->Area(), 3 * kPi);
    ExpectRelativelyNear(Made(SolidModel::Extrude(*ring, 2)).Volume(), 6 * kPi);
}

TEST(SolidModel, TheStoredTextGivesTheSameSolidBack)
{
    auto solid = Made(SolidModel::Box(4, 4, 4)->Combined(SolidBoolean::Subtract,
                                                         *SolidModel::Frustum(6, 1, 1)));
    auto back = SolidModel::FromText(solid.ToText());
    ASSERT_TRUE(back.HasValue());
    ExpectRelativelyNear(back->Volume(), solid.Volume());
}

TEST(SolidModel, ACopyHasTheTextOfItsSourceAndAMovedOrChangedOneItsOwn)
{
    const SolidModel source = Made(SolidModel::Frustum(100, 20, 20));
    const std::string text = source.ToText();  // written before the copies are made
    const SolidModel copy = source;
    // Starting from a different solid with its text already written shows that assignment replaces
    // that text too, not just the shape.
    SolidModel assigned = Made(SolidModel::Sphere(3));
    const std::string sphereText = assigned.ToText();
    assigned = source;
    EXPECT_EQ(copy.ToText(), text);
    EXPECT_EQ(assigned.ToText(), text);
    EXPECT_NE(sphereText, text);

    const SolidModel moved = Made(copy.Transformed(Matrix3d::Translation({500, 0, 0})));
    // The box's corners lie about 7.1 from the axis, well inside the radius of 20, and its length
    // of 200 passes both ends, so a square hole is cut right through.
    const SolidModel cut = Made(copy.Combined(SolidBoolean::Subtract,
                                              *SolidModel::Box(10, 10, 200)));
    for (const SolidModel* other : {&moved, &cut}) {
        const std::string otherText = other->ToText();
        EXPECT_NE(otherText, text);
        // Each text reads back as its own solid.
        auto back = SolidModel::FromText(otherText);
        ASSERT_TRUE(back.HasValue());
        ExpectRelativelyNear(back->Volume(), other->Volume());
        ExpectRelativelyNear(back->GetExtents().Min().x, other->GetExtents().Min().x);
    }
    EXPECT_EQ(source.ToText(), text);
}

TEST(SolidModel, TheTriangulationEnclosesTheVolumeWithinItsTolerance)
{
    auto box = Made(SolidModel::Box(2, 3, 4));
    ExpectRelativelyNear(box.Triangulated(0.01).Volume(), 24);
    auto cylinder = Made(SolidModel::Frustum(2, 10, 10));
    // Chords of a circle lie inside it, so the faceted volume must be strictly smaller. A gap of
    // 0.01 at radius 10 means chords spanning about 0.09 radians, which lose about 0.13 % of the
    // area.
    const double faceted = cylinder.Triangulated(0.01).Volume();
    // Chords within 0.01 of a radius of 10 lose less than 0.2 % of the area.
    EXPECT_LT(faceted, cylinder.Volume());
    EXPECT_GT(faceted, cylinder.Volume() * 0.998);
}

TEST(SolidModel, TransformsFollowOnlyRigidMovesAndUniformScales)
{
    auto box = Made(SolidModel::Box(2, 2, 2));
    // The right-hand matrix acts first: the box moves to x 2 to 4, then the quarter turn carries
    // it to y 2 to 4. The other order would leave it at x 2 to 4.
    auto turned = box.Transformed(Matrix3d::Rotation(kPi / 2, {0, 0, 1}) *
                                  Matrix3d::Translation({3, 0, 0}));
    ASSERT_TRUE(turned.HasValue());
    ExpectExtents(turned->GetExtents(), {-1, 2, -1}, {1, 4, 1});
    Matrix3d squash;
    squash(0, 0) = 2;
    EXPECT_FALSE(box.Transformed(squash).HasValue());
}

TEST(SolidModel, ExtentsMeasuredOnceFollowEveryMoveAndAssignment)
{
    // Each solid measures its extents once; a moved solid, a copy assigned over another and the
    // solid assigned over keep their own.
    auto box = Made(SolidModel::Box(2, 2, 2));
    // Extents are read before copying and moving, so that a measurement already exists which a
    // derived solid could wrongly inherit.
    ExpectExtents(box.GetExtents(), {-1, -1, -1}, {1, 1, 1});
    const SolidModel copy = box;
    ExpectExtents(copy.GetExtents(), {-1, -1, -1}, {1, 1, 1});
    auto moved = Made(box.Transformed(Matrix3d::Translation({10, 0, 0})));
    ExpectExtents(moved.GetExtents(), {9, -1, -1}, {11, 1, 1});
    auto scaled = Made(box.Transformed(Matrix3d::Scaling(2, {0, 0, 0})));
    ExpectExtents(scaled.GetExtents(), {-2, -2, -2}, {2, 2, 2});
    // The box was measured at the origin before this assignment; it must now report the moved
    // extents, while the earlier copy still reports the old ones.
    box = moved;
    ExpectExtents(box.GetExtents(), {9, -1, -1}, {11, 1, 1});
    ExpectExtents(copy.GetExtents(), {-1, -1, -1}, {1, 1, 1});
    auto enlarged = Made(copy.EnlargedAboutCentre(3));
    ExpectExtents(enlarged.GetExtents(), {-3, -3, -3}, {3, 3, 3});
}

}  // namespace
}  // namespace host
