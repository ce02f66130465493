// The material change of a fitting's parameter list: round elbows move between the LJD420 and
// LJD421 families with the target family's layout, other round fittings change only their
// material item, and fittings without a record are left alone.
#include "tarvo/duct/params/fitting_material_change.h"

#include "tarvo/app/tests/route_drawing_fixture.h"
#include "tarvo/duct/core/para_record.h"

#include "host/base/text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

using tarvo::duct::ChangeMaterialItems;
using tarvo::testing::RouteDrawingTest;

// A vertical LJD420X elbow as the route writers leave it, with an item added later (単独配置).
const host::StringList kVerticalElbow420X = {
    L"丸立ｴﾙﾎﾞｰ",     L"単線PG:SUElbow", L"単線角度:0.0",    L"単線倍率:1.000000",
    L"直付二又:直付", L"髭有無:無",      L"ARM1:90.000000",  L"ARM2:90.000000",
    L"UPDOWN:1",      L"SWHTYPE:2",      L"ARML:200.000000", L"複線PG:LJD420X",
    L"VsNo:3",        L"材質:0",         L"Hatch:None",      L"複線角度:90.000000",
    L"複線倍率:1.0",  L"D1:300.000000",  L"D2:300.000000",   L"L1:50.000000",
    L"L2:60.000000",  L"B:10.000000",    L"R2:450.000000",   L"A2:90.000000",
    L"単独配置:1"};

// A 45-degree LJD421 elbow.
const host::StringList k45Elbow421 = {
    L"丸45ｴﾙﾎﾞｰ",          L"単線PG:S4Elbow", L"単線角度:0.0",  L"単線倍率:1.000000",
    L"直付二又:二又",      L"髭有無:有",      L"ARM1:0.000000", L"ARM2:45.000000",
    L"UPDOWN:0",           L"SWHTYPE:1",      L"SWINGNO:1",     L"ARML:200.000000",
    L"複線PG:ljd421",      L"VsNo:1",         L"材質:1",        L"Hatch:None",
    L"複線角度:45.000000", L"複線倍率:1.0",   L"D1:250.000000", L"D2:250.000000",
    L"A2:45.000000",       L"R2:375.000000",  L"SC:0.020000"};

TEST(ChangeMaterialItems, AVerticalLjd420XElbowBecomesLjd421XWithTheFlexibleLayout)
{
    host::StringList items = kVerticalElbow420X;
    ASSERT_TRUE(ChangeMaterialItems(items, 1));
    const host::StringList expected = {
        L"丸立ｴﾙﾎﾞｰ",      L"単線PG:SUElbow", L"単線角度:0.0",    L"単線倍率:1.000000",
        L"直付二又:直付",  L"髭有無:無",      L"ARM1:90.000000",  L"ARM2:90.000000",
        L"UPDOWN:1",       L"SWHTYPE:2",      L"ARML:200.000000", L"ELBRL:",
        L"複線PG:LJD421X", L"VsNo:3",         L"材質:1",          L"複線角度:90.000000",
        L"複線倍率:1.0",   L"D1:300.000000",  L"D2:300.000000",   L"A2:90.000000",
        L"R2:450.000000",  L"SC:0.010000"};
    EXPECT_EQ(items, expected);
}

TEST(ChangeMaterialItems, A45DegreeLjd421ElbowBecomesLjd420WithZeroStraightLengths)
{
    host::StringList items = k45Elbow421;
    ASSERT_TRUE(ChangeMaterialItems(items, 0));
    const host::StringList expected = {L"丸45ｴﾙﾎﾞｰ",
                                       L"単線PG:S4Elbow",
                                       L"単線角度:0.0",
                                       L"単線倍率:1.000000",
                                       L"直付二又:二又",
                                       L"髭有無:有",
                                       L"ARM1:0.000000",
                                       L"ARM2:45.000000",
                                       L"UPDOWN:0",
                                       L"SWHTYPE:1",
                                       L"SWINGNO:1",
                                       L"ARML:200.000000",
                                       L"ELBRL:",
                                       L"複線PG:LJD420",
                                       L"VsNo:1",
                                       L"材質:0",
                                       L"複線角度:45.000000",
                                       L"複線倍率:1.0",
                                       L"D1:250.000000",
                                       L"D2:250.000000",
                                       L"L1:0.000000",
                                       L"L2:0.000000",
                                       L"B:0.000000",
                                       L"R2:375.000000",
                                       L"A2:45.000000"};
    EXPECT_EQ(items, expected);
}

