// The customer build's pattern editor driven through its controls on the sample project demo:
// the remembered pattern shown and registered for the drawing commands, paging, a row inserted
// on page 2, the top and bottom rows that cannot move, a save closing the gaps, the last
// pattern refused deletion, new patterns and the pattern save-as through the name dialog, the
// system-number search, a new project named at its first save, a missing project leaving the
// controls disabled, the drawing buttons sending their commands, the type and conduit place
// stored with the pattern, the rows' lists, the note switches, ticking all rows and none, rows
// taken from another pattern, the size-detail, check and list-settings dialogs, the other
// modules' commands, and closing: with changes asking first, through Escape, with the palette set.
#include "AddIn/OWireBundle/commands/panel_numbers.h"
#include "AddIn/OWireBundle/palette/main_dialog.h"
#include "AddIn/OWireBundle/palette/main_dialog_ids.h"
#include "AddIn/WireBundle/common/check_dialog.h"
#include "AddIn/WireBundle/common/dialogs/new_project_dialog.h"
#include "AddIn/WireBundle/common/dialogs/pattern_import_dialog.h"
#include "AddIn/WireBundle/common/dialogs/size_detail_dialog.h"
#include "AddIn/WireBundle/common/note_setting_dialog.h"
#include "AddIn/WireBundle/tests/wirebundle_fixture.h"
#include "hostutil/palette_dialog.h"

#include "host/base/profile.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"
#include "host/editor/document_view.h"
#include "host/ui/button.h"
#include "host/ui/combo_box.h"
#include "host/ui/dialog.h"
#include "host/ui/frame_window.h"
#include "host/ui/input_queue.h"
#include "host/ui/message.h"
#include "host/ui/messages.h"
#include "host/ui/pump.h"
#include "host/ui/transcript.h"
#include "host/ui/window_render.h"
#include "host/ui/windows.h"

#include <fstream>

namespace {

namespace fs = std::filesystem;
namespace ids = owirebundle::editor_ids;

// Opens a CMainDlg on copies of the demo project and works it through window messages, texts set
// in the row fields and queued answers. An edit exists first on the page and reaches the sheet in
// State() when the page is stored, which paging and the command buttons bring about; Field reads
// the page and Row the sheet, so the two can differ in between. A modal dialog or message box runs
// inside the click that opens it, so its hook or answer has to be set up before the click. What a
// save wrote is checked by reading the project file again.
class PatternEditorWindow : public wirebundle_test::WireBundleFixture {
protected:
    void SetUp() override
    {
        WireBundleFixture::SetUp();
        // The cases save over the project and even remove it, so they work on copies below the
        // test's folder and leave the sample data as it is.
        const fs::path sample = fs::path(KX_SOURCE_ROOT) / "data" / "System";
        const fs::path system = Folder() / "drive-c" / "kx" / "System";
        m_projects = system / fs::u8path("プロジェクト");
        fs::create_directories(m_projects);
        // demo.tpr is the project itself; LastProj.ini names the project and pattern that the
        // editor opens with.
        for (const char* file : {"demo.tpr", "LastProj.ini"})
            fs::copy_file(sample / fs::u8path("プロジェクト") / file, m_projects / file,
                          fs::copy_options::overwrite_existing);
        fs::copy(sample / fs::u8path("複数配線"), system / fs::u8path("複数配線"),
                 fs::copy_options::recursive | fs::copy_options::overwrite_existing);
        // BoxTexts lists the message boxes since the last clear, so each case has to start from an
        // empty transcript.
        host::Transcript::Get().Clear();
    }
    void TearDown() override
    {
        // The hook goes first: the one set by AnswerNames holds a pointer to this fixture and must
        // not be called once the fixture is gone. The editor's window is then destroyed unless the
        // case has closed it already.
        host::SetModalDialogWaitHook(nullptr);
        if (m_editor.Handle().Exists())
            (void)m_editor.Handle().Destroy();
        WireBundleFixture::TearDown();
    }
    // A failed ASSERT here ends this helper, not the case that called it.
    void Open() { ASSERT_TRUE(m_editor.CreateModeless(&host::MainFrame())); }
    // Delivers the button's notification and nothing else: a check box or radio keeps its state.
    // For those the cases use Press, or set the state by message beforehand.
    void Click(int id)
    {
        (void)host::Send(m_editor.Handle(), host::msg::kCommand,
                         host::MakeWParam(static_cast<unsigned>(id), host::notify::kButtonClicked),
                         m_editor.Item(id).AsLParam());
    }
    // As a user's click: an auto check box or radio changes, then the editor hears of it.
    void Press(int id)
    {
        host::Button button;
        ASSERT_TRUE(button.Bind(m_editor.Item(id)));
        button.Click();
        // The Button object lives for this call alone, so it lets go of the editor's control
        // before it is destroyed.
        button.Unbind();
    }
    bool IsChecked(int id) const
    {
        return host::Send(m_editor.Item(id), host::msg::kButtonGetCheck) == 1;
    }
    // Setting a radio's state by message does not clear its neighbours, so each row of the page is
    // set in turn. The row counts from 0 on the shown page; -1 matches none and leaves the page
    // without a cursor.
    void Cursor(int gridRow)
    {
        for (int r = 0; r < owirebundle::kPageRows; ++r)
            (void)host::Send(m_editor.Item(ids::RowCursor(r)), host::msg::kButtonSetCheck,
                             r == gridRow ? 1 : 0);
    }
    // Starts at field 1, so the row's tick in field 0 stays as it is. The rack field is a check
    // box and is cleared by its state, the others by their text.
    void ClearGridRow(int gridRow)
    {
        for (int f = 1; f < ids::kFieldsPerRow; ++f)
            if (f == ids::kRackField)
                (void)host::Send(m_editor.Item(ids::RowControl(gridRow, f)),
                                 host::msg::kButtonSetCheck, 0);
            else
                (void)m_editor.Item(ids::RowControl(gridRow, f)).SetText(L"");
    }
    std::wstring Field(int gridRow, int field) const
    {
        return m_editor.Item(ids::RowControl(gridRow, field)).Text();
    }
    // Counts through the whole pattern from 0, not on the page: with 10 rows to a page, grid row 2
    // of page 2 is row 12. It shows an edit once the page has been stored.
    const owirebundle::SheetRow& Row(int row) const
    {
        return m_editor.State().CurrentSheet()->rows[row];
    }
    // Answers the name dialogs in turn with the names; a dialog beyond them is cancelled.
    void AnswerNames(std::vector<std::wstring> names)
    {
        m_names = std::move(names);
        m_asked = 0;
        // The hook is called as a modal dialog starts to wait for input, and the actions it queues
        // are what the dialog then receives. It stays set until it is replaced or TearDown clears
        // it.
        host::SetModalDialogWaitHook([this](host::Dialog& dialog) {
            namespace name_ids = wirebundle::new_project_ids;
            host::InputQueue& queue = host::InputQueue::Get();
            // Recorded before the names are checked, so m_captions also lists a dialog that is
            // then cancelled.
            m_captions.push_back(dialog.Handle().Text());
            // Without this cancel an unexpected extra dialog would have no input to end it.
            if (m_asked >= m_names.size()) {
                queue.Push(
                    host::UiAction{.windowId = name_ids::kResource, .controlId = host::kIdCancel});
                return;
            }
            // The name has to be queued ahead of OK, since the dialog takes the events in order.
            queue.Push(host::UiAction{.windowId = name_ids::kResource,
                                      .controlId = name_ids::kName,
                                      .verb = host::UiVerb::Set,
                                      .value = m_names[m_asked++]});
            queue.Push(host::UiAction{.windowId = name_ids::kResource, .controlId = host::kIdOk});
            // m_asked has already moved on, so the name just given is at m_asked - 1. "demo" is
            // taken as a project name, and its OK brings up the overwrite question, whose answer
            // must follow it in the queue.
            if (m_names[m_asked - 1] == L"demo")
                queue.Push(host::MessageBoxAnswer{m_overwriteAnswer});
        });
    }
    std::vector<std::wstring> PatternNames() const
    {
        std::vector<std::wstring> names;
        for (const owirebundle::PatternSheet& sheet : m_editor.State().book.Sheets())
            names.push_back(sheet.name);
        return names;
    }
    static std::vector<std::wstring> BoxTexts()
    {
        std::vector<std::wstring> texts;
        for (const auto& box : host::Transcript::Get().MessageBoxes())
            texts.push_back(box.text);
        return texts;
    }
    // Looks at what waits in the current document for the command line. Commands are compared by
    // their beginning, so trailing characters do not matter and a shared prefix finds a whole
    // family of commands.
    static bool Queued(const std::wstring& command)
    {
        if (host::Document* document = host::DocumentManager::Get().Current())
            for (const auto& pending : document->PendingStrings())
                if (pending.text.rfind(command, 0) == 0)
                    return true;
        return false;
    }

