// The load-symbol list window: the saved list of a project read when it opens (cells split as the
// file gives them, 255 characters shown, the button states), command 205 saving it with its
// messages, the project text that may only name a file of the store folder, the row store and
// the selected row the buttons take, and its picture.
#include "AddIn/KxKXDSR/ui/link_dialog.h"

#include "AddIn/KxKXDSR/ui/link_window.h"
#include "AddIn/KxKXDSR/ui/saved_list.h"

#include "host/base/encoding.h"
#include "host/base/paths.h"
#include "host/ui/input_queue.h"
#include "host/ui/message.h"
#include "host/ui/messages.h"
#include "host/ui/transcript.h"
#include "host/ui/window_render.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

namespace kxdsr {
namespace {

namespace fs = std::filesystem;
namespace ids = link_ids;

// A project text becomes a file name by adding ".pr1", so blanks and Japanese text are accepted,
// while separators, "..", a colon, a bar or a control character give no path at all rather than a
// corrected one.
TEST(SavedListPath, NamesOnlyAFileOfTheStoreFolder)
{
    struct Case {
        const wchar_t* folder;
        const wchar_t* project;
        const wchar_t* expected;  // null: no file
    };
    const Case cases[] = {
        {L"/store", L"P1", L"/store/P1.pr1"},
        {L"/store", L"第2期 工事", L"/store/第2期 工事.pr1"},
        {L"", L"P1", nullptr},           // no store folder
        {L"/store", L"", nullptr},       // no project
        {L"/store", L"../P1", nullptr},  // out of the folder
        {L"/store", L"a/P1", nullptr},
        {L"/store", L"a\\P1", nullptr},
        {L"/store", L"..", nullptr},
        {L"/store", L"P:1", nullptr},
        {L"/store", L"P|1", nullptr},
        {L"/store", L"P\t1", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(host::ToUtf8(std::wstring(c.folder) + L" " + c.project));
        const auto path = SavedListPath(c.folder, c.project);
        // An assertion, so that the comparison below runs only when both sides have a path or
        // neither has one.
        ASSERT_EQ(path.has_value(), c.expected != nullptr);
        if (path)
            EXPECT_EQ(*path, host::ToPath(c.expected));
    }
}

// Each cell takes the text up to the next "|"; once no "|" is left, the remainder is not used up
// and fills every cell still open.
TEST(SavedListLine, FillsTheCellsLeftWithWhatRemains)
{
    EXPECT_EQ(SplitSavedLine(L"M-1|ポンプ|3.7|CV5.5-3C"),
              (host::StringList{L"M-1", L"ポンプ", L"3.7", L"CV5.5-3C"}));
    // One "|": the first cell, then the second three times, as the list has always read it.
    EXPECT_EQ(SplitSavedLine(L"a|b"), (host::StringList{L"a", L"b", L"b", L"b"}));
    EXPECT_EQ(SplitSavedLine(L"a"), (host::StringList{L"a", L"a", L"a", L"a"}));
    // The fourth cell also ends at its "|": it is "d", not "d|e", and the fifth field is dropped.
    EXPECT_EQ(SplitSavedLine(L"a|b|c|d|e"), (host::StringList{L"a", L"b", L"c", L"d"}));
    EXPECT_EQ(SplitSavedLine(L""), (host::StringList{L"", L"", L"", L""}));
}

// Works on one window at a time, held in m_dialog, and on a store folder named after the running
// test, so that tests do not read each other's P1.pr1.
class LinkDialogTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The transcript and the input queue are shared by the whole process; boxes or input left
        // by another test would otherwise show up here.
        host::Transcript::Get().Clear();
        host::InputQueue::Get().Clear();
        m_folder = fs::path(kx::testing::TestPath("KX_TEST_OUTPUT_DIR")) /
                   ::testing::UnitTest::GetInstance()->current_test_info()->name();
        // A list saved by an earlier run would otherwise be loaded when the window opens.
        fs::remove_all(m_folder);
        fs::create_directories(m_folder);
    }
    void TearDown() override
    {
        // Some tests destroy their window themselves, hence the check that it still exists.
        if (m_dialog && m_dialog->Handle().Exists())
            (void)m_dialog->Handle().Destroy();
        host::InputQueue::Get().Clear();
    }

