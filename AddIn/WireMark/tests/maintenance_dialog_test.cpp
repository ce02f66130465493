// The symbol maintenance dialog run modally on a copy of the sample symbol folder: rows and
// previews at opening, moves, removal, the state buttons, saving and the question at 終了, each
// as the sort-order file shows afterwards; and a picture of the dialog as it opens.
#include "AddIn/WireMark/symbols/maintenance_dialog.h"

#include "AddIn/WireMark/symbols/in_place_list.h"
#include "AddIn/WireMark/tests/wire_mark_fixture.h"

#include "host/ui/image.h"
#include "host/ui/input_queue.h"
#include "host/ui/message.h"
#include "host/ui/messages.h"
#include "host/ui/png_compare.h"
#include "host/ui/transcript.h"
#include "host/ui/window_render.h"

#include <algorithm>
#include <functional>
#include <vector>

namespace {

namespace ids = wiremark::maintenance;
namespace fs = std::filesystem;

using Step = std::function<void(cMaintenanceDlg&)>;

// Runs the modal dialog on real files and compares the sort-order file byte for byte afterwards.
// Run installs a hook that is called when the dialog waits for input; one step acts per wait,
// mostly by queueing clicks and answers for the dialog to take, and the rows are recorded before
// the step acts. A result is therefore seen by the step after the one that caused it, which is why
// many step lists end with Look. Row holds the three columns as text, so that whole lists can be
// compared and printed.
struct Row {
    std::wstring order, name, state;
    friend bool operator==(const Row&, const Row&) = default;
    friend std::ostream& operator<<(std::ostream& out, const Row& row)
    {
        return out << host::ToUtf8(row.order + L" " + row.name + L" " + row.state);
    }
};

class MaintenanceDialogTest : public wiremark_test::WireMarkFixture {
protected:
    // J4 is copied as .kxf with no .dxf beside it, and 3.dxf is named in no sort file, so preview
    // counts can tell listed drawings from those merely present. The sort file is not created
    // here; the test of a missing file relies on that.
    void SetUp() override
    {
        WireMarkFixture::SetUp();
        for (const char* name : {"J2.dxf", "J3.dxf", "J3E.dxf", "J4.kxf", "3.dxf"})
            CopySample(fs::path(host::ToPath(L"配線条数")) / name);
        host::Transcript::Get().Clear();
    }
    void TearDown() override
    {
        // The hook refers to local variables of Run and the queue is shared by the process, so
        // neither may survive into the next test.
        host::SetModalDialogWaitHook({});
        host::InputQueue::Get().Clear();
        WireMarkFixture::TearDown();
    }
    fs::path SortFile() const { return SymbolFolder() / host::ToPath(L"ソート順定義.csv"); }
    // Each line is name|state in display order, and state 1 means 表示. The bytes are written as
    // given, so later comparisons cover the line ends too.
    void WriteSortFile(const std::string& text) { WriteBytes(SortFile(), text); }

    // Runs the dialog; each time it waits for input, the next step acts on it (queueing what
    // the user does next). rows gets the rows as the last step saw them.
    int Run(std::vector<Step> steps)
    {
        host::InputQueue::Get().Clear();
        std::size_t next = 0;
        // Captures next and steps by reference, so the hook must be removed before Run returns.
        // Other dialogs that wait meanwhile are ignored, and once the steps are used up the hook
        // does nothing.
        host::SetModalDialogWaitHook([&](host::Dialog& dialog) {
            auto* maintenance = dynamic_cast<cMaintenanceDlg*>(&dialog);
            if (maintenance == nullptr || next >= steps.size())
                return;
            rows = RowsOf(*maintenance);
            steps[next++](*maintenance);
        });
        cMaintenanceDlg dialog;
        const int result = dialog.RunModal();
        host::SetModalDialogWaitHook({});
        return result;
    }
    static std::vector<Row> RowsOf(cMaintenanceDlg& dialog)
    {
        std::vector<Row> seen;
        for (int i = 0; i < dialog.Rows().Count(); ++i)
            seen.push_back({dialog.Rows().ItemText(i, 0), dialog.Rows().ItemText(i, 1),
                            dialog.Rows().ItemText(i, 2)});
        return seen;
    }
    // A click on a button, with the answers to the message boxes it shows.
    static Step Click(int id, std::vector<int> answers = {})
    {
        // The step keeps copies of id and answers, as it runs after Click has returned. The click
        // is queued first, then the answers in the order in which the boxes ask.
        return [id, answers](cMaintenanceDlg&) {
            host::InputQueue::Get().Push(
                host::UiAction{.windowId = ids::kResource, .controlId = id});
            for (int answer : answers)
                host::InputQueue::Get().Push(host::MessageBoxAnswer{answer});
        };
    }
    static Step Select(std::vector<int> selected)
    {
        // Index -1 addresses every row of a list view, so the old selection and focus are cleared
        // before the new rows are set. The step thus does not depend on what was selected earlier.
        return [selected](cMaintenanceDlg& dialog) {
            const unsigned both = host::kListStateSelected | host::kListStateFocused;
            (void)dialog.Rows().SetItemState(-1, 0, both);
            for (int row : selected)
                (void)dialog.Rows().SetItemState(row, both, both);
        };
    }
    static Step Then(Step first, Step second)
    {
        // Both act in the same wait, so the selection is in place before the dialog takes the
        // queued click.
        return [first, second](cMaintenanceDlg& dialog) {
            first(dialog);
            second(dialog);
        };
    }
    static Step Look()
    {
        return [](cMaintenanceDlg&) {};
    }
    std::vector<std::wstring> BoxTexts() const
    {
        std::vector<std::wstring> texts;
        for (const host::MessageBoxRecord& box : host::Transcript::Get().MessageBoxes())
            texts.push_back(box.text);
        return texts;
    }

