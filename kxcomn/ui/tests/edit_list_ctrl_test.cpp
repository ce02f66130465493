// The editable list: column widths, the selected rows, shortened texts, in-place editing of a
// cell with Return, Escape and Tab, and the enable state that allows Delete and dragging.
#include "kxcomn/ui/grid/in_place_edit.h"
#include "kxcomn/ui/edit_list_ctrl.h"

#include "kxcomn/ui/in_place_editors.h"

#include "host/base/process_state.h"
#include "host/base/text.h"
#include "host/ui/font_metrics.h"
#include "host/ui/font_object.h"
#include "host/ui/framework.h"
#include "host/ui/messages.h"
#include "host/ui/pump.h"
#include "host/ui/windows.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

// Runs the editable list inside a pop-up owner, with four rows and two columns made anew for each
// test. Keys and mouse releases are sent straight to the list or its editor, and the tests then
// read the cells, the selection and what the owner recorded. An edit's end is checked after
// PumpUntilIdle, when the editor window is gone. The enable state decides which of Delete and
// dragging the list obeys.
constexpr int kListId = 267;
// Return, Escape and Tab have the same value as a character and as a key, so they can be sent as
// typed characters. Delete cannot: as a character 0x2E is a full stop, so it goes out as a
// key-down message.
constexpr int kKeyReturn = 0x0D, kKeyEscape = 0x1B, kKeyTab = 0x09, kKeyDelete = 0x2E;

// The list's parent: records the notifications and messages the list and its editors send.
class ListOwner : public host::Window {
public:
    std::vector<int> codes;
    int editsEnded = 0;
    host::LResult OnMessage(host::Message& m) override
    {
        // Notifications are kept by code in the order they arrive, so a test can compare the whole
        // list and notice an extra one.
        if (m.id == host::msg::kNotify)
            codes.push_back(host::PointerFromParam<host::NotifyHeader>(m.lParam)->code);
        if (m.id == kEditListEditEndedMessage)
            ++editsEnded;
        // Recording must not swallow the message: the drag test sends its notification to this
        // window and expects the list to react.
        return Default(m);
    }
};

class EditListTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Done here as well as in TearDown, so a test doesn't depend on what ran before it.
        host::ResetProcessState();
        host::WindowSpec spec;
        spec.style = host::style::kPopup | host::style::kVisible | host::style::kCaption;
        spec.text = L"可変部品型番編集";
        spec.rect = {0, 0, 340, 200};
        ASSERT_TRUE(owner.Create(spec));
        host::WindowSpec listSpec;
        listSpec.className = L"ListView";
        listSpec.style = host::style::kChild | host::style::kVisible | host::style::kListViewReport |
                         host::style::kListViewShowSelAlways;
        listSpec.rect = {8, 8, 320, 160};
        listSpec.parent = owner.Handle();
        listSpec.id = kListId;
        ASSERT_TRUE(list.Create(listSpec));
        list.InsertColumn(0, L"型番", host::kListColumnLeft, 120);
        // Right-aligned, which the in-place editor has to take over, and 60 wide, more than its
        // texts need.
        list.InsertColumn(1, L"W", host::kListColumnRight, 60);
        // Row n reads KX-n and 100 * (n + 1), so cell (1, 1) starts as 200.
        for (int row = 0; row < 4; ++row) {
            list.AddItem(row, 0, L"KX-" + std::to_wstring(row));
            list.AddItem(row, 1, std::to_wstring(100 * (row + 1)));
        }
    }
    void TearDown() override { host::ResetProcessState(); }
    // Measures in the list's own font; the expected column widths hold for no other.
    int Width(const std::wstring& text) const
    {
        return host::MeasureTextWidth(host::Font{kxcomn::FontOfWindow(list.Handle())}, text);
    }
    // Looks the editor up by its id on each call, so it gives a null handle once the editor is
    // gone.
    host::WindowHandle Editor() const { return list.Handle().Child(kInPlaceEditorId); }

    // The owner is declared first, so the list is destroyed before its parent object.
    ListOwner owner;
    CEditListCtrl list;
};