    void WriteSaved(const std::wstring& text)
    {
        ASSERT_EQ(host::WriteTextFile(m_folder / "P1.pr1", text, host::TextEncoding::Cp932),
                  host::Status::Ok);
    }
    // Replaces the window of the previous call, so a reference returned earlier must not be used
    // afterwards. The folder and project are captured by value, which lets the window ask for them
    // after this call has returned.
    cKXDSR_LinkDlg& Open(std::wstring folder, std::wstring project = L"P1")
    {
        m_dialog = std::make_unique<cKXDSR_LinkDlg>(
            nullptr, ListSettings{[folder] { return folder; }, [project] { return project; }});
        EXPECT_TRUE(m_dialog->CreateModeless());
        return *m_dialog;
    }
    std::wstring Folder() const { return host::PathToText(m_folder); }
    // Reads the window opened last, all five columns: the four values and the untitled fifth,
    // which stays empty.
    host::StringList Row(int row) const
    {
        host::StringList cells;
        for (int k = 0; k < 5; ++k)
            cells.push_back(m_dialog->List().ItemText(row, k));
        return cells;
    }
    host::StringList Boxes() const
    {
        host::StringList texts;
        for (const host::MessageBoxRecord& box : host::Transcript::Get().MessageBoxes())
            texts.push_back(box.text);
        return texts;
    }
    // Sent rather than posted, so that the command has been handled when the test looks at the
    // boxes.
    void Send205() { (void)host::Send(m_dialog->Handle(), host::msg::kCommand, ids::kSaveList); }
    bool Enabled(int id) const { return m_dialog->Item(id).IsEnabled(); }