    // Keeps its former content if the dialog never waits, because Run does not clear it.
    std::vector<Row> rows;
};

// Four names give four previews although five drawings are in the folder: 3.dxf is not listed and
// so not shown.
TEST_F(MaintenanceDialogTest, OpensWithARowPerLineAndAPreviewPerDrawing)
{
    WriteSortFile("J2|1\nJ3|1\nJ3E|0\nJ4|2\n");
    int previews = -1;
    Run({[&](cMaintenanceDlg& dialog) { previews = dialog.Previews().Count(); }});
    EXPECT_EQ(rows, (std::vector<Row>{{L"1", L"J2", L"表示"},
                                      {L"2", L"J3", L"表示"},
                                      {L"3", L"J3E", L"非表示"},
                                      {L"4", L"J4", L"非表示"}}))
        << "a state other than 1 shows 非表示";
    EXPECT_EQ(previews, 4) << "J4 shows through its .kxf twin";
}

TEST_F(MaintenanceDialogTest, ColumnsShareTheListsWidthLeavingRoomForAScrollBarFrom15Lines)
{
    for (int lines : {14, 15}) {
        SCOPED_TRACE(lines);
        std::string file;
        for (int i = 0; i < lines; ++i)
            file += "J" + std::to_string(i) + "|1\n";
        WriteSortFile(file);
        std::vector<int> widths;
        int clientWidth = 0;
        Run({[&](cMaintenanceDlg& dialog) {
            clientWidth = dialog.Rows().Handle().ClientRect().Width();
            for (int column = 0; column < 3; ++column)
                widths.push_back(dialog.Rows().ColumnWidth(column));
        }});
        // Integer division drops remainders, so the columns may fall short of the whole: a width
        // of 303 gives 75, 151 and 75, together 301.
        const int width = lines >= 15 ? clientWidth - 20 : clientWidth;
        EXPECT_EQ(widths, (std::vector<int>{width / 4, width / 2, width / 4}));
        EXPECT_EQ(rows.size(), static_cast<std::size_t>(lines));
    }
}

// With no line to go by, the previews come from the *.dxf files, so J4, present as .kxf, is left
// out.
TEST_F(MaintenanceDialogTest, AnEmptySortFileOpensWithoutRowsAndPreviewsEveryDrawing)
{
    WriteSortFile("");
    int previews = -1;
    Run({[&](cMaintenanceDlg& dialog) { previews = dialog.Previews().Count(); }, Click(host::kIdOk),
         Look()});
    EXPECT_TRUE(rows.empty());
    EXPECT_EQ(previews, 4) << "every *.dxf of the folder: 3, J2, J3, J3E";
    EXPECT_EQ(ReadBytes(SortFile()), "") << "a save writes the empty file again";
}

TEST_F(MaintenanceDialogTest, ButtonsChangeTheRowsAsTheSavedFileShows)
{
    struct Case {
        const char* sentence;
        const char* file;
        std::vector<Step> steps;
        const char* saved;
    };
    // Every case ends with a save and Look. A move exchanges name and state of two neighbouring
    // rows while the order numbers stay in place: J2|1, J3|0 becomes J3|0, J2|1.
    const Case cases[] = {
        {"↓ on the first of two rows exchanges names and states",
         "J2|1\nJ3|0\n",
         {Then(Select({0}), Click(ids::kDown)), Click(host::kIdOk), Look()},
         "J3|0\nJ2|1\n"},
        {"↑ moves the selected row up",
         "J2|1\nJ3|1\nJ3E|0\n",
         {Then(Select({2}), Click(ids::kUp)), Click(host::kIdOk), Look()},
         "J2|1\nJ3E|0\nJ3|1\n"},
        {"↑ with two rows selected does nothing",
         "J2|1\nJ3|1\nJ3E|0\n",
         {Then(Select({1, 2}), Click(ids::kUp)), Click(host::kIdOk), Look()},
         "J2|1\nJ3|1\nJ3E|0\n"},
        {"↑ on the first row does nothing",
         "J2|1\nJ3|0\n",
         {Then(Select({0}), Click(ids::kUp)), Click(host::kIdOk), Look()},
         "J2|1\nJ3|0\n"},
        {"removing row 2 of 1, 2, 3 keeps 1 and 3 in order",
         "J2|1\nJ3|1\nJ3E|0\n",
         {Then(Select({1}), Click(ids::kRemove, {host::kIdYes})), Click(host::kIdOk), Look()},
         "J2|1\nJ3E|0\n"},
        {"No to the removal keeps the rows",
         "J2|1\nJ3|1\n",
         {Then(Select({1}), Click(ids::kRemove, {host::kIdNo})), Click(host::kIdOk), Look()},
         "J2|1\nJ3|1\n"},
        {"removing every row saves an empty file",
         "J2|1\nJ3|1\n",
         {Then(Select({0, 1}), Click(ids::kRemove, {host::kIdYes})), Click(host::kIdOk), Look()},
         ""},
        {"変更 with the empty entry changes nothing",
         "J2|1\nJ3|0\n",
         {Click(ids::kApplyToAll), Click(host::kIdOk), Look()},
         "J2|1\nJ3|0\n"},
        {"変更 for all gives every row the state chosen",
         "J2|1\nJ3|0\n",
         {[](cMaintenanceDlg& dialog) {
              // Entry 2 of the choice is 非表示, saved as 0. The choice is made in one wait and 変更
              // pressed in the next.
              host::InputQueue::Get().Push(host::UiAction{.windowId = ids::kResource,
                                                          .controlId = ids::kAllState,
                                                          .verb = host::UiVerb::Select,
                                                          .value = 2});
              (void)dialog;
          },
          Click(ids::kApplyToAll), Click(host::kIdOk), Look()},
         "J2|0\nJ3|0\n"},
        {"変更 for the selected rows leaves the others",
         "J2|0\nJ3|0\n",
         {[](cMaintenanceDlg&) {
              // Entry 1 is 表示, saved as 1. Just row 2 is selected when the button is pressed, so
              // row 1 keeps its 0.
              host::InputQueue::Get().Push(host::UiAction{.windowId = ids::kResource,
                                                          .controlId = ids::kSelectedState,
                                                          .verb = host::UiVerb::Select,
                                                          .value = 1});
          },
          Then(Select({1}), Click(ids::kApplyToSelected)), Click(host::kIdOk), Look()},
         "J2|0\nJ3|1\n"},
        {"a state other than 1 or 0 is saved as 0",
         "J2|1\nJ4|2\n",
         {Click(host::kIdOk), Look()},
         "J2|1\nJ4|0\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sentence);
        WriteSortFile(c.file);
        Run(c.steps);
        EXPECT_EQ(ReadBytes(SortFile()), c.saved);
    }
}

// The mouse and keys as the user gives them to the running dialog: clicks at the state cell's
// place on the screen, then Enter or Esc typed into the choice.
TEST_F(MaintenanceDialogTest, TheStateCellIsChosenInPlaceAndItsKeysNeverCloseTheDialog)
{
    struct Case {
        const char* sentence;
        int key;
        const wchar_t* state;
    };
    const Case cases[] = {
        {"Enter writes the choice", 0x0D, L"非表示"},
        {"Esc keeps the cell", 0x1B, L"表示"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sentence);
        WriteSortFile("J2|1\nJ3|1\n");
        host::Transcript::Get().Clear();
        // Aims at the state cell of row 2: 5 pixels past the first two columns and 4 below the
        // row's top. The mouse action takes a screen position, so the point is converted from the
        // list's own coordinates.
        const auto clickState = [](cMaintenanceDlg& dialog) {
            CComboListCtrl& list = dialog.Rows();
            const host::RectPx row = *list.ItemRect(1);
            const host::PointPx cell{list.ColumnWidth(0) + list.ColumnWidth(1) + 5, row.top + 4};
            const host::PointPx screen = list.Handle().ToScreen(cell);
            host::InputQueue::Get().Push(
                host::MouseAction{.point = {double(screen.x), double(screen.y), 0}});
        };
        bool opened = false;
        // Starts as true and turns false when the dialog waits once more after the key; had the
        // key closed the dialog, the last step would not run and the value would stand.
        bool closedAfterKey = true;
        Run({clickState, clickState,
             [&](cMaintenanceDlg& dialog) {
                 // Looked up after two clicks on the same cell. The cast gives null when no choice
                 // has opened; opened then stays false and no selection is made.
                 auto* editor = dynamic_cast<CInPlaceList*>(
                     host::Window::FromHandle(dialog.Rows().Handle().Child(373)));
                 opened = editor != nullptr;
                 // Both keys meet the choice on 非表示, entry 1 here, so the cell shows afterwards
                 // whether the key accepted or dropped it.
                 if (editor != nullptr)
                     (void)editor->SetSelection(1);
                 host::InputQueue::Get().Push(host::KeyPress{.virtualKey = c.key});
             },
             [&](cMaintenanceDlg& dialog) {
                 closedAfterKey = false;
                 EXPECT_TRUE(dialog.Rows().Handle().Child(373).IsNull()) << "the choice is gone";
             }});
        EXPECT_TRUE(opened);
        EXPECT_FALSE(closedAfterKey) << "the dialog still waits after the key";
        // These rows were read by the last step, after the key. Nothing was saved, so the file
        // keeps J3|1 even when the cell shows 非表示.
        EXPECT_EQ(rows[1], (Row{L"2", L"J3", c.state}));
        EXPECT_TRUE(BoxTexts().empty()) << "neither 保存 nor 終了 ran";
        EXPECT_EQ(ReadBytes(SortFile()), "J2|1\nJ3|1\n");
    }
}

// The three names each have a drawing, so a position in one list means the same symbol in the
// other.
TEST_F(MaintenanceDialogTest, AClickInEitherListSelectsTheSamePositionsInTheOther)
{
    WriteSortFile("J2|1\nJ3|1\nJ3E|0\n");
    std::vector<int> previewsSelected, rowsSelected;
    const auto selectedIn = [](const CListCtrlEx& list) {
        std::vector<int> selected;
        for (int i = 0; i < list.Count(); ++i)
            if (list.ItemState(i, host::kListStateSelected) != 0)
                selected.push_back(i);
        return selected;
    };
    // Sends button down and up straight to the list, in its client coordinates. Nothing is queued,
    // so the other list can be read in the same step.
    const auto clickRow = [](CListCtrlEx& list, int row) {
        const host::RectPx box = *list.ItemRect(row);
        (void)host::Send(list.Handle(), host::msg::kLeftButtonDown, 0x1,
                         host::MakeLParam(box.left + 20, box.top + 4));
        (void)host::Send(list.Handle(), host::msg::kLeftButtonUp, 0,
                         host::MakeLParam(box.left + 20, box.top + 4));
    };
    Run({[&](cMaintenanceDlg& dialog) {
        clickRow(dialog.Rows(), 1);
        previewsSelected = selectedIn(dialog.Previews());
        // The second click must replace the first: a result of 2 alone shows that position 1 is no
        // longer selected in the rows.
        clickRow(dialog.Previews(), 2);
        rowsSelected = selectedIn(dialog.Rows());
    }});
    EXPECT_EQ(previewsSelected, std::vector<int>{1});
    EXPECT_EQ(rowsSelected, std::vector<int>{2});
}

// Opening selects no row, so the click must end in this message, with no question about removal.
TEST_F(MaintenanceDialogTest, RemovingWithoutASelectionSaysSo)
{
    WriteSortFile("J2|1\n");
    Run({Click(ids::kRemove), Look()});
    EXPECT_EQ(BoxTexts(), std::vector<std::wstring>{L"配線条数記号が選択されていません。"});
}

TEST_F(MaintenanceDialogTest, ClosingAsksOnlyWhenTheRowsDifferFromTheFile)
{
    struct Case {
        const char* sentence;
        const char* file;
        std::vector<Step> steps;
        bool asked;
        const char* after;
    };
    // The comparison goes by what a save would write: J4|2 would become J4|0, which differs from
    // the file, so the question comes without an edit.
    const Case cases[] = {
        {"nothing edited closes at once",
         "J2|1\nJ3|0\n",
         {Click(host::kIdCancel)},
         false,
         "J2|1\nJ3|0\n"},
        {"an unknown state asks even unedited; No keeps the file",
         "J2|1\nJ4|2\n",
         {Click(host::kIdCancel, {host::kIdNo})},
         true,
         "J2|1\nJ4|2\n"},
        {"Yes saves and closes",
         "J2|1\nJ3|1\n",
         {Then(Select({0}), Click(ids::kDown)), Click(host::kIdCancel, {host::kIdYes})},
         true,
         "J3|1\nJ2|1\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sentence);
        WriteSortFile(c.file);
        host::Transcript::Get().Clear();
        // The dialog returns kIdCancel even after Yes has saved; the file content is what tells
        // the answers apart.
        EXPECT_EQ(Run(c.steps), host::kIdCancel);
        const std::vector<std::wstring> boxes = BoxTexts();
        const bool asked = std::find(boxes.begin(), boxes.end(),
                                     L"データが変更されています。保存しますか？") != boxes.end();
        EXPECT_EQ(asked, c.asked);
        EXPECT_EQ(ReadBytes(SortFile()), c.after);
    }
}

TEST_F(MaintenanceDialogTest, AFailedSaveKeepsTheRowsAndClosingAsksAgain)
{
    WriteSortFile("J2|1\nJ3|1\n");
    std::vector<Row> afterFailure;
    // The four steps are four waits: move J2 down, press save with the file blocked, read the rows
    // and close with Cancel as the answer, then let Run read the rows again.
    Run({Then(Select({0}), Click(ids::kDown)),
         [&](cMaintenanceDlg&) {
             // The sort-order file's place is taken by a folder: the save cannot write it.
             fs::remove(SortFile());
             // The name has to be free before a folder can take it, and opening a folder for
             // writing as a file fails.
             fs::create_directory(SortFile());
             host::InputQueue::Get().Push(
                 host::UiAction{.windowId = ids::kResource, .controlId = host::kIdOk});
         },
         [&](cMaintenanceDlg& dialog) {
             afterFailure = RowsOf(dialog);
             host::InputQueue::Get().Push(
                 host::UiAction{.windowId = ids::kResource, .controlId = host::kIdCancel});
             host::InputQueue::Get().Push(host::MessageBoxAnswer{host::kIdCancel});
         },
         Look()});
    EXPECT_EQ(afterFailure, (std::vector<Row>{{L"1", L"J3", L"表示"}, {L"2", L"J2", L"表示"}}));
    const std::vector<std::wstring> boxes = BoxTexts();
    // Boxes 0 and 1 are read below, so a wrong count has to stop the test here.
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_NE(boxes[0].find(L"のオープンに失敗しました。"), std::wstring::npos);
    EXPECT_EQ(boxes[1], L"データが変更されています。保存しますか？");
    EXPECT_EQ(rows, afterFailure) << "Cancel to the question keeps the dialog and its rows";
}

TEST_F(MaintenanceDialogTest, AMissingSortFileClosesTheDialogAfterTheMessage)
{
    // No sort file was written and no step is given: the dialog must end by itself after its one
    // message.
    EXPECT_EQ(Run({}), host::kIdCancel);
    const std::vector<std::wstring> boxes = BoxTexts();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_NE(boxes[0].find(L"のオープンに失敗しました。"), std::wstring::npos);
}

TEST_F(MaintenanceDialogTest, PictureOfTheDialogAsItOpens)
{
    WriteSortFile("J2|1\nJ3|1\nJ3E|0\nJ4|1\n");
    const fs::path picture = Folder() / "maintenance.png";
    // The window exists just while the dialog runs, so the picture is taken inside a step. A
    // failed ASSERT leaves the lambda and not the test; the check after reading the file then
    // stops the test if there is no picture.
    Run({[&](cMaintenanceDlg& dialog) {
        ASSERT_EQ(host::RenderWindowToPng(dialog.Handle(), host::PathToText(picture)),
                  host::Status::Ok);
    }});
    auto actual = host::ReadImageFile(host::PathToText(picture));
    ASSERT_TRUE(actual);
    // The reference picture lies with the test data, so an intended change to the dialog's look
    // needs a new one there.
    const host::PngCompareResult compared =
        host::ComparePng(*actual, host::PathToText(fs::path(KX_TEST_DATA_DIR) / "maintenance.png"),
                         8, 200, host::PathToText(Folder()));
    EXPECT_TRUE(compared.matches) << host::ToUtf8(compared.message);
}

}  // namespace