    fs::path m_projects;
    CMainDlg m_editor;
    std::vector<std::wstring> m_names, m_captions;
    std::size_t m_asked = 0;
    int m_overwriteAnswer = host::kIdYes;  // to the question on a taken project name
};

TEST_F(PatternEditorWindow, OpensTheRememberedPatternAndAnswersTheDrawingCommands)
{
    Open();
    EXPECT_EQ(m_editor.Item(ids::kProjectName).Text(), L"demo");
    EXPECT_EQ(host::Send(m_editor.Item(ids::kPatternList), host::msg::kComboGetCount), 2);
    EXPECT_EQ(m_editor.Item(ids::kPageGroup).Text(), L"Page:1");
    EXPECT_EQ(Field(0, 2), L"L-1");
    EXPECT_EQ(Field(0, 3), L"P-2");
    EXPECT_EQ(
        host::Send(m_editor.Item(ids::RowControl(0, ids::kRackField)), host::msg::kButtonGetCheck),
        1);
    // The drawing commands get at the editor through OpenEditor, so it must give this very
    // window's state while the window is open.
    EXPECT_EQ(owirebundle::OpenEditor(), &m_editor.State());
    EXPECT_EQ(owirebundle::OpenEditor()->CurrentSheet()->name, L"A");

    // A tick on the page reaches the commands once the page is stored; it changes nothing saved.
    (void)host::Send(m_editor.Item(ids::RowControl(1, 0)), host::msg::kButtonSetCheck, 1);
    Click(ids::kAutoSet);
    EXPECT_TRUE(Queued(L"KX_OWIREBUNDLE_AUTOSET"));
    EXPECT_TRUE(Row(1).checked);
    // Ticks are kept in the sheet, but they are no part of what a save writes, so storing one must
    // not lead to a question on closing.
    EXPECT_FALSE(m_editor.Modified());

    ASSERT_EQ(host::RenderWindowToPng(m_editor.Handle(),
                                      host::PathToText(Folder() / "pattern_editor.png")),
              host::Status::Ok);
    (void)m_editor.Handle().Destroy();
    EXPECT_EQ(owirebundle::OpenEditor(), nullptr) << "a closed editor answers no command";
}

TEST_F(PatternEditorWindow, EachDrawingButtonSendsItsCommand)
{
    Open();
    // The note settings before the note command: OK.
    host::SetModalDialogWaitHook([](host::Dialog& dialog) { dialog.End(host::kIdOk); });
    (void)host::Send(m_editor.Item(ids::RowControl(0, 0)), host::msg::kButtonSetCheck, 1);
    // Row 0 was ticked above because the two setting buttons refuse to send their command without
    // a ticked row.
    const std::pair<int, const wchar_t*> buttons[] = {
        {ids::kAutoSet, L"KX_OWIREBUNDLE_AUTOSET"},
        {ids::kManualSet, L"KX_OWIREBUNDLE_MANUALSET"},
        {ids::kDrawNote, L"KX_OWIREBUNDLE_DRAWNOTE"},
        {ids::kLocate, L"KX_OWIREBUNDLE_LOCATE"},
        {ids::kList, L"KX_OWIREBUNDLE_LIST"}};
    for (const auto& [id, command] : buttons) {
        // Emptied before each click; otherwise a command left by an earlier button could satisfy
        // the check.
        host::DocumentManager::Get().Current()->PendingStrings().clear();
        Click(id);
        EXPECT_TRUE(Queued(command)) << host::ToUtf8(command);
    }
    EXPECT_TRUE(BoxTexts().empty());
}

TEST_F(PatternEditorWindow, WithoutATickedRowTheSettingButtonsSendNothing)
{
    Open();
    for (int id : {ids::kAutoSet, ids::kManualSet}) {
        host::Transcript::Get().Clear();
        host::DocumentManager::Get().Current()->PendingStrings().clear();
        Click(id);
        EXPECT_EQ(
            BoxTexts(),
            (std::vector<std::wstring>{L"設定するデータをチェックボックスで選択して下さい。"}));
        // The common prefix covers the five drawing commands, so a wrong command would be noticed
        // as well as the right one.
        EXPECT_FALSE(Queued(L"KX_OWIREBUNDLE_"));
    }
}

TEST_F(PatternEditorWindow, SavingANewProjectAsksItsNameAndATakenNameAnsweredNoAsksAgain)
{
    Open();
    Click(ids::kNewProject);
    // A new project starts without a pattern, and there is nothing to save until one is added;
    // that is why the Save button comes back after the new pattern below.
    EXPECT_EQ(m_editor.State().CurrentSheet(), nullptr);
    EXPECT_FALSE(m_editor.Item(ids::kSave).IsEnabled());
    m_overwriteAnswer = host::kIdNo;
    // The names go to three dialogs in turn: P1 to the new pattern, demo to the project's first
    // save, and demo3 to the same question asked again after No to overwriting.
    AnswerNames({L"P1", L"demo", L"demo3"});
    Click(ids::kNewPattern);
    ASSERT_NE(m_editor.State().CurrentSheet(), nullptr);
    EXPECT_TRUE(m_editor.Item(ids::kSave).IsEnabled());
    (void)m_editor.Item(ids::RowControl(0, 2)).SetText(L"L-1");
    Click(ids::kSave);
    EXPECT_EQ(m_captions, (std::vector<std::wstring>{L"新規パターン", L"新規プロジェクト",
                                                     L"新規プロジェクト"}));
    EXPECT_EQ(BoxTexts(),
              (std::vector<std::wstring>{L"同名のプロジェクトが存在します。上書きしますか？",
                                         L"データが保存されました。"}));
    EXPECT_EQ(m_editor.Project(), L"demo3");
    std::vector<wirebundle::Pattern> read;
    // ReadPatternProject returns the number of patterns it read, 1 for the new project and 2 for
    // the untouched demo.
    ASSERT_EQ(wirebundle::ReadPatternProject(m_projects, L"demo3", read), 1);
    EXPECT_EQ(read[0].rows[0].keitou, L"L-1");
    ASSERT_EQ(wirebundle::ReadPatternProject(m_projects, L"demo", read), 2) << "demo is kept";
}

TEST_F(PatternEditorWindow, InsertOnRow3OfPage2PushesRow13OnDown)
{
    Open();
    // A copy, not a reference: the insert moves this row, and a reference to row 12 would show the
    // new empty one.
    const wirebundle::PatternRow row13 = Row(12).fields;
    Click(ids::kNextPage);
    EXPECT_EQ(m_editor.Item(ids::kPageGroup).Text(), L"Page:2");
    Cursor(2);
    Click(ids::kInsertRow);
    // Page 2 begins at row 10, so grid row 2 is row 12. The insert leaves that row empty, moves
    // its content to row 13 and keeps page and cursor where they were.
    EXPECT_TRUE(Row(12).Empty());
    EXPECT_EQ(Row(13).fields, row13);
    EXPECT_EQ(m_editor.Page(), 1);
    EXPECT_EQ(m_editor.CursorRow(), 12);
    EXPECT_TRUE(m_editor.Modified());
}

TEST_F(PatternEditorWindow, Row1CannotMoveUpNorRow100Down)
{
    Open();
    const wirebundle::PatternRow first = Row(0).fields;
    Cursor(0);
    Click(ids::kRowUp);
    EXPECT_EQ(Row(0).fields, first);
    EXPECT_FALSE(m_editor.Modified());
    // Nine clicks lead from page 1 to page 10. The caption counts pages from 1 and Page() from 0,
    // hence 9 below.
    for (int page = 1; page < 10; ++page)
        Click(ids::kNextPage);
    EXPECT_EQ(m_editor.Item(ids::kPageGroup).Text(), L"Page:10");
    Click(ids::kNextPage);
    EXPECT_EQ(m_editor.Page(), 9) << "there is no page 11";
    Cursor(9);
    (void)m_editor.Item(ids::RowControl(9, 2)).SetText(L"L-100");
    // Grid row 9 of the last page is row 99. The click still stores the page, so the text typed
    // there is found in the sheet although the row has not moved.
    Click(ids::kRowDown);
    EXPECT_EQ(Row(99).fields.keitou, L"L-100");
    EXPECT_EQ(m_editor.CursorRow(), 99);
}

TEST_F(PatternEditorWindow, AFullLastRowRefusesTheInsert)
{
    Open();
    for (int page = 1; page < 10; ++page)
        Click(ids::kNextPage);
    (void)m_editor.Item(ids::RowControl(9, 2)).SetText(L"L-100");
    Cursor(0);
    // The cursor is on row 90, and an insert there would push row 99 off the end of the pattern.
    // With L-100 in that row the content would be lost, so the insert is refused.
    Click(ids::kInsertRow);
    EXPECT_EQ(BoxTexts(), (std::vector<std::wstring>{L"これ以上挿入出来ません。"}));
    EXPECT_EQ(Row(99).fields.keitou, L"L-100");
}

TEST_F(PatternEditorWindow, SavingClosesTheGapsAndWritesTheProject)
{
    Open();
    // Row 5 filled after an empty row 4 (the demo's pattern A fills more; clear all but 1, 2, 5).
    for (int r = 2; r < owirebundle::kPageRows; ++r)
        ClearGridRow(r);
    (void)m_editor.Item(ids::RowControl(4, 2)).SetText(L"L-5");
    // Clearing works on the controls of the shown page, so each page has to be brought up first.
    // Turning to the next page stores the one just cleared.
    for (int page = 1; page < 10; ++page) {
        Click(ids::kNextPage);
        for (int r = 0; r < owirebundle::kPageRows; ++r)
            ClearGridRow(r);
    }
    // Going back stores page 10 as well, which the loop above left on the screen, and ends on page
    // 1, where the field is read after the save.
    for (int page = 9; page > 0; --page)
        Click(ids::kPreviousPage);
    Click(ids::kSave);
    EXPECT_EQ(BoxTexts(), (std::vector<std::wstring>{L"空白行は削除されました。",
                                                     L"データが保存されました。"}));
    // Rows 0, 1 and 4 were filled. Closing the gap of rows 2 and 3 brings L-5 from row 4 to row 2,
    // so the file holds three rows.
    EXPECT_EQ(Field(2, 2), L"L-5");
    EXPECT_FALSE(m_editor.Modified());
    std::vector<wirebundle::Pattern> read;
    ASSERT_EQ(wirebundle::ReadPatternProject(m_projects, L"demo", read), 2);
    ASSERT_EQ(read[0].rows.size(), 3u);
    EXPECT_EQ(read[0].rows[2].keitou, L"L-5");
}

TEST_F(PatternEditorWindow, TheOnlyPatternCannotBeDeleted)
{
    Open();
    host::InputQueue::Get().Push(host::MessageBoxAnswer{host::kIdNo});
    Click(ids::kDeletePattern);
    EXPECT_EQ(BoxTexts(), (std::vector<std::wstring>{L"現在表示中のパターンを削除しますか？"}));
    EXPECT_EQ(m_editor.State().book.Count(), 2) << "No keeps it";
    // No answer is queued this time, and the deletion goes through.
    Click(ids::kDeletePattern);
    EXPECT_EQ(owirebundle::OpenEditor()->CurrentSheet()->name, L"B");
    EXPECT_TRUE(m_editor.Modified());
    host::Transcript::Get().Clear();
    Click(ids::kDeletePattern);
    // The refusal is the one box shown: with a single pattern left the question is not asked at
    // all.
    EXPECT_EQ(BoxTexts(), (std::vector<std::wstring>{L"最後のパターンは削除出来ません。"}));
    EXPECT_EQ(host::Send(m_editor.Item(ids::kPatternList), host::msg::kComboGetCount), 1);
}

TEST_F(PatternEditorWindow, ANewPatternsNameInUseIsRefusedAndAskedAgain)
{
    Open();
    AnswerNames({L"B", L"C"});
    Click(ids::kNewPattern);
    // Two captions for one click: B is refused, the dialog comes again, and C is accepted.
    EXPECT_EQ(m_captions, (std::vector<std::wstring>{L"新規パターン", L"新規パターン"}));
    EXPECT_EQ(BoxTexts(), (std::vector<std::wstring>{L"入力したパターン名は既に存在します。"}));
    EXPECT_EQ(PatternNames(), (std::vector<std::wstring>{L"A", L"B", L"C"}));
    EXPECT_EQ(m_editor.State().CurrentSheet()->name, L"C");
    // The list keeps the book's order, so the new pattern stands third, at index 2, and is the one
    // selected.
    EXPECT_EQ(host::Send(m_editor.Item(ids::kPatternList), host::msg::kComboGetCurSel), 2);
    EXPECT_FALSE(m_editor.Modified()) << "an empty new pattern changes nothing yet";
}

TEST_F(PatternEditorWindow, DeletingTheFirstOfThreePatternsMakesTheSecondCurrent)
{
    Open();
    AnswerNames({L"C"});
    Click(ids::kNewPattern);
    (void)host::Send(m_editor.Item(ids::kPatternList), host::msg::kComboSetCurSel, 0);
    (void)host::Send(
        m_editor.Handle(), host::msg::kCommand,
        host::MakeWParam(static_cast<unsigned>(ids::kPatternList), host::notify::kComboSelChange),
        m_editor.Item(ids::kPatternList).AsLParam());
    // Setting the list's selection by message does not tell the editor, so the change notification
    // was sent by hand after it. This makes sure that A is current before it is deleted.
    ASSERT_EQ(m_editor.State().CurrentSheet()->name, L"A");
    Click(ids::kDeletePattern);
    EXPECT_EQ(PatternNames(), (std::vector<std::wstring>{L"B", L"C"}));
    EXPECT_EQ(m_editor.State().CurrentSheet()->name, L"B");
    EXPECT_EQ(host::Send(m_editor.Item(ids::kPatternList), host::msg::kComboGetCurSel), 0);
    EXPECT_EQ(Field(0, 2), L"C-1") << "B's first row shown";
}

TEST_F(PatternEditorWindow, TheSystemNumberSearchListsItsResultLastAndItsEditsChangeNothing)
{
    Open();
    (void)m_editor.Item(ids::RowControl(0, 2)).SetText(L"P-12");
    (void)m_editor.Item(ids::RowControl(1, 2)).SetText(L"ap-1");
    // Saving first clears the modified mark set by the two edits; without it the check on Modified
    // after the search could not tell what the search changed.
    Click(ids::kSave);
    (void)m_editor.Item(ids::kSearchText).SetText(L" p-1 ");
    Click(ids::kSearch);
    // The text " p-1 " finds both P-12 and ap-1: blanks around it are dropped, case does not
    // count, and it may stand anywhere in the system number. The result is added to the book as a
    // pattern of its own.
    EXPECT_EQ(PatternNames(), (std::vector<std::wstring>{L"A", L"B", L"系統番号検索"}));
    EXPECT_EQ(host::Send(m_editor.Item(ids::kPatternList), host::msg::kComboGetCurSel), 2);
    EXPECT_EQ(Field(0, 2), L"P-12");
    EXPECT_EQ(Field(1, 2), L"ap-1");
    EXPECT_EQ(Field(2, 2), L"") << "no other system number holds P-1";
    (void)m_editor.Item(ids::RowControl(0, 9)).SetText(L"edited");
    // Brings the edit from the page into the result sheet, where it must not count as a change of
    // the project.
    m_editor.StorePage();
    EXPECT_FALSE(m_editor.Modified());
    Click(ids::kSearch);
    EXPECT_EQ(m_editor.State().book.Count(), 3) << "a second search replaces the first";
}

TEST_F(PatternEditorWindow, FiftyPatternsTakeNoNewOneAndNoNameIsAsked)
{
    Open();
    std::vector<std::wstring> names;
    // Demo brings two patterns, so the 48 names P3 to P50 fill the book to 50.
    for (int n = 3; n <= 50; ++n)
        names.push_back(L"P" + std::to_wstring(n));
    AnswerNames(names);
    for (std::size_t n = 0; n < names.size(); ++n)
        Click(ids::kNewPattern);
    ASSERT_EQ(m_editor.State().book.Count(), 50);
    host::Transcript::Get().Clear();
    // Cleared so that a name dialog opened by either of the two refused clicks would show.
    m_captions.clear();
    Click(ids::kNewPattern);
    Click(ids::kSaveAs);
    EXPECT_TRUE(m_captions.empty());
    // One refusal for the new pattern and one for the save-as, in the same words.
    EXPECT_EQ(BoxTexts(), (std::vector<std::wstring>(2, L"これ以上登録できません。")));
}

TEST_F(PatternEditorWindow, SaveAsKeepsTheEditsInTheNewPatternAndReadsTheOldOneBack)
{
    Open();
    // Taken before the edit: it is what A must hold again once the edited rows have gone to A2.
    const std::wstring stored = Field(0, 2);
    (void)m_editor.Item(ids::RowControl(0, 2)).SetText(L"L-99");
    AnswerNames({L"A2"});
    Click(ids::kSaveAs);
    EXPECT_EQ(m_captions, (std::vector<std::wstring>{L"パターンの別名保存"}));
    EXPECT_EQ(PatternNames(), (std::vector<std::wstring>{L"A", L"B", L"A2"}));
    EXPECT_EQ(m_editor.State().CurrentSheet()->name, L"A2");
    EXPECT_EQ(Field(0, 2), L"L-99");
    EXPECT_EQ(m_editor.State().book.Sheets()[0].rows[0].fields.keitou, stored)
        << "A as its file holds it";
}

TEST_F(PatternEditorWindow, AMissingRememberedProjectLeavesNoPatternsAndTheControlsDisabled)
{
    // LastProj.ini still names demo, so the editor opens with a remembered project whose file is
    // gone.
    fs::remove(m_projects / "demo.tpr");
    Open();
    EXPECT_EQ(m_editor.State().CurrentSheet(), nullptr);
    EXPECT_EQ(m_editor.Item(ids::kProjectName).Text(), L"");
    // One control of each kind is looked at: the pattern list, a row command, a drawing command
    // and a row field.
    for (int id : {ids::kPatternList, ids::kInsertRow, ids::kAutoSet, ids::RowControl(0, 1)})
        EXPECT_FALSE(m_editor.Item(id).IsEnabled()) << id;
}

TEST_F(PatternEditorWindow, ClosingWithChangesAsksAndYesSaves)
{
    Open();
    (void)m_editor.Item(ids::RowControl(0, 9)).SetText(L"memo");
    host::InputQueue::Get().Push(host::MessageBoxAnswer{host::kIdNo});
    // CloseProcedure asks, saves and remembers the pattern but leaves the window standing, so the
    // same editor can go through the second answer. It returns true for No as well as for Yes.
    EXPECT_TRUE(m_editor.CloseProcedure());
    EXPECT_EQ(BoxTexts(), (std::vector<std::wstring>{L"データが変更されています。保存しますか？"}));
    std::vector<wirebundle::Pattern> read;
    ASSERT_EQ(wirebundle::ReadPatternProject(m_projects, L"demo", read), 2);
    EXPECT_EQ(read[0].rows[0].memo, L"") << "No leaves the file";
    (void)m_editor.Item(ids::RowControl(0, 9)).SetText(L"memo2");
    host::InputQueue::Get().Push(host::MessageBoxAnswer{host::kIdYes});
    EXPECT_TRUE(m_editor.CloseProcedure());
    // Emptied so that the row checked below comes from the second read of the file.
    read.clear();
    ASSERT_EQ(wirebundle::ReadPatternProject(m_projects, L"demo", read), 2);
    EXPECT_EQ(read[0].rows[0].memo, L"memo2");
    EXPECT_FALSE(m_editor.Modified());
    EXPECT_EQ(wirebundle::ReadLastProject(m_projects).pattern, L"A");
}

}  // namespace

