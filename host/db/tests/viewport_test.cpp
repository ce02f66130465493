// Viewports: window, view, frozen layers and the VIEWPORT fields.
#include "host/db/entities/viewport.h"

#include "host/db/database.h"
#include "host/db/layer_record.h"
#include "host/db/tests/annotation_test_support.h"
#include "host/db/tests/db_test_support.h"
#include "host/geom/angles.h"
#include "host/geom/matrix.h"

#include <gtest/gtest.h>

namespace host {
namespace {

using test::ExpectPointNear;
using test::GroupsWithCode;

TEST(Viewport, KeepsItsViewAndFrozenLayersThroughDxf)
{
    Database db = Database::CreateDefault();
    const ObjectId pipes = test::AddLayer(db, L"PIPES");
    const ObjectId ducts = test::AddLayer(db, L"DUCTS");
    Viewport viewport(Point3d(150, 100, 0), 200, 120);
    ASSERT_EQ(viewport.SetViewCenter(Point2d(5000, 3000)), Status::Ok);
    ASSERT_EQ(viewport.SetViewHeight(12000.0), Status::Ok);
    ASSERT_EQ(viewport.SetViewDirection(Vector3d(1, -1, 1)), Status::Ok);
    ASSERT_EQ(viewport.SetViewTarget(Point3d(10, 20, 30)), Status::Ok);
    ASSERT_EQ(viewport.SetTwistRad(kPi / 2.0), Status::Ok);
    ASSERT_EQ(viewport.SetNumber(2), Status::Ok);
    ASSERT_EQ(viewport.FreezeLayers({pipes, ducts, pipes}), Status::Ok);  // once each
    ASSERT_EQ(viewport.ThawLayers({ducts}), Status::Ok);
    EXPECT_TRUE(viewport.IsLayerFrozen(pipes));
    EXPECT_FALSE(viewport.IsLayerFrozen(ducts));
    EXPECT_NEAR(viewport.CustomScale(), 100.0, 1e-12);

    CodedList groups;
    viewport.AppendDxfFields(groups);
    EXPECT_NEAR(*RealOf(FindCode(groups, 51)->value), 90.0, 1e-9);
    EXPECT_EQ(GroupsWithCode(groups, 331).size(), 1u);
    EXPECT_EQ(IntOf(FindCode(groups, 68)->value), 2);
    auto back = test::RoundTrip(viewport);
    ExpectPointNear(back->CenterPoint(), Point3d(150, 100, 0));
    EXPECT_DOUBLE_EQ(back->Width(), 200.0);
    EXPECT_DOUBLE_EQ(back->Height(), 120.0);
    EXPECT_DOUBLE_EQ(back->ViewCenter().x, 5000.0);
    EXPECT_DOUBLE_EQ(back->ViewHeight(), 12000.0);
    ExpectPointNear(Point3d::kOrigin + back->ViewDirection(), Point3d(1, -1, 1));
    ExpectPointNear(back->ViewTarget(), Point3d(10, 20, 30));
    EXPECT_NEAR(back->TwistRad(), kPi / 2.0, 1e-12);
    EXPECT_EQ(back->Number(), 2);
    EXPECT_TRUE(back->IsOn());
    EXPECT_EQ(back->FrozenLayers(), ObjectIdList{pipes});
}

TEST(Viewport, RefusesBadSizesAndSkewedTransformations)
{
    Viewport viewport(Point3d(0, 0, 0), 10, 10);
    EXPECT_EQ(viewport.SetWidth(0.0), Status::InvalidInput);
    EXPECT_EQ(viewport.SetViewDirection(Vector3d()), Status::InvalidInput);
    ASSERT_EQ(viewport.SetOn(false), Status::Ok);
    EXPECT_FALSE(test::RoundTrip(viewport)->IsOn());
    ASSERT_EQ(viewport.TransformBy(Matrix3d::Scaling(2.0, Point3d(5, 5, 0))), Status::Ok);
    auto box = viewport.GeomExtents();
    ASSERT_TRUE(box);
    ExpectPointNear(box->Min(), Point3d(-15, -15, 0));
    ExpectPointNear(box->Max(), Point3d(5, 5, 0));
    Matrix3d stretch;
    stretch(1, 1) = 3.0;
    EXPECT_EQ(viewport.TransformBy(stretch), Status::NotApplicable);
}

}  // namespace
}  // namespace host
