// The pattern palette driven through its controls: the remembered project shown, a row moved
// across a page, a pressed symbol shown only on its own page, placements refused with their
// messages, and automatic writing stopped at an incomplete row of another pattern.
#include "AddIn/WireMark/palette/main_dialog.h"

#include "AddIn/WireMark/commands/wire_count_handover.h"
#include "AddIn/WireMark/palette/main_dialog_ids.h"
#include "AddIn/WireMark/patterns/pattern_project.h"
#include "AddIn/WireMark/projects/name_prompt_dialog.h"
#include "AddIn/WireMark/tests/wire_mark_fixture.h"

#include "host/editor/document_manager.h"
#include "host/ui/button.h"
#include "host/ui/combo_box.h"
#include "host/ui/frame_window.h"
#include "host/ui/icon.h"
#include "host/ui/image.h"
#include "host/ui/input_queue.h"
#include "host/ui/message.h"
#include "host/ui/messages.h"
#include "host/ui/transcript.h"

#include <functional>

namespace {

namespace fs = std::filesystem;
namespace palette_ids = wiremark::main_dialog;

// Drives a live palette by sending it the messages a user's actions would cause, then checks its
// controls, the shared pattern data, the handover and the command strings queued on the document.
// SetUp puts the sample files and the remembered names in place before it creates the palette,
// which reads them while opening. Handover and transcript are shared by the whole process, so
// SetUp resets both. Answers to prompts, message boxes and menus are queued before the click that
// raises them, because that click does not return until they are answered.
class MainDialogTest : public wiremark_test::WireMarkFixture {
protected:
    // Files and remembered names must be on disk before CreateModeless, which opens Sample at P1
    // from them. A failed ASSERT ends SetUp early but TearDown still runs, so TearDown has to cope
    // with a half-built fixture.
    void SetUp() override
    {
        WireMarkFixture::SetUp();
        auto doc = host::DocumentManager::Get().New();
        ASSERT_TRUE(doc);
        m_doc = *doc;
        wiremark::ResetHandover();
        CopySample("WireTool.lin");
        CopySample(host::ToPath(L"配線条数") / "J2.dxf");
        CopySample(host::ToPath(L"配線条数") / host::ToPath(L"ソート順定義.csv"));
        // Two patterns: P1 with rows 1 to 11 complete, P2 with row 3 lacking its size text.
        std::string p1 = "[PATTERN-001]\nHEIGHT=2.5\nJSCALE=1.0\n";
        // For r = 11 the lines read SIZE-011=S11, KIND-011=WIRE_IV and JDXF-011=J2.dxf; rows 1 to
        // 10 get an empty JDXF. Row 11, the first of page 2, is thus the one row with a symbol
        // file.
        for (int r = 1; r <= 11; ++r) {
            char keys[128];
            std::snprintf(keys, sizeof keys, "SIZE-%03d=S%d\nKIND-%03d=WIRE_IV\nJDXF-%03d=%s\n", r,
                          r, r, r, r == 11 ? "J2.dxf" : "");
            p1 += keys;
        }
        // [PROJECT] maps PATTERN-001 and PATTERN-002 to names, and the sections with those keys
        // hold the rows. P2's row 2 has size text B and an empty KIND: the incomplete row at which
        // automatic writing and saving stop.
        WriteBytes(ProjectFolder() / "Sample.prj",
                   "[PROJECT]\nNAME=Sample\nCREATEDATE=2024/01/01 00:00:00\nUPDATEDATE=\n"
                   "PATTERN-001=P1\nPATTERN-002=P2\n" +
                       p1 +
                       "[PATTERN-002]\nHEIGHT=3.0\nJSCALE=1.0\nSIZE-001=A\nKIND-001=WIRE_IV\n"
                       "SIZE-002=B\nKIND-002=\n");
        const fs::path config = SystemFolder() / "KxConfig.ini";
        ASSERT_TRUE(host::WriteProfileString(config, L"配線条数", L"PROJECT", L"Sample"));
        ASSERT_TRUE(host::WriteProfileString(config, L"配線条数", L"PATTERN", L"P1"));
        host::Transcript::Get().Clear();
        ASSERT_TRUE(m_palette.CreateModeless(&host::MainFrame()))
            << host::ToUtf8(host::Transcript::Get().Text()) << BoxTexts().size();
    }
    // The palette window goes first, while its document is still open, and the base fixture last.
    // m_doc is null when SetUp stopped before it had a document.
    void TearDown() override
    {
        (void)m_palette.Handle().Destroy();
        wiremark::ResetHandover();
        if (m_doc != nullptr)
            (void)host::DocumentManager::Get().Close(*m_doc, true);
        WireMarkFixture::TearDown();
    }
    // Sends the palette the notification a clicked button would send; its handler has run when
    // this returns. It does not set the button's check state, so a test that needs a box checked
    // calls Check first.
    void Click(int id)
    {
        (void)host::Send(m_palette.Handle(), host::msg::kCommand,
                         host::MakeWParam(static_cast<unsigned>(id), host::notify::kButtonClicked),
                         m_palette.Item(id).AsLParam());
    }
    // Sets the state of one button and leaves the others of a radio group alone, so a test
    // unchecks row 1 itself before it checks another row.
    void Check(int id, int state)
    {
        (void)host::Send(m_palette.Item(id), host::msg::kButtonSetCheck,
                         static_cast<host::WParam>(state));
    }
    int Checked(int id) const
    {
        return static_cast<int>(host::Send(m_palette.Item(id), host::msg::kButtonGetCheck));
    }
    int PressedButtons() const
    {
        int pressed = 0;
        for (int id : palette_ids::kSymbolButtons)
            pressed += Checked(id);
        return pressed;
    }
    static host::StringList Queued()
    {
        host::StringList texts;
        if (host::Document* document = host::DocumentManager::Get().Current())
            for (const auto& pending : document->PendingStrings())
                texts.push_back(pending.text);
        return texts;
    }
    // Matches at the start of the string only, because rfind is given position 0. Arguments after
    // the command name are accepted, and so is a longer name that begins the same way.
    static bool Sent(const wchar_t* command)
    {
        for (const std::wstring& text : Queued())
            if (text.rfind(command, 0) == 0)
                return true;
        return false;
    }
    // Holds what was shown since the transcript was last cleared; comparing the whole vector also
    // proves that no further box appeared.
    std::vector<std::wstring> BoxTexts() const
    {
        std::vector<std::wstring> texts;
        for (const auto& box : host::Transcript::Get().MessageBoxes())
            texts.push_back(box.text);
        return texts;
    }