namespace {

// Pattern A of demo is a trunk pattern laid indoors, B a general one with no place.
TEST_F(PatternEditorWindow, TheTypeAndConduitPlaceAreShownStoredAndSaved)
{
    Open();
    EXPECT_TRUE(IsChecked(ids::kTypeTrunk));
    EXPECT_FALSE(IsChecked(ids::kTypeGeneral));
    EXPECT_TRUE(IsChecked(ids::kPlaceIndoor));
    // Place() is a number: 1 indoors, 2 outdoors, 3 underground and 0 for none. The file keeps the
    // same number under PIPESEL.
    EXPECT_EQ(owirebundle::OpenEditor()->Place(), 1);

    // Press, not Click: the box must really change its state before the editor reads it.
    Press(ids::kPlaceUnderground);
    EXPECT_FALSE(IsChecked(ids::kPlaceIndoor)) << "one place at most";
    EXPECT_TRUE(IsChecked(ids::kPlaceUnderground));
    EXPECT_EQ(owirebundle::OpenEditor()->Place(), 3);
    EXPECT_TRUE(m_editor.Modified());
    // A second press on the ticked box clears it, and no other place steps in.
    Press(ids::kPlaceUnderground);
    EXPECT_EQ(owirebundle::OpenEditor()->Place(), 0) << "clearing the box leaves none";
    Press(ids::kPlaceOutdoor);
    Press(ids::kTypeGeneral);
    EXPECT_FALSE(IsChecked(ids::kTypeTrunk));
    EXPECT_FALSE(owirebundle::OpenEditor()->TrunkList());

    Click(ids::kSave);
    const fs::path demo = m_projects / "demo.tpr";
    EXPECT_EQ(host::ReadProfileString(demo, L"PATTERN-001", L"TYPE", L""), L"一般");
    EXPECT_EQ(host::ReadProfileString(demo, L"PATTERN-001", L"PIPESEL", L""), L"2");
    EXPECT_FALSE(m_editor.Modified());

    // Choosing B shows its own type and place; going back to A shows what was saved.
    for (const auto& [index, general, place] : {std::tuple{1, true, 0}, std::tuple{0, true, 2}}) {
        (void)host::Send(m_editor.Item(ids::kPatternList), host::msg::kComboSetCurSel,
                         static_cast<host::WParam>(index));
        (void)host::Send(m_editor.Handle(), host::msg::kCommand,
                         host::MakeWParam(static_cast<unsigned>(ids::kPatternList),
                                          host::notify::kComboSelChange),
                         m_editor.Item(ids::kPatternList).AsLParam());
        EXPECT_EQ(IsChecked(ids::kTypeGeneral), general) << index;
        EXPECT_EQ(owirebundle::OpenEditor()->Place(), place) << index;
    }
    EXPECT_FALSE(m_editor.Modified()) << "showing a pattern changes nothing";
}

TEST_F(PatternEditorWindow, TheNoteSwitchesStartOnSizeAndCategoryAndReachTheNoteCommand)
{
    Open();
    // Locate is clicked to have the editor pass the switches on to its state, from which they are
    // read here. The presses below reach the state the same way, with the second Locate.
    Click(ids::kLocate);
    EXPECT_EQ(owirebundle::OpenEditor()->Switches().trunk, false);
    EXPECT_EQ(owirebundle::OpenEditor()->Switches().size, true);
    EXPECT_EQ(owirebundle::OpenEditor()->Switches().category, true);
    Press(ids::kNoteTrunk);
    Press(ids::kNoteCategory);
    Click(ids::kLocate);
    EXPECT_EQ(owirebundle::OpenEditor()->Switches().trunk, true);
    EXPECT_EQ(owirebundle::OpenEditor()->Switches().size, true);
    EXPECT_EQ(owirebundle::OpenEditor()->Switches().category, false);
    EXPECT_FALSE(m_editor.Modified()) << "the switches are no part of the project";
}

// Rows chosen in the import dialog go in from the cursor's row, the project marked changed;
// without a cursor the dialog is not shown.
TEST_F(PatternEditorWindow, ImportedRowsGoInAtTheCursor)
{
    Open();
    Cursor(-1);
    Click(ids::kImport);
    EXPECT_EQ(BoxTexts(), (std::vector<std::wstring>{L"挿入する位置を指定して下さい。"}));

    // The hook gets whatever modal dialog is waiting, so the cast makes sure that it is the import
    // dialog before its list is used.
    host::SetModalDialogWaitHook([](host::Dialog& dialog) {
        auto* import = dynamic_cast<CInsDataDlg*>(&dialog);
        ASSERT_NE(import, nullptr);
        for (int row : {0, 1})
            (void)import->List().SetItemState(row, host::kListStateSelected,
                                              host::kListStateSelected);
        host::InputQueue::Get().Push(host::UiAction{.windowId = wirebundle::import_ids::kResource,
                                                    .controlId = host::kIdOk});
    });
    // A copy of the text, since the import moves this row.
    const std::wstring third = Row(2).fields.keitou;
    Cursor(2);
    Click(ids::kImport);
    // The result is as if the chosen rows went in one after the other at row 2: first L-1, then
    // L-2, which pushes L-1 to row 3. The row that stood there moves down by two, to row 4.
    EXPECT_EQ(Row(2).fields.keitou, L"L-2") << "the later chosen row first";
    EXPECT_EQ(Row(3).fields.keitou, L"L-1");
    EXPECT_EQ(Row(4).fields.keitou, third);
    EXPECT_EQ(Field(2, 2), L"L-2") << "the page shows them";
    EXPECT_TRUE(m_editor.Modified());
}

TEST_F(PatternEditorWindow, TheCheckAndListSettingsDialogsOpenFromTheirButtons)
{
    Open();
    Click(ids::kCheck);
    // The check dialog is modeless: the click returns while it is still open, so it needs no wait
    // hook, unlike the list settings below.
    CCheckDlg* check = wirebundle::CurrentCheckDialog();
    ASSERT_NE(check, nullptr);
    EXPECT_TRUE(check->Handle().IsVisible());
    Click(ids::kCheck);
    EXPECT_EQ(wirebundle::CurrentCheckDialog(), check) << "one check dialog at a time";

    host::SetModalDialogWaitHook([](host::Dialog& dialog) {
        host::InputQueue& queue = host::InputQueue::Get();
        // Heights are set as text, and the dialog's OK turns them into the numbers compared after
        // the click.
        queue.Push(host::UiAction{.windowId = wirebundle::list_ids::kResource,
                                  .controlId = wirebundle::list_ids::kTextHeight,
                                  .verb = host::UiVerb::Set,
                                  .value = std::wstring(L"3.5")});
        queue.Push(host::UiAction{.windowId = wirebundle::list_ids::kResource,
                                  .controlId = wirebundle::list_ids::kRowHeight,
                                  .verb = host::UiVerb::Set,
                                  .value = std::wstring(L"9")});
        queue.Push(
            host::UiAction{.windowId = wirebundle::list_ids::kResource, .controlId = host::kIdOk});
        (void)dialog;
    });
    Click(ids::kListDetail);
    EXPECT_DOUBLE_EQ(owirebundle::OpenEditor()->ListValues().textHeight, 3.5);
    EXPECT_DOUBLE_EQ(owirebundle::OpenEditor()->ListValues().rowHeight, 9.0);
    (void)m_editor.Handle().Destroy();
    EXPECT_EQ(wirebundle::CurrentCheckDialog(), nullptr) << "the check dialog goes with the editor";
}

// Without a project the numbering and cast-in buttons still send their commands.
TEST_F(PatternEditorWindow, TheOtherModulesCommandsAreSentEvenWithoutAProject)
{
    fs::remove(m_projects / "demo.tpr");
    Open();
    // Shows that no project is open; otherwise the loop would prove nothing about the two buttons.
    ASSERT_FALSE(m_editor.Item(ids::kSave).IsEnabled());
    for (const auto& [id, command] : {std::pair{ids::kPanelNumbers, L"KX_OKIKINO"},
                                      std::pair{ids::kCastInPipe, L"KX_CRACK_PIPE"}}) {
        EXPECT_TRUE(m_editor.Item(id).IsEnabled());
        // Emptied so that the command found is the one this button sent.
        host::DocumentManager::Get().Current()->PendingStrings().clear();
        Click(id);
        EXPECT_TRUE(Queued(command)) << host::ToUtf8(command);
    }
    EXPECT_FALSE(m_editor.Item(ids::kNoteTrunk).IsEnabled());
    EXPECT_TRUE(m_editor.Item(ids::kPlaceIndoor).IsEnabled());
}

}  // namespace

