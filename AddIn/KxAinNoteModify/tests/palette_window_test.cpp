// The side-note palette as KX_AIN_NOTEMODIFY shows it in the loaded add-in: the layout the main
// settings file chooses, the settings section read with its defaults and rules, the numbers and
// angles it keeps, what 実行 sends in each mode, the customer's addition without a colour, and the
// export handing a note over in 個別.
#include "AddIn/shared/tests/frame_fixture.h"

#include "host/base/profile.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"
#include "host/ui/button.h"
#include "host/ui/combo_box.h"
#include "host/ui/frame_window.h"
#include "host/ui/input_events.h"
#include "host/ui/input_queue.h"
#include "host/ui/message.h"
#include "host/ui/messages.h"
#include "host/ui/pump.h"
#include "host/ui/windows.h"

#include <gtest/gtest.h>

#include <string>

namespace {

namespace fs = std::filesystem;

constexpr wchar_t kAddInFile[] = L"KxAinNoteModify.arx";
// The section's name is also the palette's window title, which Palette() looks for.
constexpr wchar_t kSection[] = L"傍記編集";
// The control ids of the palette's dialog. Click sends them as command ids, and Child finds the
// controls by them.
constexpr int kRun = 200, kIndividual = 202, kPackage = 203, kAddition = 204, kText = 205;
constexpr int kBaseCheck = 206, kBaseList = 207, kColorCheck = 208, kSwatch = 209;
constexpr int kSizeCheck = 210, kSize = 211, kAspectCheck = 212, kAspect = 213;
constexpr int kAngleCheck = 214, kAngle = 216, kByBlock = 217, kTargetAll = 218;

// Finds the palette by its title among the top-level windows and the main window's children, so it
// does not matter which of the two the palette is. Returns a null handle when there is none, which
// the tests also use to prove that it was destroyed.
host::WindowHandle Palette()
{
    std::vector<host::WindowHandle> candidates = host::TopWindows();
    for (host::WindowHandle child : host::MainWindow().Children())
        candidates.push_back(child);
    for (host::WindowHandle window : candidates)
        if (window.Exists() && window.Text() == L"傍記編集")
            return window;
    return {};
}

bool IsChecked(host::WindowHandle palette, int id)
{
    return host::Send(palette.Child(id), host::msg::kButtonGetCheck) == 1;
}

// Sends the command message straight to the palette, with 0 in the high word where a notification
// code goes. The handler has run when this returns, but the button itself gets no click, so its
// check mark changes only if the handler sets it.
void Click(host::WindowHandle palette, int id)
{
    (void)host::Send(palette, host::msg::kCommand, static_cast<host::WParam>(id));
}

// The texts queued for the drawing's command line, joined.
std::wstring Queued()
{
    // Reads the queue without emptying it. Texts of earlier runs stay in the result, so a test has
    // to look for an absent command before it sends one that contains the same words.
    std::wstring texts;
    for (const auto& pending : host::DocumentManager::Get().Current()->PendingStrings())
        texts += pending.text;
    return texts;
}

// Runs each test with its own config file path under the fixture's folder. Tests call Store first,
// then ShowPalette, then read the saved values with Stored.
class NotePaletteWindow : public kxaddin_test::FrameFixture {
protected:
    void SetUp() override
    {
        // The base goes first because the path below is built from its folder.
        FrameFixture::SetUp();
        m_config = Folder() / "drive-c" / "kx" / "System" / "KxConfig.ini";
    }
    void TearDown() override
    {
        // Some tests unload the add-in themselves, so it is unloaded here only if it is still
        // present, and before the base fixture is taken down.
        if (host::FindPlugIn(kAddInFile))
            (void)host::UnloadPlugIn(kAddInFile);
        FrameFixture::TearDown();
    }
    // Writes the layout option, loads Tarvo.arx and the add-in, and runs the command, in that
    // order, so that the option is in the file before anything reads it. The default empty option
    // gives layout B. The checks are EXPECT because ASSERT cannot be used in a function that
    // returns a value; callers therefore test the handle for null.
    host::WindowHandle ShowPalette(const wchar_t* adjustAngle = L"")
    {
        EXPECT_TRUE(host::WriteProfileString(MainFile(), L"ｵﾌﾟｼｮﾝ", L"NOTE_MODIFY_ADJUSTANGLE",
                                             adjustAngle));
        LoadTarvo();
        EXPECT_TRUE(LoadAddIn(kxaddin_test::AddInModule("KxAinNoteModify")));
        (void)Run(L"KX_AIN_NOTEMODIFY");
        return Palette();
    }
    void Store(const wchar_t* key, const wchar_t* value)
    {
        // A failed ASSERT leaves only this function; the calling test goes on with the failure
        // recorded.
        ASSERT_TRUE(host::WriteProfileString(m_config, kSection, key, value));
    }
    std::wstring Stored(const wchar_t* key) const
    {
        // The fallback "NONE" tells a key that was never written from one with an empty value.
        return host::ReadProfileString(m_config, kSection, key, L"NONE", 256);
    }
    fs::path m_config;
};

// Layout A carries the target-position group; "on" in any case chooses it, anything else B.
TEST_F(NotePaletteWindow, TheAdjustAngleOptionChoosesTheLayout)
{
    const std::pair<const wchar_t*, bool> cases[] = {{L"on", true}, {L"ONE", false}, {L"", false}};
    for (const auto& [option, layoutA] : cases) {
        SCOPED_TRACE(host::ToUtf8(option));
        const host::WindowHandle palette = ShowPalette(option);
        ASSERT_FALSE(palette.IsNull());
        EXPECT_TRUE(palette.IsVisible());
        // In layout B the control does not exist at all, so the handle is null; it is not merely
        // hidden.
        EXPECT_EQ(!palette.Child(kTargetAll).IsNull(), layoutA);
        EXPECT_EQ(palette.ClientRect().Height() > palette.ClientRect().Width(), layoutA);
        // Unloading ends the pass, so the next one loads the add-in again with the new option.
        ASSERT_EQ(host::UnloadPlugIn(kAddInFile), host::Status::Ok);
        EXPECT_TRUE(Palette().IsNull()) << "the unload destroys the palette";
    }
}

TEST_F(NotePaletteWindow, AFreshConfigStartsInIndividualWithTheAngleCheckOnly)
{
    const host::WindowHandle palette = ShowPalette();
    ASSERT_FALSE(palette.IsNull());
    EXPECT_TRUE(IsChecked(palette, kIndividual));
    for (int check : {kBaseCheck, kColorCheck, kSizeCheck, kAspectCheck})
        EXPECT_FALSE(IsChecked(palette, check)) << check;
    EXPECT_TRUE(IsChecked(palette, kAngleCheck));
    // 2 is the index in the column-wise list, not the position code, which is 7 for 左下.
    EXPECT_EQ(host::Send(palette.Child(kBaseList), host::msg::kComboGetCurSel), 2) << "左下";
    EXPECT_EQ(palette.Child(kSize).Text(), L"2.0");
    EXPECT_EQ(palette.Child(kAspect).Text(), L"1.0");
    EXPECT_EQ(palette.Child(kAngle).Text(), L"0");
    // The swatch and the ByBlock label take turns: one is visible while the other is hidden.
    EXPECT_TRUE(palette.Child(kSwatch).IsVisible());
    EXPECT_FALSE(palette.Child(kByBlock).IsVisible());
}

TEST_F(NotePaletteWindow, StoredChecksFollowTheirReadRules)
{
    Store(L"角度ﾁｪｯｸ", L"no");
    Store(L"文字ｻｲｽﾞﾁｪｯｸ", L"yes");
    Store(L"対象位置", L"5");
    Store(L"実行ﾓｰﾄﾞ", L"1");
    // Layout A is needed here, because 対象位置 is not read in layout B.
    const host::WindowHandle palette = ShowPalette(L"ON");
    ASSERT_FALSE(palette.IsNull());
    EXPECT_TRUE(IsChecked(palette, kPackage));
    EXPECT_TRUE(IsChecked(palette, kAngleCheck)) << "on unless OFF";
    EXPECT_FALSE(IsChecked(palette, kSizeCheck)) << "on only for ON";
    EXPECT_TRUE(IsChecked(palette, kTargetAll)) << "5 is no choice: 全て";
}

TEST_F(NotePaletteWindow, AnUnknownSavedModeSelectsNoRadioAndRunSendsNothing)
{
    Store(L"実行ﾓｰﾄﾞ", L"7");
    const host::WindowHandle palette = ShowPalette();
    ASSERT_FALSE(palette.IsNull());
    for (int radio : {kIndividual, kPackage, kAddition})
        EXPECT_FALSE(IsChecked(palette, radio)) << radio;
    Click(palette, kRun);
    // This has to come before the accepted run below, whose command also contains these words.
    EXPECT_EQ(Queued().find(L"KX_AIN_NOTEMODIFY"), std::wstring::npos);
    Click(palette, kPackage);
    Click(palette, kRun);
    EXPECT_NE(Queued().find(L"KX_AIN_NOTEMODIFY_PACKAGECHANGE"), std::wstring::npos);
    // The valid mode has replaced the stored 7 although the palette is still open.
    EXPECT_EQ(Stored(L"実行ﾓｰﾄﾞ"), L"1");
}

TEST_F(NotePaletteWindow, SizesAreSavedTrimmedAndTheCloseBoxSaves)
{
    // "10" comes back as "10.0": the typed text is turned into a number and written with at least
    // one decimal.
    const std::pair<const wchar_t*, const wchar_t*> cases[] = {{L"2.5", L"2.5"}, {L"10", L"10.0"}};
    for (const auto& [typed, written] : cases) {
        SCOPED_TRACE(host::ToUtf8(typed));
        const host::WindowHandle palette = ShowPalette();
        ASSERT_FALSE(palette.IsNull());
        ASSERT_TRUE(palette.Child(kSize).SetText(typed));
        (void)host::Send(palette, host::msg::kClose);
        EXPECT_EQ(Stored(L"文字ｻｲｽﾞ"), written);
        EXPECT_TRUE(Palette().IsNull()) << "closing destroys the window";
    }
}

TEST_F(NotePaletteWindow, TheSwatchTakesTheColourChosenInTheDialog)
{
    const host::WindowHandle palette = ShowPalette();
    ASSERT_FALSE(palette.IsNull());
    // The answer must be queued before the click, since Click returns only after the handler, and
    // with it the colour dialog, is done.
    host::InputQueue::Get().Push(host::ColorAnswer{3});
    Click(palette, kSwatch);
    (void)host::Send(palette, host::msg::kClose);
    EXPECT_EQ(Stored(L"文字色"), L"3");
}

TEST_F(NotePaletteWindow, ATypedAngleJoinsTheListOnlyWhenItIsANumber)
{
    const host::WindowHandle palette = ShowPalette();
    ASSERT_FALSE(palette.IsNull());
    const host::WindowHandle angle = palette.Child(kAngle);
    // Setting the text moves no focus, so the notification that makes the palette take over the
    // typed angle is sent by hand.
    const auto leave = [&] {
        (void)host::Send(palette, host::msg::kCommand,
                         host::MakeWParam(kAngle, host::notify::kComboKillFocus));
    };
    // The start index -1 searches the list from its beginning; a negative result means not found.
    const auto listed = [&](const wchar_t* text) {
        return host::Send(angle, host::msg::kComboFindStringExact, static_cast<host::WParam>(-1),
                          reinterpret_cast<host::LParam>(text)) >= 0;
    };
    ASSERT_TRUE(angle.SetText(L"45"));
    leave();
    EXPECT_TRUE(listed(L"45"));
    ASSERT_TRUE(angle.SetText(L"-45"));
    leave();
    EXPECT_FALSE(listed(L"-45"));
    EXPECT_EQ(angle.Text(), L"-45") << "kept as typed";
}

TEST_F(NotePaletteWindow, AnAdditionNeedsATextAndTheCustomerGetsByBlock)
{
    // The customer's name has to be in the main settings file before the palette opens.
    ASSERT_TRUE(host::WriteProfileString(MainFile(), L"CUSTOM", L"CUSTOMNAME", L"オルムンド"));
    const host::WindowHandle palette = ShowPalette();
    ASSERT_FALSE(palette.IsNull());
    Click(palette, kAddition);
    EXPECT_FALSE(IsChecked(palette, kColorCheck));
    for (int check : {kBaseCheck, kSizeCheck, kAspectCheck, kAngleCheck})
        EXPECT_TRUE(IsChecked(palette, check)) << check;
    EXPECT_FALSE(palette.Child(kSwatch).IsVisible());
    EXPECT_TRUE(palette.Child(kByBlock).IsVisible());
    // In an addition the property checks stay on when clicked.
    (void)host::Send(palette.Child(kSizeCheck), host::msg::kButtonSetCheck, 0);
    // Click does not touch the box, so its mark was cleared just before, as a real click would do.
    // The handler has to put it back.
    Click(palette, kSizeCheck);
    EXPECT_TRUE(IsChecked(palette, kSizeCheck));

    // Clears earlier records so that the count of one below covers this run alone.
    host::Transcript::Get().Clear();
    ASSERT_TRUE(palette.Child(kText).SetText(L"  "));
    Click(palette, kRun);
    const auto& boxes = host::Transcript::Get().MessageBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, L"追加する傍記文字を定義して下さい。");
    EXPECT_EQ(Queued().find(L"KX_AIN_NOTEMODIFY"), std::wstring::npos);
    ASSERT_TRUE(palette.Child(kText).SetText(L"A,B"));
    Click(palette, kRun);
    EXPECT_NE(Queued().find(L"KX_AIN_NOTEMODIFY_ADDITION"), std::wstring::npos);
}

