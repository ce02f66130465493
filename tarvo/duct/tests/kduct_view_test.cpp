// The flexible-duct palette's record: the height reference, the type suffix, the route layer of a
// path and the whisker flag.
#include "tarvo/flexduct/kduct/kduct_view.h"

#include "kduct_fixture.h"

#include <gtest/gtest.h>

#include <string>

namespace tarvo::testing {
namespace {

using KDuctViewTest = KDuctTest;

TEST_F(KDuctViewTest, TheKindNumberIsTheOneBasedHeightReference)
{
    // The number is the selection plus one, so a box without a selection, -1, gives 0 and not a
    // valid reference.
    const struct {
        int selection, number;
    } rows[] = {{0, 1}, {1, 2}, {2, 3}, {-1, 0}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.selection);
        palette.m_heightReference.selection = row.selection;
        EXPECT_EQ(CKDuctView_GetKindNumber(palette), row.number);
    }
}

TEST_F(KDuctViewTest, TheTypeSuffixNamesTheFlexibleTypes)
{
    // Type 1 or 2 gives a suffix unless the category is 0. No selection, -1, does not block it, so
    // the rule excludes category 0 and does not require category 1.
    const struct {
        int category, type;
        const wchar_t* suffix;
    } rows[] = {
        {1, 1, L"-フレキシブルダクト"}, {1, 2, L"-消音フレキシブルダクト"}, {1, 0, L""},
        {0, 1, L""}, {-1, 2, L"-消音フレキシブルダクト"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(::testing::Message() << row.category << "/" << row.type);
        palette.m_category.selection = row.category;
        palette.m_type.selection = row.type;
        // The rows without a suffix must clear the text, not merely leave it untouched.
        std::wstring suffix = L"stale";
        CKDuctView_GetTypeSuffix(palette, suffix);
        EXPECT_EQ(suffix, row.suffix);
    }
}

TEST_F(KDuctViewTest, TheRouteLayerOfTheLongestMatchingPrefix)
{
    // The path may go on below the matching entry, as the first row's does down to the material's
    // table. Without a match the result is -1 and both outputs keep what the caller had in them.
    const struct {
        const char* what;
        std::wstring path;
        int result;
        const wchar_t* layer;
        int colour;
    } rows[] = {
        {"the size table of the sample choice",
         L"C:\\kx\\Parts\\経路\\vez配管\\丸ダクト\\フレキ\\アルミ\\アルミ.csv", 0, L"_KX_vez配管_丸", 2},
        {"another route folder", L"C:\\kx\\Parts\\経路\\ダクトX\\丸ダクト", -1, L"unchanged", -7},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        std::wstring layer = L"unchanged";
        // A negative start value cannot be mistaken for the expected colour 2, so it shows whether
        // the call wrote to it.
        int colour = -7;
        EXPECT_EQ(CKDuctView_GetRouteLayer(palette, row.path, layer, colour), row.result);
        EXPECT_EQ(layer, row.layer);
        EXPECT_EQ(colour, row.colour);
    }
}

// The flag is a stored value that changes only on loading, so it is 0 before the first load and
// also when the option is absent.
TEST_F(KDuctViewTest, TheWhiskerFlagIsLoadedWithThePalette)
{
    EXPECT_EQ(KDuctCore_WhiskerFlag(), 0);
    KDuctCore_LoadWhiskerFlag();
    EXPECT_EQ(KDuctCore_WhiskerFlag(), 0) << "no HIGE_KPIPE";
    const struct {
        const char* option;
        int flag;
    } rows[] = {{"HIGE_KPIPE=ON", 1}, {"HIGE_KPIPE=OFF", 0}, {"HIGE_KPIPE=on", 0}};
    // Only the exact text ON sets the flag; the lower-case on counts as off. OFF comes after ON,
    // so loading must also clear a flag that was set.
    for (const auto& row : rows) {
        SCOPED_TRACE(row.option);
        UseSettingsText("", row.option);
        // Changing the settings text is not enough, as the flag is read from it only by this call.
        KDuctCore_LoadWhiskerFlag();
        EXPECT_EQ(KDuctCore_WhiskerFlag(), row.flag);
    }
}

}  // namespace
}  // namespace tarvo::testing
