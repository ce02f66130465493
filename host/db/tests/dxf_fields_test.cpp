// Field tables of the entity kinds: every field written with a value other than its default comes
// back equal, and a field missing from the groups keeps the value a new entity has.
#include "host/db/dxf_fields.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "host/db/dxf_record.h"
#include "host/db/entities/line.h"
#include "host/db/entities/point_entity.h"
#include "host/geom/angles.h"

namespace host {
namespace {

void ExpectPoint(const Point3d& actual, const Point3d& expected)
{
    EXPECT_NEAR(actual.x, expected.x, 1e-9);
    EXPECT_NEAR(actual.y, expected.y, 1e-9);
    EXPECT_NEAR(actual.z, expected.z, 1e-9);
}

void ExpectVector(const Vector3d& actual, const Vector3d& expected)
{
    ExpectPoint(Point3d(actual.x, actual.y, actual.z), Point3d(expected.x, expected.y, expected.z));
}

// A tilted plane, so that points kept in plane coordinates are really converted.
const Vector3d kTilted = Vector3d(0.0, 0.6, 0.8);

// One kind: an entity with every field away from its default, and the comparison of two.
struct KindCase {
    const char* name;
    std::function<std::unique_ptr<Entity>()> make;
    std::function<void(const Entity& original, const Entity& back)> expectSame;
};

template <class T>
KindCase Kind(const char* name, std::function<void(T&)> setUp,
              std::function<void(const T&, const T&)> expectSame)
{
    return {name,
            [setUp] {
                auto entity = std::make_unique<T>();
                setUp(*entity);
                return std::unique_ptr<Entity>(std::move(entity));
            },
            [expectSame](const Entity& original, const Entity& back) {
                expectSame(static_cast<const T&>(original), static_cast<const T&>(back));
            }};
}

std::vector<KindCase> KindCases()
{
    return {
        Kind<Line>(
            "line",
            [](Line& e) {
                ASSERT_EQ(e.SetStart(Point3d(1, 2, 3)), Status::Ok);
                ASSERT_EQ(e.SetEnd(Point3d(4, -5, 6)), Status::Ok);
                ASSERT_EQ(e.SetThickness(2.5), Status::Ok);
                ASSERT_EQ(e.SetNormal(kTilted), Status::Ok);
            },
            [](const Line& a, const Line& b) {
                ExpectPoint(b.Start(), a.Start());
                ExpectPoint(b.End(), a.End());
                EXPECT_EQ(b.Thickness(), a.Thickness());
                ExpectVector(b.Normal(), a.Normal());
            }),
        Kind<PointEntity>(
            "point",
            [](PointEntity& e) {
                ASSERT_EQ(e.SetPosition(Point3d(7, 8, 9)), Status::Ok);
                ASSERT_EQ(e.SetThickness(-1.5), Status::Ok);
                ASSERT_EQ(e.SetNormal(kTilted), Status::Ok);
                ASSERT_EQ(e.SetEcsRotationRad(kHalfPi / 3.0), Status::Ok);
            },
            [](const PointEntity& a, const PointEntity& b) {
                ExpectPoint(b.Position(), a.Position());
                EXPECT_EQ(b.Thickness(), a.Thickness());
                ExpectVector(b.Normal(), a.Normal());
                EXPECT_NEAR(b.EcsRotationRad(), a.EcsRotationRad(), 1e-12);
            }),
    };
}

std::unique_ptr<Entity> BlankOfKind(const Entity& entity)
{
    return std::unique_ptr<Entity>(Cast<Entity>(entity.Class().Create().release()));
}

TEST(DxfFieldTables, EveryKindReadsBackEveryFieldItWrites)
{
    for (const KindCase& c : KindCases()) {
        SCOPED_TRACE(c.name);
        const std::unique_ptr<Entity> original = c.make();
        CodedList groups;
        original->AppendDxfFields(groups);
        std::unique_ptr<Entity> back = BlankOfKind(*original);
        ASSERT_NE(back, nullptr);
        ASSERT_EQ(back->ReadDxfFields(DxfRecord(groups)), Status::Ok);
        c.expectSame(*original, *back);

        // Written again, the groups are the same ones in the same order.
        CodedList again;
        back->AppendDxfFields(again);
        ASSERT_EQ(again.size(), groups.size());
        for (std::size_t i = 0; i < groups.size(); ++i)
            EXPECT_EQ(again[i].code, groups[i].code) << "group " << i;
    }
}

TEST(DxfFieldTables, FieldsLeftAtTheirDefaultAreNotWritten)
{
    CodedList groups;
    Line(Point3d(0, 0, 0), Point3d(1, 0, 0)).AppendDxfFields(groups);
    DxfRecord record(groups);
    EXPECT_EQ(record.Section(L"AcDbLine").Find(39), nullptr);  // thickness 0
    EXPECT_NE(record.Section(L"AcDbLine").Find(210), nullptr);  // the normal always

    CodedList pointGroups;
    PointEntity(Point3d(1, 1, 0)).AppendDxfFields(pointGroups);
    EXPECT_EQ(DxfRecord(pointGroups).Section(L"AcDbPoint").Find(50), nullptr);
}

TEST(DxfFieldTables, MissingFieldsKeepTheValuesOfANewEntity)
{
    // Only the positions: thickness and normal stay at a new line's values.
    Line line;
    ASSERT_EQ(line.ReadDxfFields(DxfRecord({{100, std::wstring(L"AcDbEntity")},
                                            {8, std::wstring(L"0")},
                                            {100, std::wstring(L"AcDbLine")},
                                            {10, Point3d(1, 2, 0)},
                                            {11, Point3d(3, 4, 0)}})),
              Status::Ok);
    ExpectPoint(line.End(), Point3d(3, 4, 0));
    EXPECT_EQ(line.Thickness(), 0.0);
    ExpectVector(line.Normal(), Vector3d::kZAxis);

    // A group of the wrong kind counts as missing.
    PointEntity point;
    ASSERT_EQ(point.ReadDxfFields(DxfRecord({{100, std::wstring(L"AcDbPoint")},
                                             {10, Point3d(5, 6, 7)},
                                             {50, std::wstring(L"ninety")}})),
              Status::Ok);
    ExpectPoint(point.Position(), Point3d(5, 6, 7));
    EXPECT_EQ(point.EcsRotationRad(), 0.0);
}

TEST(DxfFieldTables, ARefusedValueFailsTheRead)
{
    Line line(Point3d(0, 0, 0), Point3d(1, 0, 0));
    EXPECT_EQ(line.ReadDxfFields(DxfRecord({{100, std::wstring(L"AcDbLine")},
                                            {210, Point3d(0, 0, 0)}})),
              Status::InvalidInput);
}

}  // namespace
}  // namespace host
