// The duct palette's small helpers: the riser choices, the order of its number lists, the type
// list selection and the system mode on its height controls.
#include "tarvo/duct/palette/duct_view_list_helpers.h"

#include "tarvo/common/plugin_settings.h"
#include "tarvo/app/tests/duct_palette_fixture.h"
#include "tarvo/duct/palette/duct_view_buttons_common.h"

#include "host/ui/pump.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace tarvo::testing {
namespace {

namespace bid = duct::buttons;

// Both helpers work without a window, so this test needs no palette fixture.
TEST(DuctViewListHelpers, TheRiserChoicesAndTheNumberOrder)
{
    // The list starts with a stray entry to show that the function replaces the contents and does
    // not append to them.
    host::StringList choices{L"left over"};
    DuctView_GetRiserChoices(choices);
    EXPECT_EQ(choices, (host::StringList{L"無", L"振上げ４５°", L"振下げ４５°", L"振上げ９０°",
                                         L"振下げ９０°"}));

    struct Case {
        double a, b;
        int expected;
    };
    // The fractional pairs matter: -0.5 and -0.25 differ by less than 1, so a comparison that cut
    // the difference to an int would call them equal instead of giving -1.
    const Case cases[] = {{2, 1, 1}, {1, 1, 0}, {1, 2, -1}, {-0.5, -0.25, -1}, {0.25, -0.5, 1}};
    for (const Case& c : cases)
        EXPECT_EQ(DuctView_CompareDoubles(c.a, c.b), c.expected) << c.a << " " << c.b;
    std::vector<double> sizes{500, 100, 250, 100, 1200};
    // std::sort needs a strict "less than", which is why the three-way result is tested with < 0;
    // using <= 0 would break the sort on the two equal 100s.
    std::sort(sizes.begin(), sizes.end(),
              [](double a, double b) { return DuctView_CompareDoubles(a, b) < 0; });
    // Both 100s are kept, and 1200 comes last because the order is by number; as text it would
    // stand before 250.
    EXPECT_EQ(sizes, (std::vector<double>{100, 100, 250, 500, 1200}));
}

using DuctViewTypeListTest = DuctPaletteTest;

// The text is passed by reference and corrected: 中圧 is not listed, so the first entry is chosen
// and both the text and m_strType become 低圧. With an empty list there is nothing to fall back on,
// so text and m_strType stay as they were.
TEST_F(DuctViewTypeListTest, ATypeNotListedTakesTheFirstEntry)
{
    struct Case {
        const char* what;
        std::vector<std::wstring> list;
        std::wstring text;
        int chosen;
        std::wstring after;  // the text and m_strType afterwards
    };
    const Case cases[] = {
        {"listed", {L"低圧", L"高圧"}, L"高圧", 1, L"高圧"},
        {"not listed", {L"低圧", L"高圧"}, L"中圧", 0, L"低圧"},
        {"empty list", {}, L"高圧", -1, L"高圧"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Fill(ids::kTypeList, c.list);
        // Set to something other than the expected result, so a row passes only if the call wrote
        // the member, or left it alone when the list is empty.
        Palette().m_strType = c.list.empty() ? L"before" : L"";
        std::wstring text = c.text;
        DuctView_SelectTypeText(&Palette(), text);
        EXPECT_EQ(Chosen(ids::kTypeList), c.chosen);
        EXPECT_EQ(text, c.after);
        EXPECT_EQ(Palette().m_strType, c.list.empty() ? L"before" : c.after);
    }
}

using DuctViewSystemModeTest = DuctPaletteTest;

TEST_F(DuctViewSystemModeTest, SystemModeLocksTheHeightControlsAndPutsFLToZero)
{
    const int locked[] = {ids::kFLList,     ids::kELList,
                          ids::kFloorList,  bid::kHeightChoiceButton,
                          bid::kFoldButton, bid::kHeightChangeButton};
    // The locked pass runs first, so the second one also proves that the same controls are enabled
    // again.
    for (const bool systemMode : {true, false}) {
        SCOPED_TRACE(systemMode);
        Settings().keitouMode = systemMode;
        // Member and list text are both set again on each pass, because the system mode pass
        // leaves the height at "0".
        Palette().m_strFL = L"2700";
        SetText(ids::kFLList, L"2700");
        DuctView_ApplySystemMode(&Palette());
        for (const int id : locked)
            EXPECT_EQ(Control(id).IsEnabled(), !systemMode) << id;
        EXPECT_EQ(Palette().m_strFL, systemMode ? L"0" : L"2700");
        host::Message posted;
        const bool killFocus = host::PeekNext(posted, Palette().Handle(), host::msg::kCommand,
                                              host::msg::kCommand, true);
        // A kill-focus command is expected only in system mode. The peek has to take it off the
        // queue, or the second pass would find the message of the first.
        EXPECT_EQ(killFocus, systemMode);
        if (killFocus) {
            // A command message carries the control ID in the low word and the notification in the
            // high word, so this is what the FL list itself would send on losing the focus.
            EXPECT_EQ(posted.wParam, host::MakeWParam(static_cast<unsigned>(ids::kFLList),
                                                      host::notify::kComboKillFocus));
        }
    }
    Settings().keitouMode = false;
    DuctView_ApplySystemMode(nullptr);  // no palette: nothing to do
}

}  // namespace
}  // namespace tarvo::testing