TEST_F(EditListTest, ColumnWidthsFollowTheirTextsAndNeverNarrow)
{
    // A width of -1 asks for one that fits the caption: its text width plus 20.
    EXPECT_EQ(list.InsertColumn(2, L"呼び径", host::kListColumnLeft, -1), 2);
    EXPECT_EQ(list.ColumnWidth(2), Width(L"呼び径") + 20);
    EXPECT_EQ(list.GetColumnCount(), 3);
    list.SetItemText(2, 0, L"とても長い型番の名前が入っている");
    // Widens a column to its longest text plus 20, so one long cell in row 2 sets the width of
    // column 0.
    list.SetWidths();
    EXPECT_EQ(list.ColumnWidth(0), Width(L"とても長い型番の名前が入っている") + 20);
    EXPECT_EQ(list.ColumnWidth(1), 60) << "already wider than its texts";
}

TEST_F(EditListTest, TheSelectedRowsComeLastFirst)
{
    // The leftover 7 shows that the call empties the vector even when it finds no row.
    std::vector<int> rows{7};
    EXPECT_EQ(list.GetSelected(rows), 0);
    EXPECT_TRUE(rows.empty());
    list.SetItemState(1, host::kListStateSelected, host::kListStateSelected);
    list.SetItemState(3, host::kListStateSelected, host::kListStateSelected);
    EXPECT_EQ(list.GetSelected(rows), 2);
    // Highest first lets a caller delete the rows in turn without shifting those still to come.
    EXPECT_EQ(rows, (std::vector<int>{3, 1}));
}

