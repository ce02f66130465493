// The key rules of KX_DUCTPARA look-ups and edits: exact-case prefixes for the look-up and the
// replacement, the caseless replace-or-add, and the look-up on a part's stored record.
#include "tarvo/duct/core/fitting_accessors.h"
#include "tarvo/duct/core/para_record.h"

#include "tarvo/app/tests/route_drawing_fixture.h"

#include "hostutil/xdata_core.h"

#include "host/base/text.h"

#include <gtest/gtest.h>

namespace {

using tarvo::testing::RouteDrawingTest;

const host::StringList kElbow = {L"丸ｴﾙﾎﾞｰ",      L"ARML:120.000000", L"ARM1:90.000000",
                                 L"SL1:5.000000", L"LL2:700.000000",  L"L2:300.000000",
                                 L"z2:15.000000", L"Z2:150",          L"VsNo:3",
                                 L"-9:1.000000",  L"-9:2.000000",     L"材質:"};

TEST(FindParaValue, FindsTheFirstItemThatBeginsWithTheKeyInItsOwnCase)
{
    struct Case {
        const wchar_t* key;
        int result;
        const wchar_t* value;
    };
    const Case cases[] = {
        {L"ARM1:", 0, L"90.000000"},  // ARML is not ARM1
        {L"L2:", 0, L"300.000000"},   // LL2 stands earlier but does not begin with L2
        {L"Z2:", 0, L"150"},          // z2 stands earlier but differs in case
        {L"z2:", 0, L"15.000000"},
        {L"L1:", -1, L"untouched"},   // SL1 holds L1 only after its first letter
        {L"vsno:", -1, L"untouched"},
        {L"-9:", 0, L"1.000000"},     // a repeated key finds its first item
        {L"材質:", 0, L""},           // the key alone: an empty value
        {L"", 0, L"丸ｴﾙﾎﾞｰ"},         // an empty key: the first item whole
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(host::ToUtf8(c.key));
        std::wstring value = L"untouched";
        EXPECT_EQ(DuctCore_FindParaValue(kElbow, c.key, value), c.result);
        EXPECT_EQ(value, c.value);
        std::wstring same = L"untouched";
        EXPECT_EQ(DuctCore_GetParaValue(kElbow, c.key, same), c.result);
        EXPECT_EQ(same, value);
    }
}

TEST(FindParaValue, AMissingKeyLeavesThePreviousValueWhenKeysAreReadInTurn)
{
    std::wstring value;
    ASSERT_EQ(DuctCore_GetParaValue(kElbow, L"VsNo:", value), 0);
    EXPECT_EQ(DuctCore_GetParaValue(kElbow, L"W1:", value), -1);
    EXPECT_EQ(value, L"3");
}

TEST(SetParaValue, ReplacesTheFirstExactMatchAndNeverAppends)
{
    host::StringList list = kElbow;
    EXPECT_EQ(DuctCore_SetParaValue(list, L"Z2:", L"0"), 0);
    EXPECT_EQ(list[7], L"Z2:0");
    EXPECT_EQ(list[6], L"z2:15.000000");

    const host::StringList before = list;
    EXPECT_EQ(DuctCore_SetParaValue(list, L"VSNO:", L"5"), -1);
    EXPECT_EQ(DuctCore_SetParaValue(list, L"W1:", L"5"), -1);
    EXPECT_EQ(list, before);
}

TEST(SetOrAddParaValue, MatchesWithoutCaseKeepsTheItemsSpellingAndAddsOnlyWhenAsked)
{
    host::StringList list = kElbow;
    EXPECT_EQ(DuctCore_SetOrAddParaValue(list, L"vsno:", L"4", nullptr), 0);
    EXPECT_EQ(list[8], L"VsNo:4");

    const int add = 1;
    const int keep = 0;
    const host::StringList before = list;
    EXPECT_EQ(DuctCore_SetOrAddParaValue(list, L"単独配置:", L"1", nullptr), -1);
    EXPECT_EQ(DuctCore_SetOrAddParaValue(list, L"単独配置:", L"1", &keep), -1);
    EXPECT_EQ(list, before);
    EXPECT_EQ(DuctCore_SetOrAddParaValue(list, L"単独配置:", L"1", &add), 0);
    ASSERT_EQ(list.size(), before.size() + 1);
    EXPECT_EQ(list.back(), L"単独配置:1");
}

// The fitting re-alignment's own accessors keep their caseless rule over the same search.
TEST(FittingParaAccessors, StayCaseless)
{
    host::StringList list = kElbow;
    std::wstring value;
    EXPECT_EQ(GetDuctParaValue(list, L"vsno:", value), 0);
    EXPECT_EQ(value, L"3");
    EXPECT_EQ(SetDuctParaValue(list, L"VSNO:", L"7"), 0);
    EXPECT_EQ(list[8], L"VsNo:7");
    EXPECT_EQ(SetDuctParaValue(list, L"W9:", L"7"), -1);
}

class PartParaValueTest : public RouteDrawingTest {};

TEST_F(PartParaValueTest, ReadsThePartsStoredRecord)
{
    const host::ObjectId fitting = builder->Place({.name = L"RBE-001", .at = {0, 0, 0}});
    const host::ObjectId bare = builder->Place({.name = L"RBE-002", .at = {500, 0, 0}});
    ASSERT_TRUE(tarvo::duct::StoreDuctParaRecord(fitting, kElbow));

    std::wstring value = L"untouched";
    EXPECT_EQ(DuctCore_GetPartParaValue(fitting, L"Z2:", value), 0);
    EXPECT_EQ(value, L"150");
    value = L"untouched";
    EXPECT_EQ(DuctCore_GetPartParaValue(fitting, L"W1:", value), -1);
    EXPECT_EQ(DuctCore_GetPartParaValue(bare, L"Z2:", value), -1);
    EXPECT_EQ(DuctCore_GetPartParaValue(host::ObjectId(), L"Z2:", value), -1);
    EXPECT_EQ(value, L"untouched");
}

}  // namespace