namespace {

// The items of a grid row's list, its empty first entry included.
std::vector<std::wstring> ListItems(const CMainDlg& editor, int gridRow, int field)
{
    const host::WindowHandle list = editor.Item(ids::RowControl(gridRow, field));
    std::vector<std::wstring> items;
    const auto count = host::Send(list, host::msg::kComboGetCount);
    for (int i = 0; i < count; ++i) {
        // The length leaves out the terminating null, so one more character is reserved for it; an
        // item of 2 characters gets a buffer of 3.
        std::wstring text(
            static_cast<std::size_t>(host::Send(list, host::msg::kComboGetItemTextLength,
                                                static_cast<host::WParam>(i))) +
                1,
            L'\0');
        (void)host::Send(list, host::msg::kComboGetItemText, static_cast<host::WParam>(i),
                         host::LParamFromPointer(text.data()));
        // c_str() ends at the null, so the spare character does not become part of the item and
        // the comparison with plain texts holds.
        items.push_back(text.c_str());
    }
    return items;
}

// The rows' fields are lists of the data lists: the work items of the pattern's type, the system
// numbers, the panel names and the conduit sizes; a value a list lacks joins it when shown.
TEST_F(PatternEditorWindow, TheRowFieldsListTheirDataListsAndTheShownValues)
{
    Open();
    EXPECT_EQ(ListItems(m_editor, 0, ids::kWorkItemField),
              (std::vector<std::wstring>{L"", L"幹線", L"動力幹線"}));
    EXPECT_EQ(ListItems(m_editor, 0, 2), (std::vector<std::wstring>{L"", L"L-1", L"L-2", L"L-3"}));
    // L-10 is shown in grid row 9 and joins the list of that row alone; row 0 above still has the
    // three numbers of the data list.
    EXPECT_EQ(ListItems(m_editor, 9, 2),
              (std::vector<std::wstring>{L"", L"L-1", L"L-2", L"L-3", L"L-10"}))
        << "the shown L-10 joins its row's list";
    EXPECT_EQ(ListItems(m_editor, 0, 3), (std::vector<std::wstring>{L"", L"P-1", L"P-2", L"P-3"}));
    EXPECT_EQ(ListItems(m_editor, 0, 5), (std::vector<std::wstring>{L"", L"(VE16)", L"(25)"}));
    EXPECT_EQ(Field(0, ids::kWorkItemField), L"幹線");
    EXPECT_EQ(Field(0, 5), L"(VE16)");

    // Pattern B is general: its work items come with it, and a row's text survives the switch.
    (void)host::Send(m_editor.Item(ids::kPatternList), host::msg::kComboSetCurSel, 1);
    (void)host::Send(
        m_editor.Handle(), host::msg::kCommand,
        host::MakeWParam(static_cast<unsigned>(ids::kPatternList), host::notify::kComboSelChange),
        m_editor.Item(ids::kPatternList).AsLParam());
    EXPECT_EQ(ListItems(m_editor, 0, ids::kWorkItemField),
              (std::vector<std::wstring>{L"", L"一般", L"コンセント", L"幹線"}))
        << "the general items, the item A showed kept";
    EXPECT_EQ(Field(0, ids::kWorkItemField), L"一般");
    // The type changes while the row shows a general item. The list is filled with the trunk
    // items, and the shown one is added at the end, so the field does not lose its text.
    Press(ids::kTypeTrunk);
    EXPECT_EQ(ListItems(m_editor, 0, ids::kWorkItemField),
              (std::vector<std::wstring>{L"", L"幹線", L"動力幹線", L"一般"}))
        << "the trunk items, the shown general one kept";
    EXPECT_EQ(Field(0, ids::kWorkItemField), L"一般");
    EXPECT_TRUE(m_editor.Modified()) << "the type changed";
}

}  // namespace

