// The maintenance list's in-place state choice: the first click selects, a second on the state
// cell opens the choice, other columns and narrow ones never do; the choice, Esc and Enter as the
// cell and the dialog see them; an editor opened with an index past its choices selects none.
#include "AddIn/WireMark/symbols/combo_list_ctrl.h"

#include "AddIn/WireMark/symbols/in_place_list.h"
#include "AddIn/WireMark/tests/wire_mark_fixture.h"

#include "host/ui/dialog.h"
#include "host/ui/list_view.h"
#include "host/ui/message.h"
#include "host/ui/messages.h"
#include "host/ui/pump.h"

#include <vector>

namespace {

constexpr int kListId = 373;
constexpr int kEnterKey = 0x0D;
constexpr int kEscapeKey = 0x1B;

// The list lives in a modeless dialog and gets its mouse messages directly, so a test can look at
// the open editor between two steps, which a modal run would not allow.
class ComboListCtrlTest : public wiremark_test::WireMarkFixture {
protected:
    void SetUp() override
    {
        WireMarkFixture::SetUp();
        using namespace host::style;
        dialog = std::make_unique<host::Dialog>(
            host::DialogTemplate{.id = 230,
                                 .caption = L"list",
                                 .style = kPopup | kCaption,
                                 .rectDlu = {0, 0, 200, 120},
                                 .items = {{kListId,
                                            L"ListView",
                                            L"",
                                            {5, 5, 195, 115},
                                            kListViewReport | kListViewEditLabels}}});
        // The dialog has to be created first: only then is there a list window for the control
        // object to bind to.
        ASSERT_TRUE(dialog->CreateModeless());
        ASSERT_TRUE(list.Bind(dialog->Item(kListId)));
        (void)list.InsertColumn(0, L"表示順", host::kListColumnCenter, 60);
        (void)list.InsertColumn(1, L"名称", host::kListColumnLeft, 120);
        (void)list.InsertColumn(2, L"状態", host::kListColumnCenter, 80);
        for (int row = 0; row < 3; ++row) {
            (void)list.AddItem(row, 0, std::to_wstring(row + 1));
            (void)list.AddItem(row, 1, L"記号" + std::to_wstring(row + 1));
            (void)list.AddItem(row, 2, L"表示");
        }
    }
    void TearDown() override
    {
        (void)list.Unbind();
        // The list was unbound above, before its window goes with the dialog; pumping then works
        // off the messages still waiting, before the base fixture is torn down.
        dialog.reset();
        host::PumpUntilIdle();
        WireMarkFixture::TearDown();
    }
    // A left click in the middle of the cell, as the mouse gives it.
    void Click(int row, int column)
    {
        // The widths of the columns to the left plus half of the cell's own give x: for column 2
        // at 80 pixels that is 60 + 120 + 40 = 220.
        int x = 0;
        for (int before = 0; before < column; ++before)
            x += list.ColumnWidth(before);
        x += list.ColumnWidth(column) / 2;
        const int y = list.ItemRect(row)->top + 4;
        (void)host::Send(list.Handle(), host::msg::kLeftButtonDown, 0x1, host::MakeLParam(x, y));
        (void)host::Send(list.Handle(), host::msg::kLeftButtonUp, 0, host::MakeLParam(x, y));
    }
    CInPlaceList* Editor() const
    {
        // The editor is a child of the list and carries the list's own control id; without such a
        // child the result is null, which the tests read as "not open".
        return dynamic_cast<CInPlaceList*>(host::Window::FromHandle(list.Handle().Child(kListId)));
    }

