// 3D faces: corners and invisible-edge flags in DXF, transformations.
#include "host/db/entities/face.h"

#include <gtest/gtest.h>

#include "host/db/tests/curve_kinds_test_support.h"
#include "host/geom/matrix.h"

namespace host {
namespace {

using test::ExpectNear;

TEST(Face, RoundTripsCornersAndInvisibleEdges)
{
    Face f(Point3d(0, 0, 0), Point3d(1, 0, 1), Point3d(1, 1, 2), Point3d(0, 1, 3));
    // Edges are numbered from 0 and each hidden one sets the bit 1 << index in group 70: edge 1
    // gives 2 and edge 3 gives 8, together 10.
    ASSERT_EQ(f.SetEdgeVisibleAt(1, false), Status::Ok);
    ASSERT_EQ(f.SetEdgeVisibleAt(3, false), Status::Ok);
    EXPECT_EQ(f.SetEdgeVisibleAt(4, false), Status::InvalidInput);
    EXPECT_EQ(IntOf(FindCode(test::FieldsOf(f), 70)->value), 2 | 8);
    auto copy = test::RoundTrip(f);
    const bool visible[] = {true, false, true, false};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(copy->IsEdgeVisibleAt(i), visible[i]);
        ExpectNear(*copy->PointAt(i), *f.PointAt(i));
    }
    // Four edges use the bits 1, 2, 4 and 8, so 16 belongs to no edge and the record is refused.
    const CodedList bad = {{100, std::wstring(L"AcDbFace")}, {70, std::int16_t{16}}};
    EXPECT_EQ(f.ReadDxfFields(DxfRecord(bad)), Status::InvalidInput);
}

TEST(Face, FollowsAnyMatrix)
{
    // The last two corners coincide, which makes the face a triangle.
    Face f(Point3d(0, 0, 0), Point3d(1, 0, 0), Point3d(1, 1, 0), Point3d(1, 1, 0));
    Matrix3d shear;
    shear(0, 1) = 2.0;  // x += 2 y
    // Each corner is mapped by itself, so a shear needs no special case: (1, 1) goes to x = 1 + 2
    // * 1 = 3.
    ASSERT_EQ(f.TransformBy(shear), Status::Ok);
    ExpectNear(*f.PointAt(2), Point3d(3, 1, 0));
    ExpectNear(f.GeomExtents()->Max(), Point3d(3, 1, 0));
}

}  // namespace
}  // namespace host