TEST(ChangeMaterialItems, AnElbowThatKeepsItsFamilyIsWrittenAgainInItsOwnLayout)
{
    struct Case {
        const char* what;
        const host::StringList* before;
        int material;
        const wchar_t* code;
        const wchar_t* lastItem;
        std::size_t size;
    };
    const Case cases[] = {
        // Its own SC is kept, not the fixed one of an LJD420 source.
        {"LJD421 to silencing flexible", &k45Elbow421, 2, L"複線PG:LJD421", L"SC:0.020000", 23},
        {"LJD420X to ordinary", &kVerticalElbow420X, 0, L"複線PG:LJD420X", L"A2:90.000000", 24},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        host::StringList items = *c.before;
        ASSERT_TRUE(ChangeMaterialItems(items, c.material));
        ASSERT_EQ(items.size(), c.size);
        std::wstring value;
        EXPECT_EQ(DuctCore_GetParaValue(items, L"材質:", value), 0);
        EXPECT_EQ(value, std::to_wstring(c.material));
        EXPECT_NE(std::find(items.begin(), items.end(), c.code), items.end());
        EXPECT_EQ(items.back(), c.lastItem);
        // Items outside the layout (Hatch, 単独配置) are not carried.
        EXPECT_EQ(DuctCore_GetParaValue(items, L"Hatch:", value), -1);
        EXPECT_EQ(DuctCore_GetParaValue(items, L"単独配置:", value), -1);
    }
}

TEST(ChangeMaterialItems, ThePlainElbowCarriesNoSwingItemsAndMissingKeysComeEmpty)
{
    host::StringList items = {L"丸ｴﾙﾎﾞｰ", L"複線PG:LJD420Y", L"UPDOWN:1", L"D1:200.000000"};
    ASSERT_TRUE(ChangeMaterialItems(items, 2));
    const host::StringList expected = {
        L"丸ｴﾙﾎﾞｰ",        L"単線PG:", L"単線角度:", L"単線倍率:", L"直付二又:",
        L"髭有無:",        L"ARM1:",   L"ARM2:",     L"ARML:",     L"ELBRL:",
        L"複線PG:LJD421Y", L"VsNo:",   L"材質:2",    L"複線角度:", L"複線倍率:",
        L"D1:200.000000",  L"D2:",     L"A2:",       L"R2:",       L"SC:0.010000"};
    EXPECT_EQ(items, expected);
}

TEST(ChangeMaterialItems, AnElbowGivenAMaterialWithoutALayoutKeepsItsList)
{
    for (const int material : {-1, 3, 7}) {
        SCOPED_TRACE(material);
        host::StringList items = kVerticalElbow420X;
        EXPECT_FALSE(ChangeMaterialItems(items, material));
        EXPECT_EQ(items, kVerticalElbow420X);
    }
}

TEST(ChangeMaterialItems, OtherFittingsChangeOnlyTheirMaterialItemWhenTheirNameAllowsIt)
{
    const host::StringList transition = {L"角丸変換", L"単線PG:SquareCircle", L"材質:0",
                                         L"複線PG:LJD120", L"W1:400.000000"};
    struct Case {
        const char* what;
        host::StringList before;
        bool changed;
        host::StringList after;
    };
    const Case cases[] = {
        {"a 角丸 part name",
         transition,
         true,
         {L"角丸変換", L"単線PG:SquareCircle", L"材質:2", L"複線PG:LJD120", L"W1:400.000000"}},
        {"a round tee",
         {L"丸ﾁｰｽﾞ", L"材質:1", L"複線PG:LJD440"},
         true,
         {L"丸ﾁｰｽﾞ", L"材質:2", L"複線PG:LJD440"}},
        {"a rectangular elbow",
         {L"角ｴﾙﾎﾞｰ", L"材質:0", L"複線PG:LJD120"},
         false,
         {L"角ｴﾙﾎﾞｰ", L"材質:0", L"複線PG:LJD120"}},
        {"a round part without the item",
         {L"丸ﾎｯﾊﾟｰ", L"複線PG:LJD410"},
         false,
         {L"丸ﾎｯﾊﾟｰ", L"複線PG:LJD410"}},
        {"an empty list", {}, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        host::StringList items = c.before;
        EXPECT_EQ(ChangeMaterialItems(items, 2), c.changed);
        EXPECT_EQ(items, c.after);
    }
}

class FittingMaterialChangeTest : public RouteDrawingTest {};

TEST_F(FittingMaterialChangeTest, RewritesTheStoredRecordAndLeavesAFittingWithoutOneAlone)
{
    const host::ObjectId elbow = builder->Place({.name = L"RBL-001", .at = {0, 0, 0}});
    const host::ObjectId bare = builder->Place({.name = L"RBL-002", .at = {500, 0, 0}});
    ASSERT_TRUE(tarvo::duct::StoreDuctParaRecord(elbow, kVerticalElbow420X));

    DuctCore_ChangeFittingMaterial(1, elbow);
    std::wstring code;
    EXPECT_EQ(DuctCore_GetPartParaValue(elbow, L"複線PG:", code), 0);
    EXPECT_EQ(code, L"LJD421X");
    std::wstring value;
    EXPECT_EQ(DuctCore_GetPartParaValue(elbow, L"L1:", value), -1);

    DuctCore_ChangeFittingMaterial(1, bare);
    host::StringList items;
    EXPECT_FALSE(tarvo::duct::ReadDuctParaRecord(bare, items));
    DuctCore_ChangeFittingMaterial(1, host::ObjectId());
}

}  // namespace
