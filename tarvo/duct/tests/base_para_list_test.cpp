// The head of a variable fitting's parameter list and the item reader of placed fittings.
#include "tarvo/duct/params/base_para_list.h"

#include "tarvo/app/process_state.h"
#include "tarvo/app/tests/route_drawing_fixture.h"
#include "tarvo/duct/core/engine_values.h"
#include "tarvo/duct/core/para_record.h"
#include "tarvo/duct/parts/duct_para_value.h"

#include "host/base/text.h"

#include <gtest/gtest.h>

#include <array>

namespace {

// The parameter list takes the symbol length from process state. It is set to 200 after the reset,
// because the reset would otherwise discard it, and it appears in the lists as ARML:200.000000.
class BaseParaListTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        tarvo::ResetProcessState();
        DuctCore_SetSymbolLength(200.0);
    }
    void TearDown() override { tarvo::ResetProcessState(); }
};

TEST_F(BaseParaListTest, AnElbowHeadFollowedByItsSizes)
{
    tarvo::duct::BaseParaPart part;
    part.fittingKind = 0;
    part.shape = 1;
    part.vsNo = 2;
    // This flag does not reach the list: for LJD120 the material item is 0.
    part.materialFlag = 3;
    part.sizeNames = {L"W1", L"Z2"};
    part.sizeValues = {L"400", L"150.5"};
    host::StringList list = {L"kept"};
    // Items are added behind what the list already holds. An elbow uses the first two of the four
    // arm angles, and the angle 450 is reduced to 450 - 360 = 90.
    DuctParts_MakeBaseParaList(list, L"LJD120", 450.0, {90.0, 180.0, 0.0, 0.0}, part);
    const host::StringList expected = {L"kept",
                                       L"角ｴﾙﾎﾞｰ",
                                       L"単線PG:Elbow",
                                       L"単線角度:0.0",
                                       L"単線倍率:1.000000",
                                       L"直付二又:直付",
                                       L"髭有無:無",
                                       L"ARM1:90.000000",
                                       L"ARM2:180.000000",
                                       L"ARML:200.000000",
                                       L"複線PG:LJD120",
                                       L"VsNo:2",
                                       L"材質:0",
                                       L"複線角度:90.000000",
                                       L"複線倍率:1.0",
                                       L"W1:400.000000",
                                       L"Z2:150.500000"};
    EXPECT_EQ(list, expected);
}