namespace {

// 全て選択 ticks the rows above the first empty one, 選択解除 clears every tick; neither changes
// the project.
TEST_F(PatternEditorWindow, SelectAllTicksTheFilledRowsAndClearUnticksThemAll)
{
    Open();
    const owirebundle::PatternSheet& sheet = *m_editor.State().CurrentSheet();
    int filled = 0;
    while (filled < wirebundle::kMaxPatternRows && !sheet.rows[filled].Empty())
        ++filled;
    // With more than 10 filled rows the check below also covers rows that are not on the shown
    // page.
    ASSERT_GT(filled, 10) << "demo's pattern A runs onto page 2";
    Click(ids::kCheckAll);
    // Goes through the pattern's whole range: rows below filled must be ticked, and the first
    // empty row and those after it must not.
    for (int row = 0; row < wirebundle::kMaxPatternRows; ++row)
        EXPECT_EQ(sheet.rows[row].checked, row < filled) << row;
    EXPECT_TRUE(IsChecked(ids::RowControl(0, 0))) << "the page shows the ticks";
    Click(ids::kClearChecks);
    for (int row = 0; row < wirebundle::kMaxPatternRows; ++row)
        EXPECT_FALSE(sheet.rows[row].checked) << row;
    EXPECT_FALSE(IsChecked(ids::RowControl(0, 0)));
    // Ticks are a choice for the drawing commands and not saved data, so closing now would ask
    // nothing.
    EXPECT_FALSE(m_editor.Modified());
}

}  // namespace

