// The grid's in-place editing: typing opens the editor, Return and Escape, read-only cells, pick
// lists dropped under the cell, the ellipsis button, and the free-standing cell editors.
#include "kxcomn/ui/grid/in_place_edit.h"
#include "kxcomn/ui/grid/grid_edit.h"
#include "kxcomn/ui/grid/tests/grid_test_owner.h"

#include "host/base/process_state.h"
#include "host/ui/list_box.h"
#include "host/ui/pump.h"

namespace kxcomn::testing {
namespace {

// Return and Escape have the same number as key and as character, so these serve both EditorKey,
// which sends key presses, and the free-standing box, which gets characters.
constexpr int kKeyReturn = 0x0D, kKeyEscape = 0x1B;

// A fixed number column and three editable ones: 1 plain, 2 a pick list, 3 an ellipsis.
class VirtualGridEdit : public GridTest {
protected:
    void SetUp() override
    {
        // Comes before the base set-up, so that the windows are made in the fresh state and not
        // wiped by the reset.
        host::ResetProcessState();
        GridTest::SetUp();
        // The columns add up to 40 + 100 + 60 + 100 = 300 pixels, so all of them fit into the
        // width of 400 and no cell used here needs scrolling sideways.
        MakeGrid(400, 200);
        grid.AddColumn(L"番号", 40, 0);
        grid.AddColumn(L"名称", 100, 0);
        grid.AddColumn(L"材質", 60, 0);
        grid.AddColumn(L"参照", 100, 0);
        grid.SetFixedColumnCount(1);
        grid.SetRowCount(5);
        grid.SetAllowEdit(true);
        owner.cells[{1, 0}] = {L"給気"};
        // The closing true makes the cell read-only. Column 1 stays editable elsewhere, which lets
        // one test compare both kinds.
        owner.cells[{1, 2}] = {L"固定", -1, std::nullopt, -1, 0, true};
        // Edit styles and pick lists are keyed by column, unlike the texts, which are keyed by
        // cell.
        owner.editStyles[2] = kGridEditPickList;
        owner.editStyles[3] = kGridEditEllipsis;
        (void)grid.Handle().TakeFocus();
    }
    // Goes to the grid even when an editor is open; the grid has to hand the character on. The
    // pump lets posted messages take effect before the test looks at the result.
    void Type(wchar_t c)
    {
        host::Send(grid.Handle(), host::msg::kChar, static_cast<host::WParam>(c));
        host::PumpUntilIdle();
    }
    void EditorKey(int key)
    {
        // A failed assertion leaves only this helper; the calling test runs on.
        ASSERT_NE(grid.GetEditor(), nullptr);
        host::Send(grid.GetEditor()->Handle(), host::msg::kKeyDown, static_cast<host::WParam>(key));
        host::PumpUntilIdle();
    }
    // Reads through the editor without a check, so call it only once an editor is known to exist.
    std::wstring EditorText() const { return grid.GetEditor()->Handle().Text(); }
};

TEST_F(VirtualGridEdit, ATypedCharacterOpensTheEditorHoldingItAndReturnMovesDownKeepingIt)
{
    grid.SetFocusCell({1, 0}, true, false);
    Type(L'排');
    ASSERT_TRUE(grid.IsEditing());
    EXPECT_EQ(grid.GetEditCell(), (GridCell{1, 0}));
    EXPECT_TRUE(grid.GetEditor()->Handle().IsVisible());
    EXPECT_EQ(EditorText(), L"排") << "the character replaced the selected old text";
    EXPECT_EQ(host::FocusedWindow(), grid.GetEditor()->Handle());
    // Return stores the text through the owner and moves the focus from row 0 to row 1 of the same
    // column.
    EditorKey(kKeyReturn);
    EXPECT_EQ((owner.cells[{1, 0}].text), L"排");
    EXPECT_EQ(grid.GetFocusCell(), (GridCell{1, 1}));
    EXPECT_FALSE(grid.IsEditing()) << "the editor stays behind without always edit";
}

TEST_F(VirtualGridEdit, EscapeClosesTheEditorWithTheOldTextOrWithAlwaysEditReloadsTheCell)
{
    grid.SetFocusCell({1, 0}, true, false);
    Type(L'x');
    EditorKey(kKeyEscape);
    EXPECT_FALSE(grid.IsEditing());
    EXPECT_EQ((owner.cells[{1, 0}].text), L"給気");
    // An unchanged text alone would not rule out that the old text was written back; the empty
    // record of writes does.
    EXPECT_TRUE(owner.setTexts.empty());
    EXPECT_EQ(host::FocusedWindow(), grid.Handle());

    // Switching always edit on opens the editor at the focus cell by itself, as the next check
    // shows with no key typed in between.
    grid.SetAlwaysEdit(true);
    ASSERT_TRUE(grid.IsEditing());
    Type(L'y');
    ASSERT_EQ(EditorText(), L"y");
    EditorKey(kKeyEscape);
    EXPECT_TRUE(grid.IsEditing()) << "always edit keeps the editor open";
    EXPECT_EQ(EditorText(), L"給気") << "with the cell's text again";
    EXPECT_TRUE(owner.setTexts.empty()) << "nothing was written";
}

TEST_F(VirtualGridEdit, AnArrowMovesTheFocusOnlyAfterTyping)
{
    grid.SetFocusCell({1, 0}, true, false);
    // Opens the editor without a character, so nothing counts as typed yet and the first arrow
    // belongs to the caret.
    grid.ShowEdit(true);
    ASSERT_TRUE(grid.IsEditing());
    EditorKey(0x28);  // down, not typed: the caret's, the focus stays
    EXPECT_EQ(grid.GetFocusCell(), (GridCell{1, 0}));
    Type(L'z');
    // The same key as before now ends the edit: "z" is stored in row 0 and the focus goes down to
    // row 1.
    EditorKey(0x28);
    EXPECT_EQ(grid.GetFocusCell(), (GridCell{1, 1}));
    EXPECT_EQ((owner.cells[{1, 0}].text), L"z");
}

TEST_F(VirtualGridEdit, NoEditorShowsOnAReadOnlyCellOrAGridWithoutScrollingColumns)
{
    grid.SetFocusCell({1, 2}, true, false);
    Type(L'x');
    EXPECT_FALSE(grid.IsEditing());
    EXPECT_EQ((owner.cells[{1, 2}].text), L"固定");

    // This grid has rows but no column, so there is no cell to edit. The null editor shows that
    // none was even created, which is more than being closed.
    CVirtualGridCtrl bare;
    ASSERT_TRUE(bare.Create({0, 250, 200, 300}, &owner, 8, host::style::kVisible));
    bare.SetRowCount(3);
    bare.SetAllowEdit(true);
    (void)bare.Handle().TakeFocus();
    host::Send(bare.Handle(), host::msg::kChar, L'x');
    host::PumpUntilIdle();
    EXPECT_FALSE(bare.IsEditing());
    EXPECT_EQ(bare.GetEditor(), nullptr);
}

TEST_F(VirtualGridEdit, APickListDropsUnderTheCellAsTallAsItsEntries)
{
    host::StringList twenty;
    for (int i = 0; i < 20; ++i)
        twenty.push_back(L"SUS" + std::to_wstring(i));
    // The expected height is the item height times rows, plus extra. With items 12 pixels high,
    // three entries would give 12 * 3 + 6 = 42, and twenty would be cut to 12 * 14 = 168.
    struct Case {
        const char* name;
        host::StringList items;
        int rows;   // rows of the list's height
        int extra;  // pixels beyond them
        bool hundredWide;
    };
    const Case cases[] = {
        {"twenty entries show the most rows", twenty, 14, 0, false},
        {"three entries show three rows", {L"SGP", L"STPG", L"SUS"}, 3, 6, false},
        {"no entries still drop one row", {}, 1, 6, true},
    };
    grid.SetFocusCell({2, 1}, true, false);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Replaced before the drop, because each drop has to fetch the entries anew; the count
        // checked below would otherwise be that of the case before.
        owner.pickLists[2] = c.items;
        grid.DropDownEdit();
        CGridEdit* editor = grid.GetEditor();
        ASSERT_NE(editor, nullptr);
        ASSERT_TRUE(editor->IsListVisible());
        CGridListBox* list = editor->GetListBox();
        const int rowHeight = static_cast<int>(host::Send(list->Handle(), host::msg::kListBoxGetItemHeight));
        const host::RectPx placed = list->Handle().ScreenRect();
        EXPECT_EQ(placed.Height(), rowHeight * c.rows + c.extra);
        const host::RectPx cell = host::MapRect(grid.Handle(), {}, grid.GetCellRect({2, 1}));
        // The list is lined up with the cell's right edge, so a list wider than the cell grows to
        // the left: at 100 pixels it reaches past the 60 pixel column.
        EXPECT_EQ(placed.right, cell.right - 1);
        EXPECT_EQ(placed.top, cell.bottom - 1);
        if (c.hundredWide)
            EXPECT_EQ(placed.Width(), 100);
        EXPECT_EQ(list->Count(), static_cast<int>(c.items.size()));
        // Closes the list so that the next case drops it afresh; the grid's editor is fetched
        // again there.
        editor->CloseUp(false);
        EXPECT_FALSE(list->Handle().IsVisible());
    }
}

TEST_F(VirtualGridEdit, ReleasingTheMouseInsideThePickListChoosesTheEntryOutsideLeavesTheText)
{
    owner.pickLists[2] = {L"SGP", L"STPG", L"SUS"};
    owner.cells[{2, 1}] = {L"SGP"};
    grid.SetFocusCell({2, 1}, true, false);
    grid.DropDownEdit();
    CGridListBox* list = grid.GetEditor()->GetListBox();
    ASSERT_EQ(list->Selection(), 0) << "the entry equal to the text";
    // Moves the highlight only. The text must not follow until the mouse is released inside the
    // list.
    list->SetSelection(2);
    host::Send(list->Handle(), host::msg::kLeftButtonUp, 0, host::MakeLParam(-5, -5));
    EXPECT_EQ(EditorText(), L"SGP") << "released outside";
    EXPECT_EQ((owner.cells[{2, 1}].text), L"SGP");

    // Dropped and highlighted anew, so that the second try differs from the first only in the
    // point of release. The list pointer is still the one from the first drop.
    grid.GetEditor()->DropDown();
    list->SetSelection(2);
    host::Send(list->Handle(), host::msg::kLeftButtonUp, 0, host::MakeLParam(5, 5));
    EXPECT_EQ(EditorText(), L"SUS");
    // The chosen entry reaches the cell at once, with neither Return nor a pump in between.
    EXPECT_EQ((owner.cells[{2, 1}].text), L"SUS");
}

TEST_F(VirtualGridEdit, TheEllipsisButtonNotifiesOncePerClickOnRelease)
{
    grid.SetFocusCell({3, 1}, true, false);
    grid.ShowEdit(true);
    ASSERT_TRUE(grid.IsEditing());
    CGridButton& button = grid.GetEditor()->GetButton();
    ASSERT_TRUE(button.Handle().IsVisible());
    EXPECT_EQ(button.Handle().ClientRect().Width(), grid.GetEditor()->GetButtonWidth());
    host::Send(button.Handle(), host::msg::kLeftButtonDown, 0, host::MakeLParam(3, 3));
    EXPECT_EQ(owner.Count(GVN_EDITBUTTON), 0) << "nothing on the press";
    EXPECT_TRUE(button.IsPressed());
    host::Send(button.Handle(), host::msg::kLeftButtonUp, 0, host::MakeLParam(3, 3));
    EXPECT_EQ(owner.Count(GVN_EDITBUTTON), 1);
    host::Send(button.Handle(), host::msg::kLeftButtonUp, 0, host::MakeLParam(3, 3));
    EXPECT_EQ(owner.Count(GVN_EDITBUTTON), 1) << "a release without a press is no click";
}

TEST_F(VirtualGridEdit, AFreeStandingEditBoxReportsItsTextAndTabOrNothingAfterEscape)
{
    struct Case {
        const char* name;
        int lastKey;
        const wchar_t* kept;
        int tabMoves;
    };
    const Case cases[] = {
        {"return stores the text", kKeyReturn, L"ab", 0},
        {"escape keeps the old text", kKeyEscape, L"給気", 0},
        {"tab stores the text, then moves", 0x09, L"ab", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Put back for each case, since the first one leaves "ab" in the cell. The codes are
        // cleared too, so GVN_TABMOVE is counted per case.
        owner.cells[{1, 0}] = {L"給気"};
        owner.codes.clear();
        // The row comes before the column here, the reverse of GridCell: row 0, column 1 is the
        // cell {1, 0}. The last argument limits the length.
        CInPlaceEdit* box = grid.ShowEditBox(0, 1, 2);
        ASSERT_NE(box, nullptr);
        // Kept apart from box, so that Exists can be asked after the editor has closed without
        // touching box again.
        const host::WindowHandle window = box->Handle();
        EXPECT_EQ(window.Id(), kInPlaceEditorId);
        EXPECT_EQ(host::FocusedWindow(), window);
        EXPECT_EQ(window.Text(), L"給気");
        // The first character replaces the old text, "b" fills the limit of two and "c" is
        // refused.
        for (const wchar_t typed : std::wstring(L"abc"))
            host::Send(window, host::msg::kChar, typed);
        EXPECT_EQ(window.Text(), L"ab") << "the limit of two";
        host::Send(window, host::msg::kChar, static_cast<host::WParam>(c.lastKey));
        host::PumpUntilIdle();
        EXPECT_FALSE(window.Exists()) << "the editor closed itself";
        EXPECT_EQ((owner.cells[{1, 0}].text), c.kept);
        EXPECT_EQ(owner.Count(GVN_TABMOVE), c.tabMoves);
    }
}

TEST_F(VirtualGridEdit, AComboOverACellSelectsTheEqualEntryOrNone)
{
    owner.cells[{2, 0}] = {L"STPG"};
    owner.cells[{2, 1}] = {L"銅"};
    CGridCombo* combo = grid.ShowComboBox(0, 2, {L"SGP", L"STPG"});
    ASSERT_NE(combo, nullptr);
    EXPECT_EQ(combo->Selection(), 1);
    // Choosing an entry writes nothing yet; the text is checked only after the combo has lost the
    // focus and the queue has run.
    combo->SetCurSel(0);
    (void)grid.Handle().TakeFocus();
    host::PumpUntilIdle();
    EXPECT_EQ((owner.cells[{2, 0}].text), L"SGP");

    CGridCombo* other = grid.ShowComboBox(1, 2, {L"SGP", L"STPG"});
    ASSERT_NE(other, nullptr);
    // "銅" equals neither entry, so nothing is selected, and losing the focus then must not blank
    // the cell.
    EXPECT_EQ(other->Selection(), -1);
    (void)grid.Handle().TakeFocus();
    host::PumpUntilIdle();
    EXPECT_EQ((owner.cells[{2, 1}].text), L"銅") << "no selection reports nothing";
}

TEST_F(VirtualGridEdit, AnEditEndedByTheGridsDestructionReportsNothing)
{
    CInPlaceEdit* box = grid.ShowEditBox(0, 1, -1);
    ASSERT_NE(box, nullptr);
    // Changes the text first, so that there is something the editor could wrongly store when the
    // grid goes away.
    host::Send(box->Handle(), host::msg::kChar, L'q');
    // Cleared after the typing, so the count below covers the destruction alone.
    owner.codes.clear();
    grid.Handle().Destroy();
    host::PumpUntilIdle();
    EXPECT_EQ(owner.Count(GVN_SETCELLTEXT), 0);
    EXPECT_EQ((owner.cells[{1, 0}].text), L"給気");
}

}  // namespace
}  // namespace kxcomn::testing
