// The duct palette's connect-shape picture: the combo entry, the shape name and the enable state
// each shape kind gives, and a fourth shape asked of a combo that does not list one.
#include "duct_palette_fixture.h"

namespace tarvo::testing {
namespace {

TEST_F(DuctPaletteTest, EachShapeKindSetsTheConnectShapeComboAndName)
{
    struct Case {
        const char* what;
        int kind;
        std::vector<std::wstring> entries;
        int expectedEntry;
        const wchar_t* expectedName;
        bool enabled;
    };
    const Case cases[] = {
        {"round", 0, {L"a", L"b", L"c"}, 0, L"Shape1", false},
        {"section vertical", 1, {L"a", L"b", L"c"}, 2, L"before", true},
        {"section horizontal", 2, {L"a", L"b", L"c"}, 2, L"before", false},
        {"hopper branch", 3, {L"a", L"b", L"c"}, 1, L"Shape2", true},
        {"fourth shape", 4, {L"a", L"b", L"c"}, 2, L"Shape4", true},
        {"fourth shape on two entries", 4, {L"a", L"b"}, 1, L"before", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const host::WindowHandle combo = AddRunTimeList(ids::kConnectShapeList, c.entries);
        Choose(ids::kConnectShapeList, static_cast<int>(c.entries.size()) - 1);
        (void)combo.Enable(!c.enabled);
        Palette().m_strConnectShape = L"before";
        Palette().SetShapePicture(c.kind);
        EXPECT_EQ(Chosen(ids::kConnectShapeList), c.expectedEntry);
        EXPECT_EQ(Palette().m_strConnectShape, c.expectedName);
        EXPECT_EQ(combo.IsEnabled(), c.enabled);
        combo.Destroy();
    }
}

}  // namespace
}  // namespace tarvo::testing