namespace {

// A row's wire-size menu asks for the size-detail dialog: one at a time; its OK puts the size it
// built into that row's field and its cancel leaves the field; either way it goes.
TEST_F(PatternEditorWindow, TheSizeDetailDialogFillsTheRowsWireSize)
{
    Open();
    // The wire size's place among a row's fields, as RowControl counts them.
    constexpr int kSize = 4;
    (void)host::Send(m_editor.Handle(), wirebundle::kSizeDetailAskedMessage, 1);
    // The message's parameter is the grid row that asked: 1 here, so the built size is expected in
    // row 1, and 2 in the second round.
    CDetailDlg* detail = m_editor.SizeDetail();
    ASSERT_NE(detail, nullptr);
    EXPECT_TRUE(detail->Handle().IsVisible());
    (void)host::Send(m_editor.Handle(), wirebundle::kSizeDetailAskedMessage, 1);
    EXPECT_EQ(m_editor.SizeDetail(), detail) << "the open one is brought up";

    (void)host::Send(detail->Handle(), host::msg::kCommand,
                     host::MakeWParam(static_cast<unsigned>(host::kIdOk),
                                      host::notify::kButtonClicked),
                     detail->Item(host::kIdOk).AsLParam());
    // Read before the queue is pumped: the dialog goes away during the pump, and detail must not
    // be used after it.
    const std::wstring built = detail->SizeText();
    host::PumpUntilIdle();
    EXPECT_EQ(m_editor.SizeDetail(), nullptr);
    EXPECT_FALSE(built.empty());
    EXPECT_EQ(Field(1, kSize), built);

    const std::wstring before = Field(2, kSize);
    (void)host::Send(m_editor.Handle(), wirebundle::kSizeDetailAskedMessage, 2);
    ASSERT_NE(m_editor.SizeDetail(), nullptr);
    (void)host::Send(m_editor.SizeDetail()->Handle(), host::msg::kCommand,
                     host::MakeWParam(static_cast<unsigned>(host::kIdCancel),
                                      host::notify::kButtonClicked),
                     m_editor.SizeDetail()->Item(host::kIdCancel).AsLParam());
    host::PumpUntilIdle();
    EXPECT_EQ(m_editor.SizeDetail(), nullptr);
    // The cancelled dialog belonged to row 2, whose text was noted before it was opened.
    EXPECT_EQ(Field(2, kSize), before);
}

}  // namespace

