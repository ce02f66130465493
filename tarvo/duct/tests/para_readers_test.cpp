// Single-item readers of a part's KX_DUCTPARA record, and the turn of a route joint.
#include "tarvo/duct/core/para_readers.h"
#include "tarvo/duct/core/para_record.h"
#include "tarvo/duct/core/turn_angle.h"

#include "tarvo/app/tests/route_drawing_fixture.h"

#include "host/geom/point_vector.h"

#include <gtest/gtest.h>

namespace {

class ParaReadersTest : public tarvo::testing::RouteDrawingTest {};

TEST_F(ParaReadersTest, ReadTheFirstItemOfTheirKey)
{
    const host::ObjectId fitting = builder->Place({.name = L"RBE-001", .at = {0, 0, 0}});
    ASSERT_TRUE(tarvo::duct::StoreDuctParaRecord(
        fitting, {L"角ｴﾙﾎﾞｰ", L"材質:12abc", L"材質:7", L"X複線角度:45", L"複線角度:90.500000",
                  L"Hatch:None", L"vsno:3"}));
    EXPECT_EQ(DuctCore_GetMaterialNo(fitting), 12);
    double angle = -1;
    EXPECT_EQ(DuctCore_GetDoubleLineAngle(fitting, angle), 0);
    EXPECT_DOUBLE_EQ(angle, 90.5);

    std::wstring value = L"untouched";
    EXPECT_EQ(DuctCore_GetDuctParaItem(fitting, L"VsNo:", value), 0);  // ignoring case
    EXPECT_EQ(value, L"3");
    EXPECT_EQ(DuctCore_GetDuctParaItem(fitting, L"hatch:", value), 0);
    EXPECT_EQ(value, L"None");
    value = L"untouched";
    EXPECT_EQ(DuctCore_GetDuctParaItem(fitting, L"W1:", value), -1);
    EXPECT_EQ(value, L"untouched");
}

TEST_F(ParaReadersTest, APartWithoutTheRecordReadsAsOneWithoutTheItem)
{
    const host::ObjectId bare = builder->Place({.name = L"RBE-002", .at = {0, 0, 0}});
    EXPECT_EQ(DuctCore_GetMaterialNo(bare), 0);
    double angle = -1;
    EXPECT_EQ(DuctCore_GetDoubleLineAngle(bare, angle), -1);
    EXPECT_EQ(angle, -1);
    std::wstring value = L"untouched";
    EXPECT_EQ(DuctCore_GetDuctParaItem(bare, L"VsNo:", value), -1);
    EXPECT_EQ(value, L"untouched");
}

TEST(TurnAngle, MeasuresTheLegsDeviationFromAStraightLine)
{
    struct Case {
        const char* name;
        host::Point3d first;
        host::Point3d second;
        int turn;
    };
    const host::Point3d joint{1000, 1000, 0};
    const Case cases[] = {
        {"in line", {0, 1000, 0}, {2000, 1000, 0}, 0},
        {"in line within a rounding", {0, 1004, 0}, {2000, 1000, 0}, 0},
        {"a small turn to the left", {0, 1000, 0}, {2000, 1176.3, 0}, 10},
        {"a small turn to the right", {0, 1000, 0}, {2000, 823.7, 0}, 10},
        {"a right angle to the left", {0, 1000, 0}, {1000, 2000, 0}, 90},
        {"a right angle to the right", {0, 1000, 0}, {1000, 0, 0}, 270},
        {"in line the other way", {2000, 1000, 0}, {0, 1000, 0}, 0},
        {"turning back", {0, 1000, 0}, {0, 1000, 0}, 180},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(DuctCore_GetTurnAngle(joint, c.first, c.second), c.turn);
    }
}

}  // namespace
