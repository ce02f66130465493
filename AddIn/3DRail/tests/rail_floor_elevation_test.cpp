// The elevation of a floor for the handrail: the datum from the EL row or the ground floor, the
// EL storey counted below it, and the rounding to the real-number precision (whole numbers at
// precision 0); the customer variant only for "RVM" exactly.
#include "AddIn/3DRail/context/rail_floor_elevation.h"

#include "AddIn/Steel3D/project_floors.h"
#include "AddIn/Steel3D/tests/steel_test_support.h"

#include <gtest/gtest.h>

namespace rail {
namespace {

using steel3d::test::SteelTest;

// Compares RailFloorElevation with worked storey tables, then checks how the customer flag follows
// the settings. Names and heights are parallel lists from the lowest floor up, and a floor's level
// is the sum of the heights below it minus the datum. The precision is not an argument but shared
// state, so it must be set before each call.
class RailFloorElevationTest : public SteelTest {};

TEST_F(RailFloorElevationTest, FloorsAreMeasuredFromTheDatumAndRoundedToThePrecision)
{
    struct Floor {
        const wchar_t* name;
        double elevation;
    };
    struct Case {
        const char* what;
        host::StringList names, heights;
        int precision;
        bool hasEl;
        double elStorey, datum;
        std::vector<Floor> floors;
    };
    // Without EL, 2F is 3000 + 4000 - 3000 = 4000, and the unlisted 9F gives 0. With EL, a floor
    // below it also gets the EL storey added: 1F is 0 - 4000 + 500 = -3500, while 2F is 4500 -
    // 4000 = 500. With neither EL nor a ground floor the datum is 0: 1000.25 + 1234.5678 =
    // 2234.8178 becomes 2234.82 at two decimals and 2235 at none.
    const Case cases[] = {
        {"no EL: the ground floor is 0",
         {L"B1F", L"1F", L"2F"},
         {L"3000", L"4000", L"3500"},
         8,
         false,
         0,
         3000,
         {{L"B1F", -3000}, {L"1F", 0}, {L"2F", 4000}, {L"9F", 0}}},
        {"the EL row is the datum",
         {L"1F", L"EL", L"2F"},
         {L"4000", L"500", L"3500"},
         8,
         true,
         500,
         4000,
         {{L"1F", -3500}, {L"EL", 0}, {L"2F", 500}}},
        {"two decimals",
         {L"A", L"B", L"F"},
         {L"1000.25", L"1234.5678", L"10"},
         2,
         false,
         0,
         0,
         {{L"F", 2234.82}}},
        {"whole numbers",
         {L"A", L"B", L"F"},
         {L"1000.25", L"1234.5678", L"10"},
         0,
         false,
         0,
         0,
         {{L"F", 2235}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        steel3d::Steel3D_State().realPrecision = c.precision;
        for (const Floor& floor : c.floors) {
            SCOPED_TRACE(host::ToUtf8(floor.name));
            const FloorElevation got = RailFloorElevation(floor.name, c.names, c.heights);
            EXPECT_EQ(got.hasEl, c.hasEl);
            EXPECT_EQ(got.elStoreyMm, c.elStorey);
            EXPECT_EQ(got.datumMm, c.datum);
            EXPECT_DOUBLE_EQ(got.elevationMm, floor.elevation);
        }
    }
}

TEST_F(RailFloorElevationTest, OnlyTheExactCapitalsMakeTheCustomerVariant)
{
    for (const auto& [name, variant] : {std::pair{L"RVM", true}, {L"rvm", false}, {L"", false}}) {
        SCOPED_TRACE(host::ToUtf8(name));
        // The settings are rewritten before each question, so the answer has to follow the current
        // file and not one kept from the RVM round. Case matters, and an empty name is no match.
        WriteMainSettings(std::wstring(L"[CUSTOM]\r\nCUSTOMNAME=") + name + L"\r\n");
        EXPECT_EQ(Steel3D_IsCustomerVariant(), variant);
    }
}

}  // namespace
}  // namespace rail
