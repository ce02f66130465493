// The palette choices the duct engine sets on take-over: height reference, type and material
// texts, and the old-material look-up of the sample library.
#include "duct_palette_drawing_fixture.h"

#include <gtest/gtest.h>

namespace tarvo::testing {
namespace {

using DuctViewChoicesTest = DuctPaletteDrawingTest;

// Modes 1 to 3 come back from GetHeightReference unchanged, while mode 0 selects reference 2 and
// greys the list. A non-zero keepEnable changes only the reference: {3, 1, false} ends at
// reference 3 with the list still disabled.
TEST_F(DuctViewChoicesTest, HeightReferenceByMode)
{
    struct Case {
        int mode, keepEnable;
        bool enabledBefore;
        int expectedReference;
        bool expectedEnabled;
    };
    const Case cases[] = {
        {0, 0, true, 2, false},  // centre, disabled
        {1, 0, false, 1, true}, {2, 0, false, 2, true},
        {3, 0, false, 3, true}, {3, 1, false, 3, false},  // the enabled state left alone
        {0, 1, true, 2, true},
    };
    for (const Case& c : cases) {
        // Where keepEnable is 0, most cases start in the opposite enabled state, so a call that
        // forgot to switch the list would show up.
        SCOPED_TRACE(::testing::Message() << c.mode << " " << c.keepEnable);
        (void)Control(ids::kHeightReferenceList).Enable(c.enabledBefore);
        Palette().SetHeightReferenceMode(c.mode, c.keepEnable);
        EXPECT_EQ(Palette().GetHeightReference(), c.expectedReference);
        EXPECT_EQ(Control(ids::kHeightReferenceList).IsEnabled(), c.expectedEnabled);
    }
    // An empty selection reads as 0, outside the 1 to 3 that the modes yield.
    Choose(ids::kHeightReferenceList, -1);
    EXPECT_EQ(Palette().GetHeightReference(), 0) << "nothing chosen";
}

TEST_F(DuctViewChoicesTest, TypeAndMaterialTextsFallBackToTheFirstItem)
{
    Fill(ids::kTypeList, {L"低圧", L"高圧"});
    Palette().SetTypeText(L"高圧");
    EXPECT_EQ(SelectedText(ids::kTypeList), L"高圧");
    EXPECT_EQ(Palette().m_strType, L"高圧");
    // 高 is a prefix of the second row. A prefix search would stay on 高圧, whereas the exact one
    // misses and falls back to row 0.
    Palette().SetTypeText(L"高");  // exact only
    EXPECT_EQ(Palette().m_strType, L"低圧");
    EXPECT_EQ(Chosen(ids::kTypeList), 0);

    Fill(ids::kMaterialList, {});
    Palette().m_strMaterial = L"GI";
    Palette().SetMaterialText(L"亜鉛鉄板");
    EXPECT_EQ(Palette().m_strMaterial, L"GI") << "an empty list keeps the material";
    Fill(ids::kMaterialList, {L"SUS", L"亜鉛鉄板"});
    Palette().SetMaterialText(L"亜鉛鉄板");
    EXPECT_EQ(Palette().m_strMaterial, L"亜鉛鉄板");
    EXPECT_EQ(Chosen(ids::kMaterialList), 1);
}

// The index is part of the key: for the flexible round duct, index 1 is found and index 0 is not.
TEST_F(DuctViewChoicesTest, OldMaterialsOfTheSampleLibrary)
{
    CopySampleLibrary();
    struct Case {
        const wchar_t* shape;
        const wchar_t* use;
        int index;
        const wchar_t* type;
        const wchar_t* material;
    };
    const Case cases[] = {
        {L"角ダクト", L"一般", 0, L"低圧", L"亜鉛鉄板"},
        {L"角ダクト", L"一般", 2, L"低圧", L"亜鉛鉄板"},
        {L"丸ダクト", L"フレキ", 1, L"フレキ", L"アルミ"},
        {L"丸ダクト", L"フレキ", 0, L"kept", L"kept"},  // no such key
        {L"角ダクト", L"給気", 0, L"kept", L"kept"},    // no such section
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(host::ToUtf8(std::wstring(c.shape) + c.use));
        // Both outputs start with a marker, because a failed look-up must leave the caller's
        // strings untouched.
        std::wstring type = L"kept";
        std::wstring material = L"kept";
        Palette().LookupOldMaterial(c.shape, c.use, c.index, type, material);
        EXPECT_EQ(type, c.type);
        EXPECT_EQ(material, c.material);
    }
}

}  // namespace
}  // namespace tarvo::testing