using NoteModifyFn = void (*)(const double*, host::ObjectId, host::ObjectId);

// The export opens the palette switched to 個別 and posts 実行, which sends the individual change;
// without Tarvo.arx it works the same and nothing is reported.
TEST_F(NotePaletteWindow, TheExportOpensThePaletteInIndividualAndPostsRun)
{
    // The pass without Tarvo.arx has to come first: the loop unloads only the add-in, so Tarvo.arx
    // stays loaded once a pass has loaded it.
    for (const bool withTarvo : {false, true}) {
        SCOPED_TRACE(withTarvo);
        // The stored mode is 追加, so 個別 at the end can only come from the export. It is stored
        // again in each pass because the run before may have saved another mode.
        Store(L"実行ﾓｰﾄﾞ", L"2");
        if (withTarvo)
            LoadTarvo();
        auto module = LoadAddIn(kxaddin_test::AddInModule("KxAinNoteModify"));
        ASSERT_TRUE(module);
        // The cast is unchecked: NoteModifyFn has to match the signature of the export exactly.
        const auto handOver =
            reinterpret_cast<NoteModifyFn>(host::FindExport(*module, "KXAddinNoteModify"));
        ASSERT_NE(handOver, nullptr);
        host::Transcript::Get().Clear();
        // The command left from the first pass would otherwise meet the expectation of the second.
        host::DocumentManager::Get().Current()->PendingStrings().clear();
        const double point[3] = {1, 2, 0};
        handOver(point, host::ObjectId{}, host::ObjectId{});
        const host::WindowHandle palette = Palette();
        ASSERT_FALSE(palette.IsNull());
        EXPECT_TRUE(IsChecked(palette, kAddition)) << "the messages are posted, not sent";
        EXPECT_EQ(Queued().find(L"KX_AIN_NOTEMODIFY"), std::wstring::npos);
        // Delivers the posted messages; the mode switch and the run happen only here.
        host::PumpUntilIdle();
        EXPECT_TRUE(IsChecked(palette, kIndividual));
        EXPECT_NE(Queued().find(L"KX_AIN_NOTEMODIFY_INDIVIDUALCHANGE"), std::wstring::npos);
        EXPECT_TRUE(host::Transcript::Get().MessageBoxes().empty());
        ASSERT_EQ(host::UnloadPlugIn(kAddInFile), host::Status::Ok);
    }
}

}  // namespace
