// The elevation rows of parts placed on routes: written only with EL_ROUTE on and a floor name,
// SELV the elevation, SFLN the floor and SELD the elevation less the height.
#include "tarvo/pipe/engine/elevation_attrs.h"

#include "tarvo/app/tests/tarvo_fixture.h"

#include <gtest/gtest.h>

namespace tarvo::testing {
namespace {

using ElevationAttrsTest = TarvoTest;

TEST_F(ElevationAttrsTest, TheFloorLevelZeroGivesTheHeightAsElevation)
{
    UseSettingsText("", "EL_ROUTE=ON");
    host::StringList rows = {L"3|ポンプ|1", L"S401|2500|6|1|99|1|"};
    EXPECT_TRUE(PipeComn_SetElevationAttrs(rows, 2500, 2500, std::wstring(L"1F")));
    EXPECT_EQ(rows, (host::StringList{L"3|ポンプ|1", L"S401|2500|6|1|99|1|",
                                      L"SELV|2500|6|1|99|1|", L"SFLN|1F|2|1|99|1|",
                                      L"SELD|0|6|1|99|1|"}));
    EXPECT_TRUE(PipeEngine_SetFloorAttributes(rows, 2500, 6500.5, std::wstring(L"2F")));
    EXPECT_EQ(rows[2], L"SELV|6500.5|6|1|99|1|");
    EXPECT_EQ(rows[3], L"SFLN|2F|2|1|99|1|");
    EXPECT_EQ(rows[4], L"SELD|4000.5|6|1|99|1|");
}

TEST_F(ElevationAttrsTest, WithoutTheOptionOrAFloorTheRowsStay)
{
    const host::StringList before = {L"3|ポンプ|1", L"S401|2500|6|1|99|1|"};
    UseSettingsText("", "EL_ROUTE=OFF");
    host::StringList rows = before;
    EXPECT_FALSE(PipeComn_SetElevationAttrs(rows, 2500, 2500, std::wstring(L"1F")));
    PipeComn_SetElevationFromText(rows, L"2500");
    EXPECT_EQ(rows, before);
    UseSettingsText("", "EL_ROUTE=ON");
    EXPECT_FALSE(PipeComn_SetElevationAttrs(rows, 2500, 2500, std::nullopt))
        << "no pipe palette and no floor name";
    PipeComn_SetElevationFromText(rows, L"2500");
    EXPECT_EQ(rows, before);
}

}  // namespace
}  // namespace tarvo::testing