TEST_F(EditListTest, ATextThatDoesNotFitKeepsItsLongestFittingBeginning)
{
    const host::Font font{kxcomn::FontOfWindow(list.Handle())};
    const std::wstring text = L"給気ダクト系統";
    struct Case {
        const char* name;
        int width;
        std::wstring shown;
    };
    // A text exactly as wide as the space still fits. The shortened form is measured with its
    // dots, and the first character stays even when the width is 1 and nothing really fits.
    const Case cases[] = {
        {"fits", Width(text), text},
        {"three characters fit", Width(L"給気ダ...") , L"給気ダ..."},
        {"one character at least", 1, L"給..."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(list.MakeShortString(font, text, c.width), c.shown);
    }
}

TEST_F(EditListTest, AnInPlaceEditStoresReturnKeepsTheOldTextOnEscapeAndTabEndsThenMoves)
{
    struct Case {
        const char* name;
        int lastKey;
        const wchar_t* cell;
        bool tab;
    };
    const Case cases[] = {
        {"return stores the typed text", kKeyReturn, L"250", false},
        {"escape keeps the old text", kKeyEscape, L"200", false},
        {"tab stores it, then sends 2025", kKeyTab, L"250", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Restores the cell, since the case before may have stored 250.
        list.SetItemText(1, 1, L"200");
        owner.codes.clear();
        owner.editsEnded = 0;
        CInPlaceEdit* editor = list.EditSubLabel(1, 1);
        ASSERT_NE(editor, nullptr);
        ASSERT_EQ(Editor(), editor->Handle());
        EXPECT_EQ(host::FocusedWindow(), editor->Handle());
        EXPECT_TRUE(editor->Handle().Style() & host::style::kEditRight) << "aligned as its column";
        EXPECT_EQ(editor->Handle().Text(), L"200");
        // Nothing is selected by the test, yet the typed digits replace 200 and do not join it, so
        // the editor must open with its text selected.
        for (const wchar_t typed : std::wstring(L"250"))
            host::Send(editor->Handle(), host::msg::kChar, typed);
        host::Send(editor->Handle(), host::msg::kChar, static_cast<host::WParam>(c.lastKey));
        host::PumpUntilIdle();
        EXPECT_TRUE(Editor().IsNull()) << "the editor is gone";
        EXPECT_EQ(list.ItemText(1, 1), c.cell);
        // The end of the edit is announced for Escape too, although nothing is stored.
        EXPECT_EQ(owner.editsEnded, 1);
        const std::vector<int> tabOnly{2025};
        EXPECT_EQ(owner.codes, c.tab ? tabOnly : std::vector<int>{})
            << "the end of the edit is the list's, the Tab the parent's, after it";
    }
}

TEST_F(EditListTest, EditSubLabelRefusesMissingAndNarrowColumns)
{
    // The list has columns 0 and 1 and rows 0 to 3, so both calls miss; neither may leave an
    // editor behind.
    EXPECT_EQ(list.EditSubLabel(1, 5), nullptr);
    EXPECT_EQ(list.EditSubLabel(9, 0), nullptr);
    list.SetColumnWidth(1, 4);
    EXPECT_EQ(list.EditSubLabel(1, 1), nullptr);
    EXPECT_TRUE(Editor().IsNull());
}

TEST_F(EditListTest, TheEnableStateAllowsDeleteAndDragging)
{
    // This selection has to last through the whole test: the drag reports it and the last Delete
    // removes it.
    list.SetItemState(0, host::kListStateSelected, host::kListStateSelected);
    list.SetItemState(2, host::kListStateSelected, host::kListStateSelected);
    (void)list.Handle().TakeFocus();
    host::ListViewDragNotify drag;
    drag.header = {list.Handle(), static_cast<std::uintptr_t>(kListId), host::notify::kListBeginDrag};
    drag.item = 0;
    drag.point = {20, 30};
    // A list sends this notification to its parent, so it goes to the owner, which hands it on.
    const auto beginDrag = [&] {
        host::Send(owner.Handle(), host::msg::kNotify, kListId, host::LParamFromPointer(&drag));
    };

    // With no flag set both the key and the drag are ignored, and the selected rows stay.
    list.SetEnableState(0);
    host::Send(list.Handle(), host::msg::kKeyDown, kKeyDelete);
    EXPECT_EQ(list.Count(), 4);
    beginDrag();
    EXPECT_FALSE(list.IsDragging());

    list.SetEnableState(kEditListDragRows);
    beginDrag();
    EXPECT_TRUE(list.IsDragging());
    // All selected rows are dragged, in rising order, the reverse of GetSelected.
    EXPECT_EQ(list.GetDraggedRows(), (std::vector<unsigned>{0, 2}));
    host::Send(list.Handle(), host::msg::kLeftButtonUp, 0, host::MakeLParam(20, 60));
    EXPECT_FALSE(list.IsDragging());
    EXPECT_EQ(list.Count(), 4) << "a drag moves no row";

    // Replaces the drag flag and doesn't add to it.
    list.SetEnableState(kEditListDeleteRows);
    host::Send(list.Handle(), host::msg::kKeyDown, kKeyDelete);
    EXPECT_EQ(list.Count(), 2);
    // The texts show that the right rows went. Removing index 0 and then index 2 would have taken
    // KX-3 in place of KX-2.
    EXPECT_EQ(list.ItemText(0, 0), L"KX-1");
    EXPECT_EQ(list.ItemText(1, 0), L"KX-3");
}

TEST_F(EditListTest, AnEditEndedByTheListsDestructionReportsNothing)
{
    CInPlaceEdit* editor = list.EditSubLabel(0, 0);
    ASSERT_NE(editor, nullptr);
    // Leaves a changed text in the open editor, so there is something that could be reported when
    // the list goes.
    host::Send(editor->Handle(), host::msg::kChar, L'x');
    list.Handle().Destroy();
    host::PumpUntilIdle();
    EXPECT_EQ(owner.editsEnded, 0);
    EXPECT_TRUE(owner.codes.empty());
}

}  // namespace