TEST_F(BaseParaListTest, KindsChooseLabelArmsAndForm)
{
    struct Case {
        const char* what;
        int kind;
        int shape;
        const wchar_t* code;
        int screen;
        // Index 6 is the first arm item, behind the six opening items.
        std::size_t at;  // items checked from this index on
        host::StringList items;
    };
    // The arm angles passed are 1, 2, 3 and 4, so a value shows which arm it was taken from:
    // LJD140 gives 1, 3, 2 and LJD150 gives 3, 2, 1, while lower-case ljd150 keeps the plain
    // order.
    const Case cases[] = {
        {"a tee of LJD140 swaps its second and third arms, forked",
         1,
         0,
         L"LJD140",
         0,
         0,
         {L"丸ﾁｰｽﾞ", L"単線PG:Cheese", L"単線角度:0.0", L"単線倍率:1.000000", L"直付二又:二又",
          L"髭有無:無", L"ARM1:1.000000", L"ARM2:3.000000", L"ARM3:2.000000"}},
        {"a tee of LJD150 takes its arms backwards",
         1,
         1,
         L"LJD150",
         0,
         6,
         {L"ARM1:3.000000", L"ARM2:2.000000", L"ARM3:1.000000"}},
        {"the arm order goes by the exact code",
         1,
         1,
         L"ljd150",
         0,
         6,
         {L"ARM1:1.000000", L"ARM2:2.000000", L"ARM3:3.000000"}},
        {"a damper has one arm",
         7,
         1,
         L"LMDP001",
         0,
         0,
         {L"角ﾀﾞﾝﾊﾟ", L"単線PG:Damper", L"単線角度:0.0", L"単線倍率:1.000000", L"直付二又:直付",
          L"髭有無:無", L"ARM1:1.000000", L"ARML:200.000000"}},
        {"an insect screen", 10, 0, L"D001", 1, 0, {L"丸防虫金網", L"単線PG:Boucyuu"}},
        {"a transition of LJD111 converts", 4, 1, L"LJD111", 0, 6, {L"ARM1:1.000000", L"CONV:1"}},
        {"a kind of no family is a hopper with its slope",
         99,
         1,
         L"LJD110",
         0,
         0,
         {L"角ﾎｯﾊﾟｰ", L"単線PG:Hopper", L"単線角度:0.0", L"単線倍率:1.000000", L"直付二又:直付",
          L"髭有無:無", L"ARM1:1.000000", L"REVE:0", L"PTCG:0", L"HFLG:2", L"HLE1:5.000000",
          L"HLE2:4.000000", L"HLE3:-3.000000"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        tarvo::duct::BaseParaPart part;
        part.fittingKind = c.kind;
        part.shape = c.shape;
        part.screenValue = c.screen;
        // The hopper case turns these sizes into its slope: HLE1 is the square root of 4 * 4 + 3 *
        // 3, which is 5, HLE2 is L2 = 4 and HLE3 is S2 = -3 with its sign kept.
        part.sizeNames = {L"S2", L"L2"};
        part.sizeValues = {L"-3", L"4"};
        host::StringList list;
        DuctParts_MakeBaseParaList(list, c.code, 0.0, {1.0, 2.0, 3.0, 4.0}, part);
        // Guards the slice below, which would run past the end of a shorter list. Items behind the
        // slice are not compared.
        ASSERT_GE(list.size(), c.at + c.items.size());
        EXPECT_EQ(host::StringList(list.begin() + static_cast<long>(c.at),
                                   list.begin() + static_cast<long>(c.at + c.items.size())),
                  c.items);
    }
}

// One turn of 360 is added or taken off, not more: -400 becomes -40, which stays negative, and 720
// becomes 360 rather than 0.
TEST_F(BaseParaListTest, MaterialOfLJD421AndAnglesReducedOnce)
{
    tarvo::duct::BaseParaPart part;
    part.fittingKind = 0;
    part.materialFlag = 4;
    part.rvm = true;
    part.sizeNames = {L"D1"};
    part.sizeValues = {L"200.25"};
    host::StringList list;
    DuctParts_MakeBaseParaList(list, L"LJD421", -400.0, {}, part);
    // An elbow has two arms, which puts the material at index 11 and the double-line angle at
    // index 12.
    EXPECT_EQ(list[11], L"材質:4");
    EXPECT_EQ(list[12], L"複線角度:-40.000000");
    EXPECT_EQ(list.back(), L"D1:200.25");  // RVM: real format with ten digits
    // The call appends, so the list is emptied first to keep indexes 11 and 12 valid.
    list.clear();
    DuctParts_MakeBaseParaList(list, L"ljd421", 720.0, {}, part);
    EXPECT_EQ(list[11], L"材質:0");  // the material goes with the exact code only
    EXPECT_EQ(list[12], L"複線角度:360.000000");
}

// Reading items back needs placed fittings, so these tests run on a route drawing with its
// builder.
class DuctParaValueTest : public tarvo::testing::RouteDrawingTest {};

TEST_F(DuctParaValueTest, ReadsAPlacedFittingsItemIgnoringCase)
{
    const host::ObjectId fitting = builder->Place({.name = L"RBE-001", .at = {0, 0, 0}});
    const host::ObjectId bare = builder->Place({.name = L"RBE-002", .at = {500, 0, 0}});
    // LL2 stands before L2 and contains the text "L2:", so a search within items would return
    // 5.000000 for that key instead of 7.000000. The lower-case arm1 has to be found by ARM1.
    ASSERT_TRUE(tarvo::duct::StoreDuctParaRecord(
        fitting, {L"角ｴﾙﾎﾞｰ", L"arm1:90.000000", L"VsNo:3", L"LL2:5.000000", L"L2:7.000000"}));
    struct Case {
        host::ObjectId id;
        const wchar_t* key;
        int result;
        const wchar_t* value;
    };
    const Case cases[] = {
        {fitting, L"ARM1:", 0, L"90.000000"},
        {fitting, L"vsno:", 0, L"3"},
        {fitting, L"L2:", 0, L"7.000000"},
        {fitting, L"W1:", 1, L""},
        {bare, L"VsNo:", 1, L""},
        {host::ObjectId(), L"VsNo:", 1, L""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(host::ToUtf8(c.key));
        // The reader clears the output when it returns 1, whether the item, the record or the
        // fitting itself is absent.
        std::wstring value = L"stale";
        EXPECT_EQ(DuctParts_GetDuctParaValue(c.id, value, c.key), c.result);
        EXPECT_EQ(value, c.value);
    }
}

}  // namespace
