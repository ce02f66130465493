// The palette as KX_AIN_ANNOTATION shows it in the loaded add-in beside the real Tarvo.arx: ten
// lists with the fifth item on, eight and a narrower palette without it; the stored values shown
// (a "BLANK" separator as the blank entry, a vanished item as the first entry, a value that is no
// entry as typed text); 記入 storing what the lists show; Esc hiding the palette.
#include "AddIn/shared/tests/frame_fixture.h"

#include "host/base/profile.h"
#include "host/db/database.h"
#include "host/db/symbol_table.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"
#include "host/ui/combo_box.h"
#include "host/ui/frame_window.h"
#include "host/ui/message.h"
#include "host/ui/messages.h"
#include "host/ui/windows.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

namespace {

namespace fs = std::filesystem;

// Drives the real palette through window messages and control ids. ShowPalette sets the fifth-item
// option, loads Tarvo and then the add-in, runs the command and hands back the window; the tests
// then read its lists or press its buttons. Two settings files take part: MainFile() holds the
// options, m_config the values that the palette shows and stores. Values a test wants to see shown
// are written before ShowPalette is called.
constexpr wchar_t kAddInFile[] = L"KxAinAnnotation.arx";
constexpr wchar_t kConfigSection[] = L"経路属性表記";

// Searches by title among the top-level windows and the main window's children, so the palette is
// found whether it stands alone or inside the frame. Without a match the handle is null, which the
// tests assert against before using it.
host::WindowHandle Palette()
{
    std::vector<host::WindowHandle> candidates = host::TopWindows();
    for (host::WindowHandle child : host::MainWindow().Children())
        candidates.push_back(child);
    for (host::WindowHandle window : candidates)
        if (window.Exists() && window.Text() == L"経路属性表記")
            return window;
    return {};
}

// Gives the selected index of a list, or -1 when its text is no entry.
int Selected(host::WindowHandle palette, int id)
{
    return static_cast<int>(host::Send(palette.Child(id), host::msg::kComboGetCurSel));
}

// Adds an attribute list and the settings path to the frame fixture, and unloads the add-in after
// each test so that the next one loads it anew.
class PaletteWindow : public kxaddin_test::FrameFixture {
protected:
    void SetUp() override
    {
        FrameFixture::SetUp();
        const fs::path system = Folder() / "drive-c" / "kx" / "System";
        // The expected indexes rest on these rows: item 1 has 管径 at 0 and 材料 at 1, and item 4 has
        // no section, so its list holds the blank entry alone.
        std::ofstream(system / fs::u8path("経路属性表記.csv"), std::ios::binary)
            << "%1\r\nS120|\xE7\xAE\xA1\xE5\xBE\x84\r\nS403|\xE6\x9D\x90\xE6\x96\x99\r\n"
               "%2\r\nS501|\xE7\xB3\xBB\xE7\xB5\xB1\r\n%3\r\nS120|\xE7\xAE\xA1\xE5\xBE\x84\r\n"
               "%5\r\nS403|\xE6\x9D\x90\xE6\x96\x99\r\n";
        m_config = system / "KxConfig.ini";
    }
    void TearDown() override
    {
        // A test can fail before the add-in is loaded, hence the check. Unloading comes before the
        // base teardown, while the frame is still up.
        if (host::FindPlugIn(kAddInFile))
            (void)host::UnloadPlugIn(kAddInFile);
        FrameFixture::TearDown();
    }
    // Checks with EXPECT because gtest's ASSERT cannot be used in a function that returns a value;
    // a failed load therefore runs on, and the caller has to test the handle.
    host::WindowHandle ShowPalette(const wchar_t* fifthItem)
    {
        EXPECT_TRUE(host::WriteProfileString(MainFile(), L"ｵﾌﾟｼｮﾝ", L"RTATTRIBUTE", fifthItem));
        LoadTarvo();
        EXPECT_TRUE(LoadAddIn(kxaddin_test::AddInModule("KxAinAnnotation")));
        (void)Run(L"KX_AIN_ANNOTATION");
        return Palette();
    }
    // A result of "NONE" means that the key is not in the file.
    std::wstring Stored(const wchar_t* key) const
    {
        return host::ReadProfileString(m_config, kConfigSection, key, L"NONE", 256);
    }
    fs::path m_config;
};

// Item 5 lies inside the palette with the fifth item on, beyond its narrowed edge without it.
TEST_F(PaletteWindow, FifthItemOnShowsTenListsAndOffNarrowsThePalette)
{
    // The order matters: the first pass loads both modules through ShowPalette, and the second
    // relies on that when it unloads the add-in.
    for (const bool on : {true, false}) {
        SCOPED_TRACE(on);
        if (!on) {
            // Tarvo.arx stays loaded: the add-in alone is loaded again.
            ASSERT_EQ(host::UnloadPlugIn(kAddInFile), host::Status::Ok);
            // The option is changed while the add-in is out, so the newly loaded one starts with
            // it off.
            ASSERT_TRUE(host::WriteProfileString(MainFile(), L"ｵﾌﾟｼｮﾝ", L"RTATTRIBUTE", L"OFF"));
            ASSERT_TRUE(LoadAddIn(kxaddin_test::AddInModule("KxAinAnnotation")));
            (void)Run(L"KX_AIN_ANNOTATION");
        }
        const host::WindowHandle palette = on ? ShowPalette(L"ON") : Palette();
        ASSERT_FALSE(palette.IsNull());
        EXPECT_TRUE(palette.IsVisible());
        EXPECT_EQ(palette.Child(218).IsVisible(), on) << "item 5";
        EXPECT_EQ(palette.Child(214).IsVisible(), on) << "separator 4";
        const int width = palette.ClientRect().Width();
        // The placed rectangle is read in both passes, hidden list or not: with the item on the
        // palette must reach its right edge, with it off the palette must end before its left
        // edge.
        const host::RectPx item5 = palette.Child(218).PlacedRect();
        if (on)
            EXPECT_GE(width, item5.right);
        else
            EXPECT_LT(width, item5.left);
        // The working buttons stay inside the palette.
        EXPECT_LE(palette.Child(213).PlacedRect().right, width);
    }
}

TEST_F(PaletteWindow, StoredValuesSelectTheirEntries)
{
    ASSERT_TRUE(host::WriteProfileString(m_config, kConfigSection, L"項目1", L"材料"));
    // An item whose value has left the list falls back to the first entry, whereas an unknown
    // separator such as ";" is kept as typed text.
    ASSERT_TRUE(host::WriteProfileString(m_config, kConfigSection, L"項目3", L"gone from the file"));
    ASSERT_TRUE(host::WriteProfileString(m_config, kConfigSection, L"区切記号2", L"BLANK"));
    ASSERT_TRUE(host::WriteProfileString(m_config, kConfigSection, L"区切記号3", L";"));
    const host::WindowHandle palette = ShowPalette(L"ON");
    ASSERT_FALSE(palette.IsNull());
    EXPECT_EQ(Selected(palette, 200), 1) << "材料";
    // Item 2 lists 系統 and then the blank, so a missing key selects a real attribute here and not
    // the blank at 1.
    EXPECT_EQ(Selected(palette, 201), 0) << "missing: the first entry";
    EXPECT_EQ(Selected(palette, 202), 0) << "vanished: the first entry";
    EXPECT_EQ(Selected(palette, 203), 0) << "item 4 has only the blank entry";
    EXPECT_EQ(Selected(palette, 204), 0) << "missing separator: -";
    EXPECT_EQ(Selected(palette, 205), 2) << "BLANK: the blank entry";
    EXPECT_EQ(Selected(palette, 206), -1);
    EXPECT_EQ(palette.Child(206).Text(), L";") << "typed text";
}

TEST_F(PaletteWindow, EntryStoresTheListsAndEscHides)
{
    // No palette value is stored beforehand, so what the button writes comes from the entries
    // shown by default and the one separator typed below.
    const host::WindowHandle palette = ShowPalette(L"OFF");
    ASSERT_FALSE(palette.IsNull());
    (void)host::Send(palette.Child(204), host::msg::kComboSetCurSel, static_cast<host::WParam>(-1));
    // The selection has just been cleared with -1, leaving the typed text as the list's only
    // value.
    ASSERT_TRUE(palette.Child(204).SetText(L" /"));
    (void)host::Send(palette, host::msg::kCommand, 211);
    EXPECT_EQ(Stored(L"項目1"), L"管径");
    // With the fifth item off the fourth is still written, and its only entry is the blank.
    EXPECT_EQ(Stored(L"項目4"), L"BLANK") << "the blank choice";
    EXPECT_EQ(Stored(L"区切記号1"), L"BLANK") << "typed text beginning with a space";
    EXPECT_EQ(Stored(L"サイズ付加文字"), L"BLANK") << "no stored suffix: empty";
    EXPECT_EQ(Stored(L"文字サイズ"), L"2.0");
    EXPECT_EQ(Stored(L"項目5"), L"NONE") << "the fifth item off: not written";
    (void)host::Send(palette, host::msg::kCommand, host::kIdCancel);
    EXPECT_FALSE(palette.IsVisible());
    EXPECT_TRUE(palette.Exists()) << "only hidden";
}

// ARROWTYPECOMBO "on" in any case makes both half-arrow blocks as the palette is shown; "OFF"
// makes none.
TEST_F(PaletteWindow, HalfArrowBlocksFollowTheArrowOption)
{
    ASSERT_TRUE(host::WriteProfileString(MainFile(), L"ｵﾌﾟｼｮﾝ", L"ARROWTYPECOMBO", L"OFF"));
    ASSERT_FALSE(ShowPalette(L"ON").IsNull());
    // Opens the table anew at each call, so the same check serves before and after the second run.
    const auto blocks = [] {
        host::Database& db = host::DocumentManager::Get().Current()->GetDatabase();
        auto table = db.OpenForRead<host::SymbolTable>(db.BlockTableId());
        return std::pair(table->Has(L"_KX_Open30H"), table->Has(L"_KX_Open30HM"));
    };
    EXPECT_EQ(blocks(), std::pair(false, false));
    // The add-in is not loaded again here: running the command once more is enough for the changed
    // option to take effect.
    ASSERT_TRUE(host::WriteProfileString(MainFile(), L"ｵﾌﾟｼｮﾝ", L"ARROWTYPECOMBO", L"on"));
    (void)Run(L"KX_AIN_ANNOTATION");
    EXPECT_EQ(blocks(), std::pair(true, true));
}

}  // namespace
