// Entities kept whole: their groups come back unchanged; raster images know their corners.
#include "host/db/entities/opaque_entity.h"

#include "host/db/tests/annotation_test_support.h"
#include "host/geom/angles.h"
#include "host/geom/matrix.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

namespace host {
namespace {

using test::ExpectPointNear;

// Groups 11 and 12 are the steps from one pixel to the next along a row and a column, and group 13
// is the size in pixels. The two groups 14 are opposite corners of the clip boundary, half a pixel
// outside the first and last pixel centres.
CodedList ImageRecord()
{
    return {
        {100, std::wstring(L"AcDbEntity")},
        {8, std::wstring(L"PICTURES")},
        {100, std::wstring(L"AcDbRasterImage")},
        {90, std::int32_t{0}},
        {10, Point3d(10, 20, 0)},
        {11, Point3d(0.5, 0, 0)},
        {12, Point3d(0, 0.5, 0)},
        {13, Point3d(640, 480, 0)},
        {340, ObjectId{}},
        {70, std::int16_t{7}},
        {280, std::int16_t{0}},
        {281, std::int16_t{50}},
        {71, std::int16_t{1}},
        {91, std::int32_t{2}},
        {14, Point3d(-0.5, -0.5, 0)},
        {14, Point3d(639.5, 479.5, 0)},
    };
}

// Each record is read, written and compared, then the entity is cloned and the clone's output
// compared as well.
TEST(OpaqueEntity, WritesItsGroupsBackUnchanged)
{
    struct Case {
        const char* name;
        std::unique_ptr<KeptGroupsEntity> entity;
        CodedList record;
    };
    // The unique_ptr makes a Case movable but not copyable, so the rows stand in a plain array; a
    // vector's initializer list would have to copy them.
    Case cases[3] = {
        {"3dsolid",
         std::make_unique<Solid3d>(),
         {{100, std::wstring(L"AcDbEntity")},
          {8, std::wstring(L"0")},
          {100, std::wstring(L"AcDbModelerGeometry")},
          {70, std::int16_t{1}},
          {1, std::wstring(L"opaque modeler line")},
          {3, std::wstring(L"more")},
          {100, std::wstring(L"AcDb3dSolid")},
          {2, std::wstring(L"{00000000-0000}")}}},
        {"image", std::make_unique<RasterImage>(), ImageRecord()},
        {"unknown",
         std::make_unique<OpaqueEntity>(L"HELIX"),
         {{100, std::wstring(L"AcDbEntity")},
          {8, std::wstring(L"SPRINGS")},
          {62, std::int16_t{3}},
          {100, std::wstring(L"AcDbSpline")},
          {10, Point3d(1, 2, 3)},
          {10, Point3d(4, 5, 6)},
          {100, std::wstring(L"AcDbHelix")},
          {290, std::int16_t{1}},
          {1071, std::int32_t{9}}}},
    };
    for (Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_EQ(c.entity->ReadDxfFields(DxfRecord(c.record)), Status::Ok);
        CodedList written;
        c.entity->AppendDxfFields(written);
        // The entity section is written by the entity's own rules; everything after it as read.
        const auto kept = std::find_if(c.record.begin() + 1, c.record.end(),
                                       [](const CodedValue& g) { return g.code == 100; });
        // The search starts behind the first group because that is itself a 100 marker. It stops
        // at the second marker, where the part to be kept begins.
        const CodedList expected(kept, c.record.end());
        // Without this check a short output would put the start of the tail before the beginning
        // of the list.
        ASSERT_GE(written.size(), expected.size());
        const CodedList tail(written.end() - static_cast<std::ptrdiff_t>(expected.size()),
                             written.end());
        EXPECT_TRUE(tail == expected);
        // Groups of the entity section are not kept a second time: of HELIX's nine, the marker,
        // layer and colour drop out and six remain.
        EXPECT_EQ(c.entity->KeptGroups().size(), expected.size());

        auto copy = c.entity->Clone();
        CodedList copied;
        static_cast<KeptGroupsEntity*>(copy.get())->AppendDxfFields(copied);
        // The whole output is compared here, so the clone must also carry the layer and colour,
        // which live outside the kept groups.
        EXPECT_TRUE(copied == written);
    }
    EXPECT_EQ(static_cast<OpaqueEntity*>(cases[2].entity.get())->DxfTypeName(), L"HELIX");
    // Layer and colour were taken into the entity's own fields and can be asked for like those of
    // a known type.
    EXPECT_EQ(cases[2].entity->Layer(), L"SPRINGS");
    EXPECT_EQ(cases[2].entity->ColorIndex(), 3);
    auto box = cases[2].entity->GeomExtents();  // from its point groups
    ASSERT_TRUE(box);
    ExpectPointNear(box->Min(), Point3d(1, 2, 3));
    ExpectPointNear(box->Max(), Point3d(4, 5, 6));
    // The solid's record has no point groups, so there is nothing to span or to move, and both
    // calls say so rather than report an empty box or a change.
    EXPECT_EQ(cases[0].entity->GeomExtents().status(), Status::NotApplicable);
    EXPECT_EQ(cases[0].entity->TransformBy(Matrix3d::Scaling(2.0)), Status::NotApplicable);
}

// One class for entities of unknown types, registered under its own name; a copy keeps the type
// name and the CLASS record fields the file gave.
TEST(OpaqueEntity, IsRegisteredUnderItsNameAndCopiesKeepTheClassRecord)
{
    // Comparing addresses shows that the lookup returns the one class description, not an equal
    // copy.
    EXPECT_EQ(ClassInfo::Find(L"OpaqueEntity"), &OpaqueEntity::Type());
    EXPECT_EQ(ClassInfo::Find(L"UnknownEntity"), nullptr);
    OpaqueEntity entity(L"KX_WIDGET");
    const CodedList classFields = {
        {1, std::wstring(L"KX_WIDGET")}, {2, std::wstring(L"KxWidget")}, {90, std::int32_t{0}}};
    ASSERT_EQ(entity.SetClassFields(classFields), Status::Ok);
    auto copy = entity.Clone();
    // Clone returns the base type; the cast gives null if the copy were of another class, hence
    // the check before it is used.
    auto* opaque = Cast<OpaqueEntity>(copy.get());
    ASSERT_NE(opaque, nullptr);
    EXPECT_EQ(opaque->DxfTypeName(), L"KX_WIDGET");
    EXPECT_EQ(opaque->ClassFields(), classFields);
}

// The image spans its pixel count times its pixel steps from the origin: 640 x 0.5 = 320 and 480 x
// 0.5 = 240, so (10, 20) reaches to (330, 260).
TEST(RasterImage, SpansItsPixelsAndFollowsATransformation)
{
    RasterImage image;
    ASSERT_EQ(image.ReadDxfFields(DxfRecord(ImageRecord())), Status::Ok);
    auto box = image.GeomExtents();
    ASSERT_TRUE(box);
    ExpectPointNear(box->Min(), Point3d(10, 20, 0));
    ExpectPointNear(box->Max(), Point3d(330, 260, 0));
    ASSERT_EQ(image.TransformBy(Matrix3d::Rotation(kPi / 2.0, Vector3d::kZAxis)), Status::Ok);
    box = image.GeomExtents();
    ASSERT_TRUE(box);
    // A quarter turn takes (x, y) to (-y, x): (10, 20) goes to (-20, 10) and (330, 260) to (-260,
    // 330). The box sorts the coordinates again, so its corners are not the images of the old
    // ones.
    ExpectPointNear(box->Min(), Point3d(-260, 10, 0));
    ExpectPointNear(box->Max(), Point3d(-20, 330, 0));
    // The clip boundary is in pixels and stays.
    ExpectPointNear(*PointOf(test::GroupsWithCode(image.KeptGroups(), 14)[1]->value),
                    Point3d(639.5, 479.5, 0));
}

}  // namespace
}  // namespace host