namespace {

// Escape (the cancel path) asks about changes with a cancel: Cancel keeps the editor, No closes
// it, remembering the pattern, and it then answers no drawing command.
TEST_F(PatternEditorWindow, TheCancelPathAsksThenClosesTheEditor)
{
    Open();
    (void)m_editor.Item(ids::RowControl(0, 9)).SetText(L"memo");
    // Sends the cancel command itself, without a control behind it, as Escape would.
    const auto cancel = [&] {
        (void)host::Send(m_editor.Handle(), host::msg::kCommand,
                         host::MakeWParam(static_cast<unsigned>(host::kIdCancel),
                                          host::notify::kButtonClicked),
                         0);
    };
    host::InputQueue::Get().Push(host::MessageBoxAnswer{host::kIdCancel});
    cancel();
    // The answer Cancel keeps both the window and the unsaved edit, which is why the second
    // attempt asks again.
    EXPECT_TRUE(m_editor.Handle().Exists());
    EXPECT_FALSE(m_editor.ClosedThroughCancel());
    host::InputQueue::Get().Push(host::MessageBoxAnswer{host::kIdNo});
    cancel();
    EXPECT_EQ(BoxTexts(), (std::vector<std::wstring>(2, L"データが変更されています。保存しますか？")));
    EXPECT_TRUE(m_editor.ClosedThroughCancel());
    EXPECT_FALSE(m_editor.Handle().Exists());
    EXPECT_EQ(owirebundle::OpenEditor(), nullptr);
    // No refuses to save the rows, yet the pattern shown last is still remembered for the next
    // opening.
    EXPECT_EQ(wirebundle::ReadLastProject(m_projects).pattern, L"A");
    std::vector<wirebundle::Pattern> read;
    ASSERT_EQ(wirebundle::ReadPatternProject(m_projects, L"demo", read), 2);
    EXPECT_EQ(read[0].rows[0].memo, L"") << "No leaves the file";
}

// The editor opens at the top-left corner of the drawing's view, its size kept.
TEST_F(PatternEditorWindow, OpensAtTheViewsTopLeftCorner)
{
    // The corner is taken from the first drawing view, so one is made if there is none yet.
    if (host::MdiChildWindows().empty())
        ASSERT_FALSE(host::CreateDrawingViewWindow().IsNull());
    const host::WindowHandle view = host::MdiChildWindows().front();
    // Away from where a window opens of itself.
    ASSERT_TRUE(view.Place({37, 29, 637, 429}));
    Open();
    // Both rectangles are in screen coordinates, so they can be compared although the two windows
    // have different parents.
    const host::RectPx corner = view.ScreenRect();
    const host::RectPx at = m_editor.Handle().ScreenRect();
    EXPECT_EQ(at.left, corner.left);
    EXPECT_EQ(at.top, corner.top);
}

// A pattern chosen from the list starts with its ticks cleared.
TEST_F(PatternEditorWindow, ChoosingAPatternClearsItsTicks)
{
    Open();
    (void)host::Send(m_editor.Item(ids::RowControl(0, 0)), host::msg::kButtonSetCheck, 1);
    m_editor.StorePage();
    ASSERT_TRUE(Row(0).checked);
    // Switches to B and back to A, because Row reads the current sheet and the ticked row belongs
    // to A.
    for (int index : {1, 0}) {
        (void)host::Send(m_editor.Item(ids::kPatternList), host::msg::kComboSetCurSel,
                         static_cast<host::WParam>(index));
        (void)host::Send(
            m_editor.Handle(), host::msg::kCommand,
            host::MakeWParam(static_cast<unsigned>(ids::kPatternList), host::notify::kComboSelChange),
            m_editor.Item(ids::kPatternList).AsLParam());
    }
    EXPECT_FALSE(Row(0).checked);
    EXPECT_FALSE(IsChecked(ids::RowControl(0, 0)));
}

}  // namespace