    host::Document* m_doc = nullptr;
    CMainDlg m_palette;
};

TEST_F(MainDialogTest, OpensTheRememberedProjectOnItsPattern)
{
    EXPECT_EQ(m_palette.Item(palette_ids::kProjectName).Text(), L"Sample");
    EXPECT_EQ(host::Send(m_palette.Item(palette_ids::kPatternList), host::msg::kComboGetCount), 2);
    EXPECT_EQ(m_palette.Item(palette_ids::kSizeEdits[0]).Text(), L"S1");
    EXPECT_EQ(
        host::Send(m_palette.Item(palette_ids::kLinetypeLists[0]), host::msg::kComboGetCurSel), 1);
    EXPECT_EQ(m_palette.Item(palette_ids::kPageGroup).Text(), L"Page:1");
    // Rows, pages and symbols count from 0, while the page caption counts from 1.
    EXPECT_EQ(m_palette.SelectedRow(), 0);
    EXPECT_FALSE(m_palette.Modified());
    // J2.dxf is the one drawing SetUp copied to the 配線条数 folder; the CSV beside it must not be
    // listed.
    EXPECT_EQ(wiremark::SymbolImagesOf(false).names, (host::StringList{L"J2.dxf"}));
}

// A page shows ten rows, so index 9 is the last of page 1 and index 10 the first of page 2. Moving
// down exchanges the two, and page and selection follow the moved row.
TEST_F(MainDialogTest, DownOnRow10MovesItToRow11OnPage2)
{
    Check(palette_ids::kRadios[0], 0);
    Check(palette_ids::kRadios[9], 1);
    Click(palette_ids::kRowDown);
    EXPECT_EQ(m_palette.Page(), 1);
    EXPECT_EQ(m_palette.SelectedRow(), 10);
    EXPECT_EQ(m_palette.Item(palette_ids::kPageGroup).Text(), L"Page:2");
    EXPECT_EQ(m_palette.Item(palette_ids::kSizeEdits[0]).Text(), L"S10");
    EXPECT_EQ(wiremark::CurrentPattern()->rows[9].sizeText, L"S11");
    EXPECT_TRUE(m_palette.Modified());
}

// The pressed state belongs to the row, not to the control: button 0 stands for row 11 on page 2
// and for row 1 on page 1.
TEST_F(MainDialogTest, APressedSymbolShowsOnlyOnItsPage)
{
    Click(palette_ids::kNextPage);
    Click(palette_ids::kSymbolButtons[0]);  // row 11: linetype and symbol J2.dxf
    EXPECT_EQ(m_palette.SelectedSymbol(), 10);
    EXPECT_TRUE(Sent(L"KXWT_DRAWJOSU"));
    EXPECT_TRUE(wiremark::Handover().symbolPath.ends_with(L"\\J2.dxf"));
    Click(palette_ids::kPreviousPage);
    EXPECT_EQ(PressedButtons(), 0);
    Click(palette_ids::kNextPage);
    EXPECT_EQ(Checked(palette_ids::kSymbolButtons[0]), 1);
    (void)host::Send(m_palette.Handle(), wiremark::kPlacementCancelledMessage);
    EXPECT_EQ(PressedButtons(), 0);
    EXPECT_EQ(m_palette.SelectedSymbol(), -1);
}

TEST_F(MainDialogTest, TheSymbolButtonPictureShowsTheStrokesOfItsMark)
{
    Click(palette_ids::kNextPage);  // row 11 holds J2.dxf
    const auto icon = static_cast<host::IconHandle>(
        host::Send(m_palette.Item(palette_ids::kSymbolButtons[0]), host::msg::kButtonGetImage));
    const host::Bitmap* picture = host::IconImage(icon);
    ASSERT_NE(picture, nullptr);
    // J2's strokes rise across the picture; a mark reduced to its frame line would ink one row.
    const host::Rgb ground = picture->ColorAt(0, 0);
    // Counts the pixel rows in which some pixel differs from the corner colour. With a height of
    // 32 the quarter is 8, so at least 9 rows need ink.
    int inkedRows = 0;
    for (int y = 0; y < picture->Height(); ++y) {
        bool inked = false;
        for (int x = 0; x < picture->Width(); ++x)
            inked = inked || picture->ColorAt(x, y) != ground;
        inkedRows += inked ? 1 : 0;
    }
    EXPECT_GT(inkedRows, picture->Height() / 4);
}

// With kWriteSizes checked, a symbol button places the row's size text, so row 3 with its size
// field emptied has nothing to place. The refusal must leave neither a pressed button nor a queued
// command.
TEST_F(MainDialogTest, SizeTextWithoutSizeIsRefusedWithNoButtonPressed)
{
    Check(palette_ids::kWriteSizes, 1);
    (void)m_palette.Item(palette_ids::kSizeEdits[2]).SetText(L"");
    Click(palette_ids::kSymbolButtons[2]);
    EXPECT_EQ(BoxTexts(), (std::vector<std::wstring>{L"サイズ文字列が設定されていません。"}));
    EXPECT_EQ(host::Transcript::Get().MessageBoxes()[0].icon, host::MessageBoxIcon::Error);
    EXPECT_EQ(PressedButtons(), 0);
    EXPECT_FALSE(Sent(L"KXWT_DRAWSIZE"));
}

// P1 passes although its rows 1 to 10 have no symbol file and those after row 11 are blank, so
// neither counts as incomplete. P2's row 2 has a size text without a linetype; the palette
// switches to P2 and selects index 1.
TEST_F(MainDialogTest, AutoWritingStopsAtAnIncompleteRowOfAnotherPattern)
{
    Click(palette_ids::kAutoWrite);
    EXPECT_EQ(BoxTexts(), (std::vector<std::wstring>{L"未設定データが存在します。"}));
    ASSERT_NE(wiremark::CurrentPattern(), nullptr);
    EXPECT_EQ(wiremark::CurrentPattern()->name, L"P2");
    EXPECT_EQ(m_palette.SelectedRow(), 1);
    EXPECT_EQ(m_palette.Item(palette_ids::kHeight).Text(), L"3.0");
    EXPECT_FALSE(Sent(L"KXWT_AUTOUPDATE"));
}

// The blank row goes in at the selected row, here row 1, and S1 moves to row 2. The push runs to
// the end of the table, which is why row 100 has to be empty.
TEST_F(MainDialogTest, InsertingWithRow100EmptyPushesRowsDown)
{
    Click(palette_ids::kInsertRow);
    EXPECT_EQ(m_palette.Item(palette_ids::kSizeEdits[0]).Text(), L"");
    EXPECT_EQ(m_palette.Item(palette_ids::kSizeEdits[1]).Text(), L"S1");
    Click(palette_ids::kDeleteRow);
    EXPECT_EQ(m_palette.Item(palette_ids::kSizeEdits[0]).Text(), L"S1");
    EXPECT_TRUE(BoxTexts().empty());
}

TEST_F(MainDialogTest, ASaveRewritesAProjectWhoseFileWasDeleted)
{
    fs::remove(ProjectFolder() / "Sample.prj");
    Click(palette_ids::kSave);
    // The refusal is for P2's row 2 and, as with automatic writing, brings P2 into view. Setting
    // linetype list 1 below therefore completes that row; in P1 row 2 already had entry 1.
    EXPECT_EQ(BoxTexts(), (std::vector<std::wstring>{L"未設定データが存在します。"}));
    (void)host::Send(m_palette.Item(palette_ids::kLinetypeLists[1]), host::msg::kComboSetCurSel, 1);
    host::Transcript::Get().Clear();
    Click(palette_ids::kSave);
    EXPECT_EQ(BoxTexts(), (std::vector<std::wstring>{L"プロジェクトが保存されました。"}));
    EXPECT_TRUE(fs::exists(ProjectFolder() / "Sample.prj"));
    EXPECT_FALSE(m_palette.Modified());
}

TEST_F(MainDialogTest, ClosingAsksToSaveAndNoGoesBackToTheFile)
{
    (void)m_palette.Item(palette_ids::kSizeEdits[0]).SetText(L"changed");
    // CloseProcedure waits for the answer to its question, so the answer is queued before the
    // call.
    host::InputQueue::Get().Push(host::MessageBoxAnswer{host::kIdCancel});
    EXPECT_FALSE(m_palette.CloseProcedure());
    EXPECT_TRUE(m_palette.Modified());
    host::InputQueue::Get().Push(host::MessageBoxAnswer{host::kIdNo});
    EXPECT_TRUE(m_palette.CloseProcedure());
    EXPECT_FALSE(m_palette.Modified());
    EXPECT_EQ(wiremark::CurrentPattern()->rows[0].sizeText, L"S1");
    EXPECT_EQ(m_palette.Item(palette_ids::kSizeEdits[0]).Text(), L"S1");
}

TEST_F(MainDialogTest, WithQuickPlacingSwitchingToSizeTextsPlacesAgain)
{
    // Written after the palette opened, so the palette has to read the setting later than at
    // creation.
    ASSERT_TRUE(host::WriteProfileString(MainFile(), L"ｵﾌﾟｼｮﾝ", L"QMTOOL", L"ON"));
    Click(palette_ids::kSymbolButtons[0]);
    ASSERT_TRUE(Sent(L"KXWT_DRAWJOSU"));
    // Both calls are needed: Check puts the box on, Click tells the palette about it.
    Check(palette_ids::kWriteSizes, 1);
    Click(palette_ids::kWriteSizes);
    EXPECT_TRUE(Sent(L"KXWT_DRAWSIZE"));
    EXPECT_EQ(m_palette.SelectedSymbol(), 0);
}

// Losing the focus is not a change in itself: the field still holds 2.5 as loaded. With 3.5 in it,
// the same notification marks the project.
TEST_F(MainDialogTest, LeavingAChangedHeightFieldMarksTheProject)
{
    auto leave = [&](int id) {
        (void)host::Send(m_palette.Handle(), host::msg::kCommand,
                         host::MakeWParam(static_cast<unsigned>(id),
                                          static_cast<unsigned>(host::notify::kEditKillFocus)),
                         m_palette.Item(id).AsLParam());
    };
    leave(palette_ids::kHeight);
    EXPECT_FALSE(m_palette.Modified());
    (void)m_palette.Item(palette_ids::kHeight).SetText(L"3.5");
    leave(palette_ids::kHeight);
    EXPECT_TRUE(m_palette.Modified());
}

TEST_F(MainDialogTest, EachRefusalShowsItsMessageAndIcon)
{
    using Icon = host::MessageBoxIcon;
    struct Case {
        const char* sentence;
        std::function<void()> arrange;
        int button;
        const wchar_t* message;
        Icon icon;
    };
    // Row 100 is not on the shown page, so the first case fills it in the pattern itself; a
    // linetype alone makes the row count as used.
    const Case cases[] = {
        {"insert with row 100 in use", [] { wiremark::CurrentPattern()->rows[99].linetype = 1; },
         palette_ids::kInsertRow, L"これ以上挿入出来ません。", Icon::Information},
        {"delete without a selected row", [&] { Check(palette_ids::kRadios[0], 0); },
         palette_ids::kDeleteRow, L"項目が選択されていません。", Icon::Information},
        {"composer without a selected row", [&] { Check(palette_ids::kRadios[0], 0); },
         palette_ids::kComposer, L"設定する位置のラジオボタンを選択して下さい。",
         Icon::Information},
        {"deleting the last pattern",
         [] {
             // The index is set together with the shortened list so that it cannot point past the
             // one pattern left.
             wiremark::Patterns().patterns.resize(1);
             wiremark::Patterns().current = 0;
         },
         palette_ids::kDeletePattern, L"最後のパターンは削除出来ません。", Icon::Error},
        {"a legend without a project name",
         [&] { (void)m_palette.Item(palette_ids::kProjectName).SetText(L""); },
         palette_ids::kLegend, L"プロジェクトを保存して下さい。", Icon::Information},
        {"rescaling with scale 0", [&] { (void)m_palette.Item(palette_ids::kScale).SetText(L"0"); },
         palette_ids::kChangeScale, L"条数スケールの指定が不正です。", Icon::Error},
        {"saving with an empty height",
         [&] { (void)m_palette.Item(palette_ids::kHeight).SetText(L""); }, palette_ids::kSave,
         L"文字サイズを指定して下さい。", Icon::Information},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sentence);
        // The palette shows Sample's P1 afresh, as a legend naming them opens them.
        wiremark::Handover().legendProject = L"Sample";
        // Reopening Sample discards what the case before did to the patterns, such as a filled row
        // 100 or the removed P2. Radio button, height and scale are then put back one by one.
        wiremark::Handover().legendPattern = L"P1";
        (void)host::Send(m_palette.Handle(), wiremark::kOpenLegendProjectMessage);
        Check(palette_ids::kRadios[0], 1);
        (void)m_palette.Item(palette_ids::kHeight).SetText(L"2.5");
        (void)m_palette.Item(palette_ids::kScale).SetText(L"1.0");
        host::Transcript::Get().Clear();
        c.arrange();
        Click(c.button);
        // The next line reads box 0, so a missing box has to stop the test here.
        ASSERT_EQ(BoxTexts(), (std::vector<std::wstring>{c.message}));
        EXPECT_EQ(host::Transcript::Get().MessageBoxes()[0].icon, c.icon);
    }
}

