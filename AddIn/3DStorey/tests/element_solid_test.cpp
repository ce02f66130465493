// Elements made from outlines: the dragged rectangle's corners, picked outlines brought into the
// world through their block transform, the solid with its colour, material and KX_3DSTOREY
// record, and a crossing outline refused with nothing left behind.
#include "AddIn/3DStorey/element/make_element.h"
#include "AddIn/3DStorey/element/outline_corners.h"
#include "AddIn/Steel3D/tests/steel_test_support.h"
#include "hostutil/xdata.h"

#include "host/db/entities/circle.h"
#include "host/db/entities/line.h"
#include "host/db/entities/opaque_entity.h"
#include "host/db/entities/polyline.h"
#include "host/db/material.h"
#include "host/solid/solid_model.h"
#include "host/ui/transcript.h"

#include <gtest/gtest.h>

#include <cmath>

namespace storey {
namespace {

// Exercises the path from a dragged or picked outline to a finished solid. The corner tests run on
// plain points, while the fixture tests pass a polygon or a picked entity to MakeElement and then
// reopen the result by its id to check extents, volume, colour and material. The fixture's set-up
// empties the host transcript before a test, so an error text found there comes from that test.
// Expected values are worked out by hand from the input coordinates.
constexpr double kPi = 3.141592653589793;

void ExpectNear(const host::Point3d& got, double x, double y, double z)
{
    EXPECT_NEAR(got.x, x, 1e-6);
    EXPECT_NEAR(got.y, y, 1e-6);
    EXPECT_NEAR(got.z, z, 1e-6);
}

// DragCorners runs start, along, far corner, across: (0,0), (4000,0), (4000,-3000), (0,-3000),
// which is clockwise when the drag goes below the start. AcceptedCorners swaps the corners in
// pairs, so the same rectangle runs counter-clockwise from (4000,0), and its last argument, 250,
// becomes the z of the corners.
TEST(DragCornersTest, AcceptExchangesTheCornersBelowTheStart)
{
    const auto drawn = DragCorners({0, 0, 0}, {4000, -3000, 0}, 0);
    ExpectNear(drawn[1], 4000, 0, 0);
    ExpectNear(drawn[3], 0, -3000, 0);
    const auto c = AcceptedCorners({0, 0, 0}, {4000, -3000, 0}, 0, 250);
    ExpectNear(c[0], 4000, 0, 250);
    ExpectNear(c[1], 0, 0, 250);
    ExpectNear(c[2], 0, -3000, 250);
    ExpectNear(c[3], 4000, -3000, 250);
}

// The drag of (1900, 2900) has a positive part both along 30 degrees and across it, so atan2 gives
// 30 and 120 rather than the opposite directions. Corner 2 must still be exactly the second drag
// point, whatever the angle.
TEST(DragCornersTest, TurnedRectangleHasSidesAtTheAngleAndAcrossIt)
{
    const auto c = DragCorners({100, 100, 0}, {2000, 3000, 0}, 30);
    const double along = std::atan2(c[1].y - c[0].y, c[1].x - c[0].x) * 180 / kPi;
    const double across = std::atan2(c[3].y - c[0].y, c[3].x - c[0].x) * 180 / kPi;
    EXPECT_NEAR(along, 30, 1e-9);
    EXPECT_NEAR(across, 120, 1e-9);
    ExpectNear(c[2], 2000, 3000, 0);
}

class ElementSolidTest : public steel3d::test::SteelTest {
protected:
    void SetUp() override
    {
        SteelTest::SetUp();
        // Must follow the base set-up, so that output printed there is dropped as well.
        host::Transcript::Get().Clear();
    }
    static ElementParams Params(ElementKind kind, double height, double base, double r, double t)
    {
        // The braces follow the field order of ElementParams, where t stands before r, the reverse
        // of this function's arguments. The fixed 0.5 and 0.0 are green and blue: with r at 1.0
        // the solid's colour is 255, 127, 0.
        return {kind, height, base, 0, t, r, 0.5, 0.0};
    }
};

TEST_F(ElementSolidTest, RectangleGivesAColouredSolidWithMaterialAndKind)
{
    const auto corners = AcceptedCorners({0, 0, 0}, {4000, -3000, 0}, 0, 0);
    const host::ObjectId id = MakeElement(PolygonOutline({corners.begin(), corners.end()}),
                                          Params(ElementKind::Column, 3600, 0, 1.0, 0.5));
    ASSERT_FALSE(id.IsNull());
    auto solid = host::OpenForRead<host::Solid3d>(id);
    ASSERT_TRUE(solid);
    EXPECT_NEAR(solid->Model()->Volume(), 4000.0 * 3000 * 3600, 1.0);
    EXPECT_EQ(solid->GetColor().TrueColor(), 0xFF7F00u);
    host::StringList record;
    ASSERT_EQ(ApiComn_extractAttributesArrayID(id, kStoreyApp, &record, false), 0);
    EXPECT_EQ(record, host::StringList{L"1"});
    // The name is built from the three colour components in three digits each, so 255, 127 and 0
    // give mat255127000; the solid must refer to that same material.
    auto material = host::FindMaterial(Db(), L"mat255127000");
    ASSERT_TRUE(material);
    EXPECT_EQ(solid->MaterialId(), *material);
}

// These corners run clockwise seen from above, so their normal points down. A positive height must
// still go up from the level: 2600 + 600 = 3200, not down to 2000.
TEST_F(ElementSolidTest, ClockwiseOutlineStillRisesFromItsLevel)
{
    const auto outline =
        PolygonOutline({{0, 0, 2600}, {6600, 0, 2600}, {6600, -600, 2600}, {0, -600, 2600}});
    auto solid = host::OpenForRead<host::Solid3d>(
        MakeElement(outline, Params(ElementKind::Beam, 600, 2600, 0, 0)));
    ASSERT_TRUE(solid);
    const auto box = solid->GeomExtents();
    ASSERT_TRUE(box);
    EXPECT_NEAR(box->Min().z, 2600, 1e-6);
    EXPECT_NEAR(box->Max().z, 3200, 1e-6);
}

// Kind, height and t differ here, but the colour is the same, so the second element reuses the
// first one's material. That material is not updated: its opacity stays at the first element's
// 0.3, and the 0.9 of the second has no effect on it.
TEST_F(ElementSolidTest, SameColourSharesTheFirstMaterial)
{
    const auto a = AcceptedCorners({0, 0, 0}, {100, 100, 0}, 0, 0);
    const auto b = AcceptedCorners({500, 0, 0}, {600, 100, 0}, 0, 0);
    const auto first = MakeElement(PolygonOutline({a.begin(), a.end()}),
                                   Params(ElementKind::Column, 100, 0, 0.2, 0.3));
    const auto second = MakeElement(PolygonOutline({b.begin(), b.end()}),
                                    Params(ElementKind::Slab, -100, 0, 0.2, 0.9));
    auto one = host::OpenForRead<host::Entity>(first);
    auto two = host::OpenForRead<host::Entity>(second);
    ASSERT_TRUE(one && two);
    EXPECT_EQ(one->MaterialId(), two->MaterialId());
    auto material = host::OpenForRead<host::Material>(one->MaterialId());
    ASSERT_TRUE(material);
    EXPECT_DOUBLE_EQ(material->Opacity(), 0.3);
}

// The first edge, (0,0) to (1000,1000), and the third, (1000,0) to (0,1000), cross at (500,500),
// so no region can be formed. The null id, the printed error and the empty model space are checked
// together, since a half-made entity could remain despite a null id.
TEST_F(ElementSolidTest, CrossingOutlineIsRefusedAndLeavesNothing)
{
    const auto outline = PolygonOutline({{0, 0, 0}, {1000, 1000, 0}, {1000, 0, 0}, {0, 1000, 0}});
    EXPECT_TRUE(MakeElement(outline, Params(ElementKind::Slab, -150, 0, 0, 0)).IsNull());
    EXPECT_NE(host::Transcript::Get().Text().find(L"ｴﾗｰ:ﾘｰｼﾞｮﾝが生成出来ません。"),
              std::wstring::npos);
    auto space = host::OpenForRead<host::BlockRecord>(Db().ModelSpaceId());
    EXPECT_TRUE(space->EntityIds().empty());
}

TEST_F(ElementSolidTest, PickedOutlinesFollowTheirBlockTransform)
{
    // A rectangle in a block moved by (1000, 500) and turned by 90 degrees.
    host::Polyline rectangle;
    for (const host::Point2d p : {host::Point2d(0, 0), host::Point2d(200, 0),
                                  host::Point2d(200, 100), host::Point2d(0, 100)})
        ASSERT_EQ(rectangle.AddVertexAt(rectangle.NumVerts(), p), host::Status::Ok);
    ASSERT_EQ(rectangle.SetClosed(true), host::Status::Ok);
    // The right-hand factor acts first: vertex 1 at (200,0) turns to (0,200) and then moves to
    // (1000,700); vertex 2 at (200,100) turns to (-100,200) and ends at (900,700). The z of 300
    // comes from the level argument.
    const host::Matrix3d turned =
        host::Matrix3d::Translation({1000, 500, 0}) * host::Matrix3d::Rotation(kPi / 2, {0, 0, 1});
    auto outline = WorldOutline(rectangle, turned, 300, nullptr);
    ASSERT_TRUE(outline);
    ASSERT_EQ(outline->corners.size(), 4u);
    ExpectNear(outline->corners[1], 1000, 700, 300);
    ExpectNear(outline->corners[2], 900, 700, 300);

    // A circle in a block scaled by 2: the radius doubles with it.
    const host::Circle circle({10, 0, 0}, {0, 0, 1}, 50);
    auto disc = WorldOutline(circle, host::Matrix3d::Scaling(2, {0, 0, 0}), 0, nullptr);
    ASSERT_TRUE(disc);
    const host::ObjectId id = MakeElement(*disc, Params(ElementKind::Column, 1000, 0, 0, 0));
    auto solid = host::OpenForRead<host::Solid3d>(id);
    ASSERT_TRUE(solid);
    // Radius 50 scaled by 2 gives 100, hence pi x 100² x 1000. The tolerance is relative, a
    // thousandth of the volume, unlike the absolute one used for box-shaped solids.
    EXPECT_NEAR(solid->Model()->Volume(), kPi * 100 * 100 * 1000, kPi * 100 * 100 * 1000 * 1e-3);
}

TEST_F(ElementSolidTest, OnlyClosedPolylinesAndCirclesAreOutlines)
{
    host::Polyline open;
    ASSERT_EQ(open.AddVertexAt(0, {0, 0}), host::Status::Ok);
    ASSERT_EQ(open.AddVertexAt(1, {100, 0}), host::Status::Ok);
    ASSERT_EQ(open.AddVertexAt(2, {100, 100}), host::Status::Ok);
    OutlineRefusal why = OutlineRefusal::None;
    EXPECT_FALSE(WorldOutline(open, host::Matrix3d(), 0, &why));
    EXPECT_EQ(why, OutlineRefusal::OpenPolyline);
    const host::Line line({0, 0, 0}, {1, 1, 0});
    // The variable still holds OpenPolyline from the call above, so the next check also proves
    // that a refusal overwrites the earlier reason.
    EXPECT_FALSE(WorldOutline(line, host::Matrix3d(), 0, &why));
    EXPECT_EQ(why, OutlineRefusal::NotAnOutline);
    // An arc segment becomes its chord: the outline keeps only the vertices.
    ASSERT_EQ(open.SetBulgeAt(1, 1.0), host::Status::Ok);
    ASSERT_EQ(open.SetClosed(true), host::Status::Ok);
    auto outline = WorldOutline(open, host::Matrix3d(), 0, nullptr);
    ASSERT_TRUE(outline);
    EXPECT_EQ(outline->corners.size(), 3u);
}

}  // namespace
}  // namespace storey