namespace {

// Closing KX_OWIREBUNDLE's palette set runs the close procedure, remembers the set's state
// beside the last project and closes the editor with it.
TEST_F(PatternEditorWindow, ClosingThePaletteSetRemembersItsStateAndClosesTheEditor)
{
    const fs::path last = m_projects / "LastProj.ini";
    // The temporary stream is closed at the end of this statement, so the file is complete before
    // the command reads it. It names B, so that the pattern shown cannot be taken for the
    // project's first.
    std::ofstream(last, std::ios::binary) << "[ORMUND_WIREBUNDLE]\r\nNAME=demo\r\nPATTERN=B\r\n";
    // The command makes an editor of its own inside the palette set; the fixture's m_editor is not
    // opened in this case.
    owirebundle::PatternEditorCommand();
    CPaletteDialog* set = owirebundle::PatternEditorSet();
    ASSERT_NE(set, nullptr);
    ASSERT_NE(owirebundle::PatternEditor(), nullptr);
    EXPECT_EQ(owirebundle::OpenEditor()->CurrentSheet()->name, L"B");
    (void)set->Close();
    // Closing the set leaves work in the message queue; the file and the window are looked at
    // after that has run.
    host::PumpUntilIdle();
    EXPECT_EQ(host::ReadProfileString(last, L"ORMUND_WIREBUNDLE", L"AUTOROLLUP", L""), L"OFF");
    EXPECT_EQ(host::ReadProfileString(last, L"ORMUND_WIREBUNDLE", L"OPACITY", L""), L"100");
    EXPECT_EQ(wirebundle::ReadLastProject(m_projects).pattern, L"B");
    // The editor object is still there after the close, though its window is gone. It is given up
    // by the call at the end.
    EXPECT_FALSE(owirebundle::PatternEditor()->Handle().Exists());
    EXPECT_EQ(owirebundle::OpenEditor(), nullptr);
    EXPECT_TRUE(BoxTexts().empty()) << "nothing changed, nothing asked";
    owirebundle::DestroyPatternEditor();
}

}  // namespace

namespace {

// The panel lists start with the drawing's panels, each part number once, before the data list's
// names; a wiring piece's S001 is no panel.
TEST_F(PatternEditorWindow, ThePanelListsStartWithTheDrawingsPanelNumbers)
{
    (void)Piece(L"KK-PANEL", 0, 500, {{L"S001", L"P-9"}}, 0);
    (void)Piece(L"KK-PANEL", 200, 500, {{L"S001", L"P-9"}}, 0);
    (void)Piece(L"KK-PANEL", 400, 500, {{L"S001", L"P-1"}}, 0);
    (void)Piece(L"KK-PANEL", 600, 500, {{L"S001", L""}}, 0);
    (void)Piece(L"RT-001", 800, 500, {{L"S001", L"W-1"}}, 3);
    host::StringList numbers;
    // P-9 stands on two panels and counts once, which gives two numbers in the order they were
    // first met. W-1 belongs to the RT piece and stays out.
    EXPECT_EQ(owirebundle::CollectPanelPartNumbers(Db(), numbers), 2);
    EXPECT_EQ(numbers, (host::StringList{L"P-9", L"P-1"}));
    Open();
    // P-1 appears twice because the drawing's numbers are put before the data list as a whole: a
    // number found in both is not merged.
    EXPECT_EQ(ListItems(m_editor, 0, 3),
              (std::vector<std::wstring>{L"", L"P-9", L"P-1", L"P-1", L"P-2", L"P-3"}));
}

TEST_F(PatternEditorWindow, ADrawingWithoutPartsHasNoPanelNumbers)
{
    // The list starts with an old entry to show that it is emptied even when the function returns
    // -1 for a drawing without parts.
    host::StringList numbers{L"stale"};
    EXPECT_EQ(owirebundle::CollectPanelPartNumbers(Db(), numbers), -1);
    EXPECT_TRUE(numbers.empty());
}

}  // namespace
