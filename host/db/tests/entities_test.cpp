/*
 * Checks lines, circles and point entities through the interface they share: extents,
 * transformations, curve parameters and the groups they write to DXF. The geometry tests build an
 * entity directly and compare its answers with values worked out by hand. The DXF tests send data
 * through AppendDxfFields, wrap the groups in a DxfRecord and hand that to ReadDxfFields, where
 * subclass markers divide the groups into sections. Queries that can fail return a result holding
 * either a value or a status, so the tests dereference it on success and read status() on refusal.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "host/db/database.h"
#include "host/db/dxf_record.h"
#include "host/db/entities/circle.h"
#include "host/db/entities/line.h"
#include "host/db/entities/point_entity.h"
#include "host/db/tests/annotation_test_support.h"
#include "host/db/tests/db_test_support.h"
#include "host/geom/angles.h"

namespace host {
namespace {

TEST(Line, ExtentsTransformAndQueries)
{
    Line line(Point3d(0, 0, 0), Point3d(10, 5, 0));
    auto box = line.GeomExtents();
    ASSERT_TRUE(box);
    test::ExpectPointNear(box->Min(), Point3d(0, 0, 0));
    test::ExpectPointNear(box->Max(), Point3d(10, 5, 0));

    // Mirrored about y = 0, as a mirror command does.
    ASSERT_EQ(line.TransformBy(Matrix3d::Mirroring(Point3d(0, 0, 0), Point3d(1, 0, 0))), Status::Ok);
    test::ExpectPointNear(line.End(), Point3d(10, -5, 0));

    // A line's parameter is the distance from its start. With the direction (0.6, 0.8), parameter
    // 2.5 gives (1 + 1.5, 1 + 2) = (2.5, 3).
    Line unit(Point3d(1, 1, 0), Point3d(4, 5, 0));  // length 5
    EXPECT_DOUBLE_EQ(*unit.EndParam(), 5.0);
    test::ExpectPointNear(*unit.PointAtParam(2.5), Point3d(2.5, 3, 0));
    EXPECT_NEAR(*unit.ParamAtPoint(Point3d(2.5, 3, 0)), 2.5, 1e-9);
    // A point off the line has no parameter, and a parameter past the length of 5 has no point.
    // Both are refused rather than moved to the nearest valid value.
    EXPECT_EQ(unit.ParamAtPoint(Point3d(0, 3, 0)).status(), Status::InvalidInput);
    EXPECT_EQ(unit.PointAtParam(6.0).status(), Status::InvalidInput);
    // The foot of (10, 9) lies 11.8 along the direction, past the length of 5, so the answer stops
    // at the end point.
    test::ExpectPointNear(*unit.ClosestPointTo(Point3d(10, 9, 0)), Point3d(4, 5, 0));
    // With the last argument true the line counts as endless. (7, 9) lies on its continuation, 10
    // from the start, and so is its own closest point.
    test::ExpectPointNear(*unit.ClosestPointTo(Point3d(7, 9, 0), true), Point3d(7, 9, 0));
    // The derivative has length 1 because the parameter is a distance. Adding it to the origin
    // turns the vector into a point that the helper can compare.
    test::ExpectPointNear(Point3d() + *unit.FirstDeriv(1.0), Point3d(0.6, 0.8, 0));
}

TEST(Circle, ExtentsFollowItsPlane)
{
    Circle flat(Point3d(1, 2, 3), Vector3d::kZAxis, 2.0);
    auto box = flat.GeomExtents();
    test::ExpectPointNear(box->Min(), Point3d(-1, 0, 3));
    test::ExpectPointNear(box->Max(), Point3d(3, 4, 3));

    // With its normal along X the circle stands in the YZ plane, so the box has no thickness in x.
    Circle upright(Point3d(0, 0, 0), Vector3d::kXAxis, 1.0);
    box = upright.GeomExtents();
    test::ExpectPointNear(box->Min(), Point3d(0, -1, -1));
    test::ExpectPointNear(box->Max(), Point3d(0, 1, 1));
}

TEST(Circle, TransformsUniformlyOnly)
{
    Circle circle(Point3d(1, 0, 0), Vector3d::kZAxis, 1.0);
    // Scaling is about the origin, so the centre moves from x = 1 to 3 while the radius grows by
    // the same factor.
    ASSERT_EQ(circle.TransformBy(Matrix3d::Scaling(3.0)), Status::Ok);
    test::ExpectPointNear(circle.Center(), Point3d(3, 0, 0));
    EXPECT_DOUBLE_EQ(circle.Radius(), 3.0);
    Matrix3d stretch;
    // Doubling x alone would make an ellipse, which a Circle cannot hold. The call is refused and
    // the radius stays at 3.
    stretch(0, 0) = 2.0;
    EXPECT_EQ(circle.TransformBy(stretch), Status::NotApplicable);
    EXPECT_DOUBLE_EQ(circle.Radius(), 3.0);
    EXPECT_EQ(circle.SetRadius(0.0), Status::InvalidInput);
}

TEST(Circle, ParametersAreAngles)
{
    // Parameters are angles in radians, so the arc length up to pi is radius times angle, 2 * pi.
    // A point inside the circle, such as (1, 0, 0), is not on the curve and has no parameter.
    Circle circle(Point3d(0, 0, 0), Vector3d::kZAxis, 2.0);
    test::ExpectPointNear(*circle.PointAtParam(kHalfPi), Point3d(0, 2, 0));
    EXPECT_NEAR(*circle.ParamAtPoint(Point3d(-2, 0, 0)), kPi, 1e-12);
    EXPECT_EQ(circle.ParamAtPoint(Point3d(1, 0, 0)).status(), Status::InvalidInput);
    EXPECT_NEAR(*circle.DistAtParam(kPi), 2.0 * kPi, 1e-12);
    EXPECT_NEAR(*circle.Area(), 4.0 * kPi, 1e-12);
    // The point is first dropped onto the circle's plane, losing its z of 7, then drawn in along
    // the radius from y = -5 to -2.
    test::ExpectPointNear(*circle.ClosestPointTo(Point3d(0, -5, 7)), Point3d(0, -2, 0));
    EXPECT_TRUE(circle.IsClosed());
}

TEST(PointEntity, ExtentsAndTransform)
{
    // A single point still has extents: a box whose two corners coincide, not an empty result.
    PointEntity point(Point3d(1, 2, 3));
    auto box = point.GeomExtents();
    ASSERT_TRUE(box);
    test::ExpectPointNear(box->Min(), Point3d(1, 2, 3));
    test::ExpectPointNear(box->Max(), Point3d(1, 2, 3));
    ASSERT_EQ(point.TransformBy(Matrix3d::Translation(Vector3d(1, 1, 1))), Status::Ok);
    test::ExpectPointNear(point.Position(), Point3d(2, 3, 4));
}

TEST(Entity, TransformedCopyLeavesTheOriginal)
{
    Line line(Point3d(0, 0, 0), Point3d(1, 0, 0));
    // The colour is set so that the copy can be seen to take over properties as well as geometry.
    ASSERT_EQ(line.SetColorIndex(3), Status::Ok);
    auto copy = line.TransformedCopy(Matrix3d::Translation(Vector3d(0, 5, 0)));
    ASSERT_TRUE(copy);
    auto* moved = Cast<Line>(copy->get());
    ASSERT_NE(moved, nullptr);
    test::ExpectPointNear(moved->Start(), Point3d(0, 5, 0));
    EXPECT_EQ(moved->ColorIndex(), 3);
    test::ExpectPointNear(line.Start(), Point3d(0, 0, 0));
    std::vector<std::unique_ptr<Entity>> parts;
    // A line has no simpler parts, so Explode reports NotApplicable. Colour index 300 is out of
    // range and is refused.
    EXPECT_EQ(line.Explode(parts), Status::NotApplicable);
    EXPECT_EQ(line.SetColorIndex(300), Status::InvalidInput);
}

// What few entities have (a linetype scale other than 1, common groups kept as read) is kept
// apart; each part follows its own changes and a copy keeps what the original had.
TEST(Entity, UncommonPropertiesFollowTheirOwnChangesAndCopies)
{
    // Writes an entity into a fresh list each time, so groups from an earlier call cannot make a
    // later check pass.
    auto written = [](const Entity& entity) {
        CodedList out;
        entity.AppendDxfFields(out);
        return out;
    };
    Line line(Point3d(0, 0, 0), Point3d(1, 0, 0));
    const CodedList read{{100, std::wstring(L"AcDbEntity")},   {8, std::wstring(L"0")},
                         {48, 2.5},                            {430, std::wstring(L"RED ONE")},
                         {440, std::int32_t{33554534}}};
    ASSERT_EQ(line.ReadDxfFields(DxfRecord(read)), Status::Ok);
    CodedList out = written(line);
    ASSERT_NE(FindCode(out, 48), nullptr);
    EXPECT_EQ(RealOf(FindCode(out, 48)->value), 2.5);
    EXPECT_NE(FindCode(out, 430), nullptr);
    EXPECT_NE(FindCode(out, 440), nullptr);
    // The copy is taken before the changes below, so it has to go on showing the scale of 2.5 and
    // the colour name.
    const std::unique_ptr<DbObject> copy = line.Clone();

    ASSERT_EQ(line.SetColorIndex(3), Status::Ok);  // a colour name belongs to the colour read
    // A scale of 1 is written as no group at all, so 48 disappears. Group 440 has to survive,
    // since neither change concerns it.
    ASSERT_EQ(line.SetLinetypeScale(1.0), Status::Ok);
    out = written(line);
    EXPECT_EQ(FindCode(out, 48), nullptr);
    EXPECT_EQ(FindCode(out, 430), nullptr);
    EXPECT_NE(FindCode(out, 440), nullptr);
    EXPECT_EQ(line.LinetypeScale(), 1.0);

    // Clone returns a DbObject, which is viewed as a TypedObject first so that Cast can check the
    // actual class.
    const auto* copied = Cast<Entity>(static_cast<TypedObject*>(copy.get()));
    ASSERT_NE(copied, nullptr);
    EXPECT_EQ(copied->LinetypeScale(), 2.5);
    EXPECT_NE(FindCode(written(*copied), 430), nullptr);

    // Read again from a record without them: nothing is kept, the scale stays as it was.
    ASSERT_EQ(line.SetLinetypeScale(0.5), Status::Ok);
    // The two kinds of property differ when a group is absent: a group kept as read, such as 440,
    // is dropped, while the linetype scale keeps the value it had, here 0.5.
    ASSERT_EQ(line.ReadDxfFields(DxfRecord(CodedList{{100, std::wstring(L"AcDbEntity")},
                                                     {8, std::wstring(L"0")}})),
              Status::Ok);
    out = written(line);
    EXPECT_EQ(FindCode(out, 440), nullptr);
    EXPECT_EQ(line.LinetypeScale(), 0.5);
}

TEST(DxfFields, EntitiesReadBackWhatTheyWrite)
{
    Database db = Database::CreateDefault();
    test::AddLayer(db, L"Pipes");
    // The normal is tilted and not of unit length, so the centre is converted to the circle's
    // plane and back. This is why points are compared with a tolerance below.
    auto circle = std::make_unique<Circle>(Point3d(1, 2, 3), Vector3d(0, 1, 1), 4.0);
    ASSERT_EQ(circle->SetLayer(L"Pipes"), Status::Ok);
    ASSERT_EQ(circle->SetColor(Color::FromRgb(10, 20, 30, 5)), Status::Ok);
    ASSERT_EQ(circle->SetLineWeight(LineWeight::W035), Status::Ok);
    auto line = std::make_unique<Line>(Point3d(1, 2, 3), Point3d(4, 5, 6));
    ASSERT_EQ(line->SetLinetypeScale(2.0), Status::Ok);
    ASSERT_EQ(line->SetVisible(false), Status::Ok);
    auto point = std::make_unique<PointEntity>(Point3d(7, 8, 9));
    ASSERT_EQ(point->SetEcsRotationRad(kHalfPi), Status::Ok);

    std::vector<std::unique_ptr<Entity>> originals;
    originals.push_back(std::move(circle));
    originals.push_back(std::move(line));
    originals.push_back(std::move(point));
    for (const auto& original : originals) {
        SCOPED_TRACE(ToUtf8(original->Class().DxfName()));
        CodedList fields;
        original->AppendDxfFields(fields);
        // A blank object of the same class is made from the class description, as a reader would
        // do. Ownership is released for the cast and taken up again by copy.
        auto blank = Cast<Entity>(original->Class().Create().release());
        ASSERT_NE(blank, nullptr);
        std::unique_ptr<Entity> copy(blank);
        ASSERT_EQ(copy->ReadDxfFields(DxfRecord(fields)), Status::Ok);
        CodedList again;
        copy->AppendDxfFields(again);
        // Equal sizes are asserted first because the loop indexes both lists with the same i.
        ASSERT_EQ(again.size(), fields.size());
        for (std::size_t i = 0; i < fields.size(); ++i) {
            EXPECT_EQ(again[i].code, fields[i].code);
            if (auto p = PointOf(fields[i].value))
                test::ExpectPointNear(*PointOf(again[i].value), *p);
            else
                EXPECT_EQ(again[i], fields[i]);
        }
    }
}

// Group 10 of a circle is in the coordinates of its own plane, so the world centre (0, 0, 5) is
// written with z = -5 when the normal points down.
TEST(DxfFields, CircleCentreIsWrittenInItsPlane)
{
    Circle circle(Point3d(0, 0, 5), Vector3d(0, 0, -1), 1.0);
    CodedList fields;
    circle.AppendDxfFields(fields);
    DxfRecord record(fields);
    // The arbitrary-axis rule for (0, 0, -1) flips X, and the plane's Z runs along the normal.
    test::ExpectPointNear(*record.Section(L"AcDbCircle").Point(10), Point3d(0, 0, -5));
    EXPECT_EQ(*record.Section(L"AcDbEntity").Text(8), L"0");
    // This record does carry markers, so asking for a subclass it lacks gives a section that is
    // not present.
    EXPECT_FALSE(record.Section(L"AcDbLine").IsPresent());
}

TEST(DxfFields, RecordsWithoutMarkersAnswerEverySection)
{
    // Older files carry no subclass markers.
    DxfRecord record({{8, std::wstring(L"0")}, {10, Point3d(1, 2, 0)}, {11, Point3d(3, 4, 0)}});
    // Without markers the line's own section stands for the whole record, so groups 10 and 11 are
    // found although nothing names AcDbLine.
    Line line;
    ASSERT_EQ(line.ReadDxfFields(record), Status::Ok);
    test::ExpectPointNear(line.End(), Point3d(3, 4, 0));
}

}  // namespace
}  // namespace host