TEST_F(MainDialogTest, ANewProjectsFirstSaveAsksForItsName)
{
    auto& queue = host::InputQueue::Get();
    // Queues a typed name and then OK for the name prompt, so it has to be called before the click
    // that opens the prompt.
    auto name = [&](const wchar_t* typed) {
        queue.Push(host::UiAction{.windowId = wiremark::name_prompt::kResource,
                                  .controlId = wiremark::name_prompt::kName,
                                  .verb = host::UiVerb::Set,
                                  .value = std::wstring(typed)});
        queue.Push(
            host::UiAction{.windowId = wiremark::name_prompt::kResource, .controlId = host::kIdOk});
    };
    Click(palette_ids::kNewProject);
    EXPECT_TRUE(wiremark::Patterns().patterns.empty());
    EXPECT_FALSE(m_palette.Item(palette_ids::kNewProject).IsEnabled());
    name(L"Main");
    Click(palette_ids::kNewPattern);
    ASSERT_NE(wiremark::CurrentPattern(), nullptr);
    EXPECT_TRUE(m_palette.Item(palette_ids::kNewProject).IsEnabled());
    EXPECT_EQ(wiremark::RememberedProject(), L"Sample") << "a new pattern writes PATTERN only";
    EXPECT_EQ(wiremark::RememberedPattern(), L"Main");
    (void)m_palette.Item(palette_ids::kSizeEdits[0]).SetText(L"IV1.6");
    (void)host::Send(m_palette.Item(palette_ids::kLinetypeLists[0]), host::msg::kComboSetCurSel, 1);
    // The queue follows the order of the questions: the prompt's text and OK first, then OK to the
    // message about the save.
    name(L"Fresh");
    queue.Push(host::MessageBoxAnswer{host::kIdOk});
    Click(palette_ids::kSave);
    EXPECT_EQ(BoxTexts(), (std::vector<std::wstring>{L"プロジェクトが保存されました。"}));
    EXPECT_TRUE(fs::exists(ProjectFolder() / "Fresh.prj"));
    EXPECT_EQ(m_palette.Item(palette_ids::kProjectName).Text(), L"Fresh");
    // The section is named by the pattern's number, not by its name Main.
    EXPECT_EQ(
        host::ReadProfileString(ProjectFolder() / "Fresh.prj", L"PATTERN-001", L"SIZE-001", L""),
        L"IV1.6");
}