namespace tarvo::testing {
namespace {

// The type list from the sample parts library's 角ダクト / 給気 (types 低圧, 高圧).
class DuctViewTypeTablesTest : public DuctPaletteTest {
protected:
    // The order matters: the base class prepares the installation folder, the sample library is
    // copied into it, and only then is the ini file named through which the library finds its
    // parts folder.
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(DuctPaletteTest::SetUp());
        fs::copy(fs::path(KX_SOURCE_ROOT) / "data" / "Parts" / "経路",
                 Installation() / "Parts" / "経路", fs::copy_options::recursive);
        // The library's folder lists read the standard-parts folder through the common library.
        KxComn_SetIniFile(Settings().settingsFile.c_str());
        AddRunTimeList(ids::kDivisionList, {L"角ダクト", L"丸ダクト"});
        // The chosen division and m_strUse are two levels of the library path, so both have to be
        // set before a type list can be read.
        Choose(ids::kDivisionList, 0);
        Palette().m_strUse = L"給気";
    }
    // The ini file name is held by the common library and not by the fixture, so it is reset here
    // before the base class tears down.
    void TearDown() override
    {
        KxComn_SetIniFile(L"");
        DuctPaletteTest::TearDown();
    }
};

// Unlike DuctView_SelectTypeText, which leaves m_strType alone on an empty list, the refresh
// clears it: for a use without types, "before" becomes an empty string.
TEST_F(DuctViewTypeTablesTest, TheTypeListIsRefilledFromTheLibraryAndKeepsTheWantedType)
{
    struct Case {
        const char* what;
        std::wstring use;
        std::wstring wanted;
        std::vector<std::wstring> listed;
        std::wstring type;
    };
    const Case cases[] = {
        {"wanted type listed", L"給気", L"高圧", {L"低圧", L"高圧"}, L"高圧"},
        {"caseless, else the first", L"給気", L"中圧", {L"低圧", L"高圧"}, L"低圧"},
        {"a use without types", L"無い用途", L"低圧", {}, L""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Palette().m_strUse = c.use;
        Palette().m_strType = L"before";
        DuctView_RefreshTypeList(&Palette(), c.wanted);
        EXPECT_EQ(Items(ids::kTypeList), c.listed);
        EXPECT_EQ(Palette().m_strType, c.type);
    }

    host::StringList names;
    std::wstring folder;
    // The last case left a use that has no types, so the use is put back before the tables are
    // listed directly.
    Palette().m_strUse = L"給気";
    // Without a path of its own the call lists the types of the chosen division and use, and the
    // folder it returns ends in the first of them, 低圧.
    DuctView_ListTypeTables(&Palette(), L"", names, folder);
    EXPECT_EQ(names, (host::StringList{L"低圧", L"高圧"}));
    EXPECT_TRUE(folder.ends_with(L"\\経路\\ダクト\\角ダクト\\給気\\低圧")) << host::ToUtf8(folder);
    // With a path given, the names come from that folder instead, so the divisions are listed,
    // 角ダクト among them.
    DuctView_ListTypeTables(&Palette(), L"\\経路\\ダクト", names, folder);
    EXPECT_FALSE(names.empty());
    EXPECT_NE(std::find(names.begin(), names.end(), L"角ダクト"), names.end());
}

}  // namespace
}  // namespace tarvo::testing