    std::unique_ptr<host::Dialog> dialog;
    CComboListCtrl list;
};

TEST_F(ComboListCtrlTest, OnlyASecondClickOnTheStateCellOfTheFocusedRowOpensTheChoice)
{
    struct Case {
        const char* sentence;
        std::vector<std::pair<int, int>> clicks;  // (row, column)
        int stateWidthPx;
        bool opens;
    };
    // The clicks of a case run in order, and the last one names the row that is checked. The two
    // width cases fix the limit: 9 pixels stays closed, 10 opens.
    const Case cases[] = {
        {"a first click selects only", {{1, 2}}, 80, false},
        {"a second click on the state cell opens", {{1, 2}, {1, 2}}, 80, true},
        {"the name column opens nothing", {{1, 1}, {1, 1}}, 80, false},
        {"the order column opens nothing", {{1, 0}, {1, 0}}, 80, false},
        {"a click on another row moves the focus first", {{0, 2}, {1, 2}}, 80, false},
        {"a state column of 9 pixels never opens", {{1, 2}, {1, 2}}, 9, false},
        {"a state column of 10 pixels opens", {{1, 2}, {1, 2}}, 10, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sentence);
        (void)list.SetItemState(-1, 0, host::kListStateSelected | host::kListStateFocused);
        (void)list.SetColumnWidth(2, c.stateWidthPx);
        // Selection and focus were taken from all rows above; otherwise the focus left by the
        // previous case would turn a first click into a second one.
        for (const auto& [row, column] : c.clicks)
            Click(row, column);
        const int row = c.clicks.back().first;
        EXPECT_NE(list.ItemState(row, host::kListStateSelected), 0u);
        EXPECT_EQ(Editor() != nullptr, c.opens);
        if (Editor() != nullptr) {
            EXPECT_EQ(Editor()->Count(), 2);
            EXPECT_EQ(Editor()->ItemText(1), L"非表示");
            EXPECT_EQ(Editor()->Selection(), 0) << "the cell's text is selected";
            (void)list.Handle().TakeFocus();
            // The list has taken the focus back; the pump lets the editor finish closing before
            // the check that it is gone.
            host::PumpUntilIdle();
        }
        EXPECT_EQ(Editor(), nullptr) << "the editor is gone once it lost the focus";
    }
}

TEST_F(ComboListCtrlTest, TheChoiceIsWrittenAndEscapeKeepsTheCellWithoutClosingTheDialog)
{
    struct Case {
        const char* sentence;
        int key;  // 0: the focus moves away
        const wchar_t* written;
    };
    // The second choice is selected in all three cases, so the written text depends only on how
    // the editor is left.
    const Case cases[] = {
        {"a click elsewhere writes the choice", 0, L"非表示"},
        {"Enter writes the choice", kEnterKey, L"非表示"},
        {"Esc keeps the cell", kEscapeKey, L"表示"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sentence);
        (void)list.SetItemText(2, 2, L"表示");
        (void)list.SetItemState(-1, 0, host::kListStateSelected | host::kListStateFocused);
        // The first click gives the row the focus, the second opens the editor; the reset above
        // makes this hold for each case.
        Click(2, 2);
        Click(2, 2);
        ASSERT_NE(Editor(), nullptr);
        (void)Editor()->SetSelection(1);
        // The keys are posted, not sent, so they pass through the message pump, where the dialog
        // could take Enter or Esc for itself and close.
        if (c.key == 0)
            (void)list.Handle().TakeFocus();
        else
            (void)host::Post(Editor()->Handle(), host::msg::kKeyDown,
                             static_cast<host::WParam>(c.key), 0);
        host::PumpUntilIdle();
        EXPECT_EQ(Editor(), nullptr);
        EXPECT_EQ(list.ItemText(2, 2), c.written);
        EXPECT_TRUE(dialog->Handle().Exists()) << "Enter and Esc never reach the dialog";
    }
}

TEST_F(ComboListCtrlTest, AnInitialIndexPastTheChoicesSelectsNone)
{
    // Open is called directly so that the start index can be set freely: two choices have the
    // indexes 0 and 1, so the final 2 is one too far and leaves nothing selected.
    CInPlaceList* editor = CInPlaceList::Open(list.Handle(), {10, 10, 90, 100},
                                              host::style::kVisible | host::style::kComboDropList,
                                              kListId, 0, 2, {L"表示", L"非表示"}, 2);
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->Count(), 2);
    EXPECT_EQ(editor->Selection(), -1);
    (void)host::Post(editor->Handle(), host::msg::kKeyDown, kEscapeKey, 0);
    host::PumpUntilIdle();
    EXPECT_EQ(Editor(), nullptr);
    EXPECT_EQ(list.ItemText(0, 2), L"表示");
}

TEST_F(ComboListCtrlTest, AnEditorWithoutAListToLiveInIsNotMade)
{
    // Without a parent window Open returns null, so a caller has to test the result before using
    // it.
    EXPECT_EQ(CInPlaceList::Open({}, {0, 0, 50, 50}, host::style::kComboDropList, kListId, 0, 2,
                                 {L"表示"}, 0),
              nullptr);
}

TEST_F(ComboListCtrlTest, HitCellIncludesBothEndsOfAColumnAndMissesBelowTheRows)
{
    // The columns are 60, 120 and 80 wide, with edges at 60, 180 and 260. At x 60 columns 0 and 1
    // meet and the left one wins; 61 is the first pixel of column 1 alone.
    const int top = list.ItemRect(0)->top + 2;
    EXPECT_EQ(list.HitCell({60, top}).column, 0) << "the shared edge belongs to the left column";
    EXPECT_EQ(list.HitCell({61, top}).column, 1);
    EXPECT_EQ(list.HitCell({200, top}).column, 2);
    EXPECT_EQ(list.HitCell({200, top}).row, 0);
    // Below the last row the row is -1, even though x 10 lies within column 0.
    EXPECT_EQ(list.HitCell({10, list.ItemRect(2)->bottom + 5}).row, -1);
}

}  // namespace