TEST_F(MainDialogTest, ALegendsNamesOpenItsProjectAndPattern)
{
    struct Case {
        const char* sentence;
        const wchar_t* project;
        const wchar_t* pattern;
        std::vector<std::wstring> boxes;
        const wchar_t* current;  // null: no pattern
    };
    // The cases share one palette, so their order counts: P1 is current at the start, and an empty
    // project name leaves it so. The last case finds P2 as p2, so letter case is ignored.
    const Case cases[] = {
        {"no names", L"", L"P2", {L"プロジェクトの取得に失敗しました。"}, L"P1"},
        {"a vanished project", L"Gone", L"P2", {L"プロジェクトは存在しません。"}, nullptr},
        {"a pattern the project lacks",
         L"Sample",
         L"P9",
         {L"該当パターンが見つかりません。"},
         L"P1"},
        {"both found", L"Sample", L"p2", {}, L"P2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sentence);
        host::Transcript::Get().Clear();
        wiremark::Handover().legendProject = c.project;
        wiremark::Handover().legendPattern = c.pattern;
        (void)host::Send(m_palette.Handle(), wiremark::kOpenLegendProjectMessage);
        EXPECT_EQ(BoxTexts(), c.boxes);
        if (c.current == nullptr)
            EXPECT_EQ(wiremark::CurrentPattern(), nullptr);
        else
            EXPECT_EQ(wiremark::CurrentPattern()->name, c.current);
        // The vanished project left no patterns; Sample is loaded again so that the next case does
        // not start from nothing.
        if (c.current == nullptr)
            (void)wiremark::LoadProject(L"Sample");
    }
}

// The right-click message is sent without naming a button, so the focus given just before is what
// points at button 0.
TEST_F(MainDialogTest, TheSymbolMenusDeleteClearsTheButton)
{
    (void)m_palette.Item(palette_ids::kSymbolButtons[0]).TakeFocus();
    wiremark::CurrentPattern()->rows[0].symbolFile = L"J2.dxf";
    Click(palette_ids::kNextPage);
    Click(palette_ids::kPreviousPage);
    (void)m_palette.Item(palette_ids::kSymbolButtons[0]).TakeFocus();
    host::InputQueue::Get().Push(host::MenuAnswer{.itemText = L"削除"});
    (void)host::Send(m_palette.Handle(), wiremark::kSymbolButtonRightClicked);
    Click(palette_ids::kNextPage);  // stores the page
    EXPECT_EQ(wiremark::CurrentPattern()->rows[0].symbolFile, L"");
}

}  // namespace