    fs::path m_folder;
    std::unique_ptr<cKXDSR_LinkDlg> m_dialog;
};

TEST_F(LinkDialogTest, OpensWithTheProjectsSavedListAndItsButtonsEnabled)
{
    // Longer than the 255 characters a cell shows, so that the cut can be seen.
    const std::wstring longCell(300, L'x');
    WriteSaved(L"M-1|ポンプ|3.7|CV5.5-3C\r\nP-2|送風機 50%|1.5\r\nL-3|" + longCell + L"\r\n");
    cKXDSR_LinkDlg& dialog = Open(Folder());
    ASSERT_EQ(dialog.List().Count(), 3);
    EXPECT_EQ(Row(0), (host::StringList{L"M-1", L"ポンプ", L"3.7", L"CV5.5-3C", L""}));
    // Only three fields were saved, so the wiring cell repeats 1.5. The percent sign has to arrive
    // unchanged.
    EXPECT_EQ(Row(1), (host::StringList{L"P-2", L"送風機 50%", L"1.5", L"1.5", L""}));
    EXPECT_EQ(dialog.List().ItemText(2, 1), std::wstring(255, L'x'));
    EXPECT_TRUE(Enabled(ids::kAutoSet));
    EXPECT_TRUE(Enabled(ids::kSingleSet));
    EXPECT_TRUE(Enabled(ids::kReadBook));
    const wchar_t* titles[] = {L"負荷記号", L"負荷名称", L"容量", L"配線(仕様)", L""};
    for (int k = 0; k < 5; ++k)
        EXPECT_EQ(dialog.List().Column(k)->text, titles[k]) << k;
    EXPECT_EQ(dialog.List().ColumnWidth(4), 500);
}

// The set buttons depend on the first cell of row 0, not on the number of rows: the first case
// lists two rows and still leaves them disabled.
TEST_F(LinkDialogTest, StartsWithItsSetButtonsDisabledWhenRowZeroBeginsEmpty)
{
    struct Case {
        const char* sentence;
        const wchar_t* saved;  // null: no file
        const wchar_t* project;
        int rows;
    };
    const Case cases[] = {
        {"a first row that begins with an empty cell", L"|空|1|x\r\nM-1|ポンプ|3.7|y\r\n", L"P1",
         2},
        {"no saved list", nullptr, L"P1", 0},
        {"no project", L"M-1|ポンプ|3.7|y\r\n", L"", 0},
        {"a project text that leaves the store folder", L"M-1|ポンプ|3.7|y\r\n", L"../P1", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sentence);
        // The case before may have written the file, and "no saved list" needs it gone.
        fs::remove(m_folder / "P1.pr1");
        if (c.saved != nullptr)
            WriteSaved(c.saved);
        cKXDSR_LinkDlg& dialog = Open(Folder(), c.project);
        EXPECT_EQ(dialog.List().Count(), c.rows);
        EXPECT_FALSE(Enabled(ids::kAutoSet));
        EXPECT_FALSE(Enabled(ids::kSingleSet));
        (void)dialog.Handle().Destroy();
    }
}

TEST_F(LinkDialogTest, SavesTheListOnCommand205WithItsMessages)
{
    struct Case {
        const char* sentence;
        bool rows;
        bool folder;
        const wchar_t* project;
        const wchar_t* message;
    };
    // The successful save has to stay last: each pass starts by removing the file, and the checks
    // after the loop read what the last one wrote.
    const Case cases[] = {
        {"an empty list", false, true, L"P1", L"データがありません。"},
        {"no store folder", true, false, L"P1", L"プロジェクトが設定されていません。"},
        {"no project", true, true, L"", L"プロジェクトが設定されていません。"},
        {"a project text with a folder", true, true, L"x/P1",
         L"プロジェクトが設定されていません。"},
        {"a list, a store folder and a project", true, true, L"P1", L"データを保存しました"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sentence);
        fs::remove(m_folder / "P1.pr1");
        cKXDSR_LinkDlg& dialog = Open(c.folder ? Folder() : L"", c.project);
        if (c.rows) {
            dialog.SetCell(0, 0, L"M-1");
            dialog.SetCell(0, 1, L"ポンプ");
            dialog.SetCell(0, 2, L"3.7");
            dialog.SetCell(0, 3, L"CV5.5-3C");
            // The second row gets only its symbol, to show how empty cells are saved.
            dialog.SetCell(1, 0, L"P-2");
        }
        // Cleared after the window is open and filled, so that only the boxes of the command are
        // compared.
        host::Transcript::Get().Clear();
        Send205();
        EXPECT_EQ(Boxes(), (host::StringList{c.message}));
        (void)dialog.Handle().Destroy();
    }
    auto read = host::ReadTextFile(m_folder / "P1.pr1");
    ASSERT_TRUE(read);
    EXPECT_EQ(read->encoding, host::TextEncoding::Cp932);
    // The empty cells keep their separators. A bare "P-2" would be read back with P-2 in all four
    // cells.
    EXPECT_EQ(read->text, L"M-1|ポンプ|3.7|CV5.5-3C\r\nP-2|||\r\n");
    // Read back by a new window of the project.
    cKXDSR_LinkDlg& again = Open(Folder());
    ASSERT_EQ(again.List().Count(), 2);
    EXPECT_EQ(Row(0), (host::StringList{L"M-1", L"ポンプ", L"3.7", L"CV5.5-3C", L""}));
}

TEST_F(LinkDialogTest, TheButtonsTakeTheRowsTrimmedAndTheSelectedRow)
{
    // Blanks and a tab surround some cells here, and the row store has to hold them without
    // either.
    WriteSaved(L" M-1 |ポンプ | 3.7|\tCV5.5-3C \r\nP-2|送風機|1.5|CV2-3C\r\n");
    cKXDSR_LinkDlg& dialog = Open(Folder());
    // Null until a row has been taken, which differs from a taken row of empty texts.
    EXPECT_EQ(dialog.SelectedValues(), nullptr);
    dialog.CollectRows();
    ASSERT_EQ(dialog.RowStore().size(), 2u);
    EXPECT_EQ(dialog.RowStore()[0].symbol, L"M-1");
    EXPECT_EQ(dialog.RowStore()[0].name, L"ポンプ");
    EXPECT_EQ(dialog.RowStore()[0].capacity, L"3.7");
    EXPECT_EQ(dialog.RowStore()[0].wiring, L"CV5.5-3C");
    // Rows count from 0, so this is the P-2 row.
    dialog.TakeSelectedRow(1);
    ASSERT_NE(dialog.SelectedValues(), nullptr);
    EXPECT_EQ(dialog.SelectedValues()->wiring, L"CV2-3C");
    // 個別設定 with no row selected takes four empty texts.
    ASSERT_TRUE(dialog.ApplyAction(host::UiAction{
        .windowId = ids::kResource, .controlId = ids::kSingleSet, .verb = host::UiVerb::Click}));
    // The values of row 1 taken above are replaced, not kept, when nothing is selected.
    ASSERT_NE(dialog.SelectedValues(), nullptr);
    EXPECT_EQ(dialog.SelectedValues()->symbol, L"");
    EXPECT_EQ(dialog.SelectedValues()->wiring, L"");
}

// LinkWindow answers with the window made last; an earlier one stays open but is no longer the one
// the commands reach.
TEST_F(LinkDialogTest, ASecondLinkCommandLeavesTwoWindowsAndTheCommandsUseTheSecond)
{
    LinkCommand();
    cKXDSR_LinkDlg* first = LinkWindow();
    ASSERT_NE(first, nullptr);
    LinkCommand();
    cKXDSR_LinkDlg* second = LinkWindow();
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second, first);
    EXPECT_TRUE(first->Handle().Exists());
    (void)host::Send(second->Handle(), host::msg::kClose);  // its close box
    EXPECT_EQ(LinkWindow(), nullptr);                       // the first is not remembered again
    // These windows come from the command and not from Open, so TearDown knows nothing of them and
    // the first one is still open here.
    DestroyLinkWindows();
}

TEST_F(LinkDialogTest, ThePictureShowsTheListAndItsButtons)
{
    WriteSaved(L"M-1|ポンプ|3.7|CV5.5-3C(E25)\r\nF-1|送風機|1.5|CV2-3C\r\n");
    cKXDSR_LinkDlg& dialog = Open(Folder());
    const fs::path png = m_folder / "link_window.png";
    ASSERT_EQ(host::RenderWindowToPng(dialog.Handle(), host::PathToText(png)), host::Status::Ok);
    // The size only shows that something was drawn; the picture is not compared, and it stays in
    // the test's folder to be looked at.
    EXPECT_GT(fs::file_size(png), 1000u);
}

}  // namespace
}  // namespace kxdsr
