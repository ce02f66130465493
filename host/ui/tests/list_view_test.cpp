/*
 * Drives a report-style list view through its wrapper class and through raw messages, then checks
 * the state it keeps and what its parent hears. The fixture builds a parent window, binds the list
 * to a child of it and fills in two columns and six rows. The parent's procedure answers
 * label-edit questions and writes notifications into one static log, which the tests compare with
 * the calls they made. Because that log is shared, it is cleared before each test and again
 * wherever a test's own preparation would add records. User actions are simulated by messages sent
 * to the list or to its header child, so no real input is needed.
 */
#include "host/ui/list_view.h"

#include "host/ui/detail/control_paint.h"
#include "host/ui/header_bar.h"
#include "host/ui/image_list.h"
#include "host/ui/key_state.h"
#include "host/ui/tests/controls_test_support.h"

namespace host::test {
namespace {

// The list view notifications the parent got: code, item, old and new states.
struct ListSeen {
    int code;
    int item;
    unsigned oldState;
    unsigned newState;
    // Compares all four fields, so a whole log can be checked with one EXPECT_EQ and a wrong old
    // state fails as surely as a wrong row.
    friend bool operator==(const ListSeen&, const ListSeen&) = default;
};

// The log lives in a function-local static because ParentProc is a plain function with no way to
// reach the fixture. It therefore outlives each test, and SetUp has to empty it.
std::vector<ListSeen>& Seen()
{
    static std::vector<ListSeen> seen;
    return seen;
}

// Accepts label edits unless the text is empty; refuses to begin editing item 3.
LResult ParentProc(WindowHandle window, MessageId id, WParam wParam, LParam lParam)
{
    if (id == msg::kNotify) {
        const auto* header = PointerFromParam<const NotifyHeader>(lParam);
        // Here a non-zero answer means refusal, the reverse of the end-of-edit answer below. The
        // question is not logged, so a test that counts records sees only finished edits.
        if (header->code == notify::kListBeginLabelEdit)
            return PointerFromParam<const ListViewLabelNotify>(lParam)->item == 3 ? 1 : 0;
        if (header->code == notify::kListEndLabelEdit) {
            const auto* n = PointerFromParam<const ListViewLabelNotify>(lParam);
            Seen().push_back({header->code, n->item, 0, 0});
            // Answering 1 lets the list take the new text; 0 makes it keep the old one. The record
            // was pushed first, so refused edits are logged too.
            return n->cancelled || n->text.empty() ? 0 : 1;
        }
        // These two codes must be caught before the general cast below, since their lParam points
        // to a different structure. The item is logged as -1 because none is read from them.
        if (header->code == notify::kListKeyDown || header->code == notify::kListBeginDrag) {
            Seen().push_back({header->code, -1, 0, 0});  // records of their own kinds
            return 0;
        }
        // Every remaining code is read as a ListViewNotify, including item changes, clicks and
        // column clicks. A notification that carries another structure needs its own branch above
        // this line.
        const auto* n = PointerFromParam<const ListViewNotify>(lParam);
        Seen().push_back({header->code, n->item, n->oldState, n->newState});
        return 0;
    }
    return DefaultProcedure(window, id, wParam, lParam);
}

// Gives each test a fresh list of six rows in a view that shows four, with columns of 120 and 80
// pixels in a width of 300. Many expected numbers below follow from these sizes, so changing one
// here changes hit tests, scroll limits and top indexes.
class ListViewTest : public ControlsTest {
protected:
    void SetUp() override
    {
        ControlsTest::SetUp();
        RegisterWindowClass({.name = L"ListParent", .proc = &ParentProc});
        // Cleared before the windows exist, so records left by the previous test cannot mix with
        // this one.
        Seen().clear();
        const WindowHandle parent = NewWindow(
            {L"ListParent", L"", style::kPopup | style::kVisible, 0, {0, 0, 400, 300}, {}, 0, 0});
        // A failed ASSERT in SetUp makes the test framework skip the test body, so the tests may
        // rely on a bound list. The height is the 20 pixel header plus exactly four rows, which
        // leaves two of the six rows to scroll to.
        ASSERT_TRUE(list.Bind(NewWindow({std::wstring(kListViewClass),
                                         L"",
                                         style::kChild | style::kVisible | style::kListViewReport,
                                         0,
                                         {0, 0, 300, 20 + 4 * detail::kRowHeightPx},
                                         parent,
                                         40,
                                         0})));
        list.InsertColumn(0, L"Name", 120);
        list.InsertColumn(1, L"Size", 80);
        // Rows are appended at Count(), so they get the indexes 0 to 5 in this order: R-1 is row 2
        // and E-1 is row 5.
        for (const wchar_t* name : {L"S-1", L"S-2", L"R-1", L"R-2", L"R-3", L"E-1"})
            list.InsertItem(list.Count(), name);
        // Drops anything logged while filling the list, so a test's log begins with its own first
        // action.
        Seen().clear();
    }
    ListView list;
};

TEST_F(ListViewTest, ItemsKeepSubItemsDataAndImages)
{
    EXPECT_EQ(list.ColumnCount(), 2);
    EXPECT_TRUE(list.SetItemText(1, 1, L"300x200"));
    EXPECT_TRUE(list.SetItemData(1, 9001));
    EXPECT_TRUE(list.SetItemImage(1, 4));
    // Inserting at 0 pushes the old row 1 down to 2, and its sub-item text, data and image must go
    // with it. The checks below therefore read row 2, and row 1 again once the new row is deleted.
    EXPECT_EQ(list.InsertItem(0, L"first", 2, 5), 0);
    EXPECT_EQ(list.ItemText(2, 1), L"300x200");
    EXPECT_EQ(list.ItemText(2, 0), L"S-2");
    // A column that does not exist reads as empty text, whereas writing to a missing row, as
    // below, reports failure.
    EXPECT_EQ(list.ItemText(2, 5), L"");
    EXPECT_EQ(list.ItemData(2), 9001);
    EXPECT_EQ(list.ItemImage(2), 4);
    EXPECT_EQ(list.ItemImage(0), 2);
    EXPECT_FALSE(list.SetItemText(99, 0, L"x"));
    EXPECT_TRUE(list.DeleteItem(0));
    EXPECT_EQ(list.Count(), 6);
    EXPECT_EQ(list.ItemText(1, 1), L"300x200");
}

TEST_F(ListViewTest, SelectionChangesNotifyAndGetNextItemFindsThem)
{
    list.SetItemState(1, kListStateSelected, kListStateSelected);
    list.SetItemState(4, kListStateSelected | kListStateFocused,
                      kListStateSelected | kListStateFocused);
    // The search starts after the given index, so -1 includes row 0, and passing the last hit back
    // continues the walk until -1 comes out.
    EXPECT_EQ(list.GetNextItem(-1, kListNextSelected), 1);
    EXPECT_EQ(list.GetNextItem(1, kListNextSelected), 4);
    EXPECT_EQ(list.GetNextItem(4, kListNextSelected), -1);
    EXPECT_EQ(list.GetNextItem(-1, kListNextFocused), 4);
    EXPECT_EQ(list.SelectedCount(), 2);
    // The text is matched without regard to case: r-1 finds R-1, which is row 2.
    UserValue pick = std::wstring(L"r-1");  // a user's click on one item
    EXPECT_EQ(Send(list.Handle(), msg::kUserSelect, 0, LParamFromPointer(&pick)), 1);
    EXPECT_EQ(list.SelectedCount(), 1);
    EXPECT_EQ(list.GetNextItem(-1, kListNextSelected | kListNextFocused), 2);
    const unsigned sf = kListStateSelected | kListStateFocused;
    // The exact order matters. The pick first deselects rows 1 and 4; row 4 keeps its focus at
    // that point and loses it in a record of its own. Row 2 then gains both bits in a single
    // change, and the click comes last.
    EXPECT_EQ(Seen(), (std::vector<ListSeen>{
                          {notify::kListItemChanged, 1, 0, kListStateSelected},
                          {notify::kListItemChanged, 4, 0, sf},
                          {notify::kListItemChanged, 1, kListStateSelected, 0},
                          {notify::kListItemChanged, 4, sf, kListStateFocused},
                          {notify::kListItemChanged, 4, kListStateFocused, 0},
                          {notify::kListItemChanged, 2, 0, sf},
                          {notify::kClick, 2, 0, 0},
                      }));
}

TEST_F(ListViewTest, ASelectWithCtrlHeldAddsTheRowToTheSelection)
{
    UserValue first = 1, fourth = 4, missing = 99;
    ASSERT_EQ(Send(list.Handle(), msg::kUserSelect, 0, LParamFromPointer(&first)), 1);
    Seen().clear();
    // The held key is simulated state that the list consults when it handles the pick, so it stays
    // in force for the later picks until ReleaseKey below.
    PressKey(kVirtualKeyControl);
    EXPECT_EQ(Send(list.Handle(), msg::kUserSelect, 0, LParamFromPointer(&fourth)), 1);
    EXPECT_EQ(list.SelectedCount(), 2) << "row 1 stays selected";
    EXPECT_EQ(list.GetNextItem(-1, kListNextSelected), 1);
    EXPECT_EQ(list.GetNextItem(1, kListNextSelected), 4);
    EXPECT_EQ(list.GetNextItem(-1, kListNextFocused), 4) << "the added row takes the focus";
    EXPECT_EQ(list.SelectionMark(), 4);
    ASSERT_FALSE(Seen().empty());
    EXPECT_EQ(Seen().back().code, notify::kClick) << "the parent hears the click last";
    EXPECT_EQ(Send(list.Handle(), msg::kUserSelect, 0, LParamFromPointer(&missing)), 0);
    EXPECT_EQ(list.SelectedCount(), 2) << "no such row: nothing changes";
    // A single-selection list keeps one row, as a Ctrl+click there does.
    list.Handle().ModifyStyle(0, style::kListViewSingleSel);
    EXPECT_EQ(Send(list.Handle(), msg::kUserSelect, 0, LParamFromPointer(&first)), 1);
    EXPECT_EQ(list.SelectedCount(), 1);
    ReleaseKey(kVirtualKeyControl);
    // ModifyStyle takes the bits to remove first and the bits to add second. The single-selection
    // style has to go before the last pick, or a count of 1 would say nothing about Ctrl being up.
    list.Handle().ModifyStyle(style::kListViewSingleSel, 0);
    EXPECT_EQ(Send(list.Handle(), msg::kUserSelect, 0, LParamFromPointer(&fourth)), 1);
    EXPECT_EQ(list.SelectedCount(), 1) << "Ctrl let go: a plain click again";
}

TEST_F(ListViewTest, TheSelectionMarkIsSetReadAndFollowsDeletedRows)
{
    EXPECT_EQ(list.SelectionMark(), -1);
    // The setter answers the previous mark, here -1 for none.
    EXPECT_EQ(list.SetSelectionMark(3), -1);
    EXPECT_EQ(list.SelectionMark(), 3);
    // The mark is an index that must follow its row: deleting row 1 turns mark 3 into 2, and
    // deleting row 2 then removes the marked row itself.
    ASSERT_TRUE(list.DeleteItem(1));
    EXPECT_EQ(list.SelectionMark(), 2) << "the marked row moved up";
    ASSERT_TRUE(list.DeleteItem(2));
    EXPECT_EQ(list.SelectionMark(), -1) << "the marked row is gone";
    // A click marks the row it selects.
    UserValue pick = std::wstring(L"R-3");
    EXPECT_EQ(Send(list.Handle(), msg::kUserSelect, 0, LParamFromPointer(&pick)), 1);
    // Only S-1, R-1, R-3 and E-1 are left after the two deletions, so R-3 is now row 2 and not row
    // 4.
    EXPECT_EQ(list.SelectionMark(), 2);
    ASSERT_TRUE(list.DeleteAllItems());
    EXPECT_EQ(list.SelectionMark(), -1);
}

TEST_F(ListViewTest, SingleSelectionViewKeepsOneSelected)
{
    list.Handle().ModifyStyle(0, style::kListViewSingleSel);
    list.SetItemState(0, kListStateSelected, kListStateSelected);
    // Selecting row 3 has to deselect row 0 by itself, even though the style was added after the
    // list was created and filled.
    list.SetItemState(3, kListStateSelected, kListStateSelected);
    EXPECT_EQ(list.SelectedCount(), 1);
    EXPECT_EQ(list.GetNextItem(-1, kListNextSelected), 3);
}

TEST_F(ListViewTest, CheckBoxesAreStateImages)
{
    list.SetExtendedStyle(style::kListViewExCheckBoxes);
    EXPECT_FALSE(list.IsChecked(0));
    EXPECT_TRUE(list.SetCheck(0, true));
    EXPECT_TRUE(list.IsChecked(0));
    // Turning the check boxes on and ticking one row leave one record in all, so switching the
    // style must not notify for the rows.
    EXPECT_EQ(Seen().size(), 1u);
    // The tick is kept in the row's state bits as a state image number, with 2 for ticked. The new
    // state holds nothing else, since row 0 is neither selected nor focused.
    EXPECT_EQ(Seen()[0].newState, ListStateImage(2));
}

TEST_F(ListViewTest, HitTestsAndItemRectsFollowRowsAndScrolling)
{
    // Header 20 px, then rows of kRowHeightPx; four rows are visible.
    const int row = detail::kRowHeightPx;
    int sub = -1;
    EXPECT_EQ(list.HitTest({5, 20 + row + 1}, &sub), 1);
    EXPECT_EQ(sub, 0);
    // The point (150, 20) is the first pixel line of row 0, just under the header, and lies in the
    // second column, which spans x 120 to 199.
    EXPECT_EQ(list.HitTest({150, 20}, &sub), 0);
    EXPECT_EQ(sub, 1);
    EXPECT_EQ(list.HitTest({250, 25}), -1);  // right of the columns
    EXPECT_EQ(list.HitTest({5, 5}), -1);     // the header
    // A row's rectangle takes the full client width of 300, although the columns end at 200 and a
    // hit beyond them finds no row.
    EXPECT_EQ(list.ItemRect(2), (RectPx{0, 20 + 2 * row, 300, 20 + 3 * row}));
    EXPECT_TRUE(list.EnsureVisible(5));
    // Scrolling goes only as far as needed: row 5 becomes the last of four visible rows, so the
    // top is 5 - 4 + 1 = 2.
    EXPECT_EQ(list.TopIndex(), 2);
    EXPECT_EQ(list.HitTest({5, 21}), 2);
    EXPECT_TRUE(list.EnsureVisible(0));
    EXPECT_EQ(list.TopIndex(), 0);
    EXPECT_FALSE(list.ItemRect(6).has_value());
}

TEST_F(ListViewTest, LabelEditAsksTheParentAndTakesTheTypedText)
{
    EXPECT_FALSE(list.EditLabel(3));  // the parent refuses
    ASSERT_TRUE(list.EditLabel(0));
    UserValue typed = std::wstring(L"S-10");
    // Sending a value while a label is being edited stands for typing it and finishing the edit,
    // so the parent is asked to accept it.
    EXPECT_EQ(Send(list.Handle(), msg::kUserSetValue, 0, LParamFromPointer(&typed)), 1);
    EXPECT_EQ(list.ItemText(0), L"S-10");
    ASSERT_TRUE(list.EditLabel(1));
    typed = std::wstring();  // the parent refuses an empty name
    Send(list.Handle(), msg::kUserSetValue, 0, LParamFromPointer(&typed));
    EXPECT_EQ(list.ItemText(1), L"S-2");
    // The refused name still ended the edit, so another value finds nothing to change.
    EXPECT_EQ(Send(list.Handle(), msg::kUserSetValue, 0, LParamFromPointer(&typed)),
              0);  // not editing
    // One record for each of the two finished edits. The refused start on row 3 and the value sent
    // with no edit open add none.
    EXPECT_EQ(Seen().size(), 2u);
}

TEST_F(ListViewTest, ImageListsAndSubItemImages)
{
    ImageList small;
    ASSERT_TRUE(small.Create(16, 16, image_list::kMask));
    EXPECT_EQ(list.GetImageList(kListImageSmall), nullptr);
    EXPECT_EQ(list.SetImageList(kListImageSmall, &small), nullptr);
    EXPECT_EQ(list.GetImageList(kListImageSmall), &small);
    EXPECT_EQ(list.GetImageList(kListImageNormal), nullptr);
    // The list hands back the very pointer it was given, so it refers to the caller's image list.
    // This call also detaches it before the local object is destroyed, which happens while the
    // fixture's list still exists.
    EXPECT_EQ(list.SetImageList(kListImageSmall, nullptr), &small) << "answers the previous";

    ListViewItem set{kListItemImage, 2, 1, {}, 5};
    ASSERT_EQ(Send(list.Handle(), msg::kListViewSetItem, 0, LParamFromPointer(&set)), 1);
    ListViewItem got{kListItemImage, 2, 1};
    Send(list.Handle(), msg::kListViewGetItem, 0, LParamFromPointer(&got));
    EXPECT_EQ(got.image, 5);
    EXPECT_EQ(list.ItemImage(2), -1) << "the row's own image is apart";
    got.subItem = 0;
    got.item = 1;
    Send(list.Handle(), msg::kListViewGetItem, 0, LParamFromPointer(&got));
    // The same structure is reused and still held 5, so -1 shows that the list really wrote its
    // answer for a row without an image.
    EXPECT_EQ(got.image, -1);
}

TEST_F(ListViewTest, TheReportScrollsHorizontallyWithinItsColumns)
{
    list.SetColumnWidth(1, 400);  // 520 pixels of columns in 300
    EXPECT_EQ(list.ScrollX(), 0);
    EXPECT_TRUE(list.Scroll(100));
    EXPECT_EQ(list.ScrollX(), 100);
    EXPECT_EQ(list.ItemRect(0)->left, -100);
    int sub = -1;
    EXPECT_EQ(list.HitTest({30, list.ItemRect(1)->top + 2}, &sub), 1);
    EXPECT_EQ(sub, 1) << "x 30 is x 130 of the columns";
    list.Scroll(1000);
    // The limit is the column width less the view width: 400 + 120 - 300 = 220, so 100 + 1000 is
    // cut back to that.
    EXPECT_EQ(list.ScrollX(), 220) << "no further than the columns reach";
    list.Scroll(-1000);
    EXPECT_EQ(list.ScrollX(), 0);
    EXPECT_EQ(list.CountPerPage(), 4);
}

TEST_F(ListViewTest, AUserTicksTheFocusedRowsCheckBox)
{
    UserValue second = 2;
    EXPECT_EQ(Send(list.Handle(), msg::kUserCheck, 1), 0) << "no check boxes";
    list.SetExtendedStyle(style::kListViewExCheckBoxes);
    EXPECT_EQ(Send(list.Handle(), msg::kUserCheck, 1), 0) << "no row focused";
    // Picking row 2 also gives it the focus, and the tick acts on the focused row because the
    // message names none.
    ASSERT_EQ(Send(list.Handle(), msg::kUserSelect, 0, LParamFromPointer(&second)), 1);
    // The pick has logged changes of its own; without this the check for a record after the tick
    // would pass by itself.
    Seen().clear();
    EXPECT_EQ(Send(list.Handle(), msg::kUserCheck, 1), 1);
    EXPECT_TRUE(list.IsChecked(2));
    EXPECT_FALSE(list.IsChecked(1));
    EXPECT_FALSE(Seen().empty()) << "the parent hears of the change";
    EXPECT_EQ(Send(list.Handle(), msg::kUserCheck, 0), 1);
    EXPECT_FALSE(list.IsChecked(2));
}

TEST_F(ListViewTest, TheReportScrollsByRowsWithinItsRows)
{
    // Ten rows with four to a page make 6 the highest possible top index.
    while (list.Count() < 10)
        list.InsertItem(list.Count(), L"row");
    const int rowHeight = list.ItemRect(0)->Height();
    ASSERT_EQ(list.CountPerPage(), 4);
    struct Case {
        const char* name;
        int byPx;
        int top;
    };
    // The cases run in order and each starts from the top the one before it left: 0, 2, 2, 1, 0,
    // 6. Distances are in pixels and only whole rows count, so one pixel less than a row moves
    // nothing.
    const Case cases[] = {
        {"two rows down", 2 * rowHeight, 2},
        {"a part row moves nothing", rowHeight - 1, 2},
        {"one row up", -rowHeight, 1},
        {"never above the first row", -5 * rowHeight, 0},
        {"never past the last page", 50 * rowHeight, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The vertical distance goes in lParam, with a horizontal distance of 0 in wParam. The
        // message answers true even when the top row stays where it is.
        EXPECT_TRUE(Send(list.Handle(), msg::kListViewScroll, 0, static_cast<LParam>(c.byPx)));
        EXPECT_EQ(list.TopIndex(), c.top);
    }
    EXPECT_EQ(list.ScrollX(), 0) << "no horizontal scroll asked";
}

TEST_F(ListViewTest, PressesAndArrowKeysSelectRows)
{
    // The rectangle is read at the time of the press, so the point follows any scrolling. The item
    // must exist, because the optional is dereferenced unchecked.
    const auto press = [&](int item, WParam keys) {
        const RectPx r = *list.ItemRect(item);
        Send(list.Handle(), msg::kLeftButtonDown, keys, MakeLParam(10, r.top + 2));
    };
    press(1, 0);
    EXPECT_EQ(list.GetNextItem(-1, kListNextSelected), 1);
    EXPECT_EQ(list.GetNextItem(-1, kListNextFocused), 1);
    EXPECT_EQ(Seen().back().code, notify::kClick);
    // The range runs from the row of the last plain press, so rows 1, 2 and 3 are selected.
    press(3, 0x4);  // Shift: 1 to 3
    EXPECT_EQ(list.SelectedCount(), 3);
    press(2, 0x8);  // Ctrl: 2 leaves the selection
    EXPECT_EQ(list.SelectedCount(), 2);
    EXPECT_EQ(list.ItemState(2, kListStateSelected), 0u);
    press(0, 0);
    EXPECT_EQ(list.SelectedCount(), 1);
    Send(list.Handle(), msg::kKeyDown, 0x28);  // down
    EXPECT_EQ(list.GetNextItem(-1, kListNextFocused), 1);
    // End moves the selection as well as the focus, so row 1 is dropped and the count stays at 1.
    Send(list.Handle(), msg::kKeyDown, 0x23);  // end
    EXPECT_EQ(list.GetNextItem(-1, kListNextSelected), 5);
    EXPECT_EQ(list.SelectedCount(), 1);
    EXPECT_EQ(list.TopIndex(), 2) << "scrolled into view";
}

// A scripted double click on a row selects it as the first click does, then tells the parent of
// the double click; a row that is not there refuses.
TEST_F(ListViewTest, AUserDoubleClickSelectsTheRowThenReportsTheDoubleClick)
{
    const UserValue byText = std::wstring(L"r-2");
    // The text again matches whatever its case: r-2 is R-2 in row 3.
    ASSERT_EQ(Send(list.Handle(), msg::kUserDoubleClick, 0, LParamFromPointer(&byText)), 1);
    EXPECT_EQ(list.GetNextItem(-1, kListNextSelected), 3);
    ASSERT_FALSE(Seen().empty());
    EXPECT_EQ(Seen().back(), (ListSeen{notify::kDoubleClick, 3, 0, 0}));
    EXPECT_EQ(Seen()[Seen().size() - 2].code, notify::kClick);

    Seen().clear();
    const UserValue missing = std::wstring(L"Z-9");
    EXPECT_EQ(Send(list.Handle(), msg::kUserDoubleClick, 0, LParamFromPointer(&missing)), 0);
    // A number picks a row by index, while a string is looked up among the row texts.
    const UserValue byIndex = 0;
    EXPECT_EQ(Send(list.Handle(), msg::kUserDoubleClick, 0, LParamFromPointer(&byIndex)), 1);
    EXPECT_EQ(Seen().back(), (ListSeen{notify::kDoubleClick, 0, 0, 0}));
}

TEST_F(ListViewTest, TheHeaderShowsTheSortArrowOfOneColumnAtATime)
{
    const WindowHandle header = list.Handle().Children().front();
    // Asks the header itself, so the test sees what is shown and not just what the list remembers.
    // The header is indexed by position, which equals the column index here because no step
    // reorders the columns.
    const auto headerFormat = [&](int column) {
        HeaderItem item;
        (void)Send(header, msg::kHeaderGetItem, static_cast<WParam>(column),
                   LParamFromPointer(&item));
        return item.format;
    };
    struct Step {
        const char* what;
        int column;
        int arrow;
        bool accepted;
        int format0, format1;  // the header items' formats afterwards
    };
    // Each step builds on the one before. The third must therefore leave Name's arrow from the
    // second in place, and the last has an arrow to clear.
    const Step steps[] = {
        {"descending on Size", 1, kListSortDescending, true, kHeaderFormatLeft,
         kHeaderFormatSortDown},
        {"ascending on Name clears Size", 0, kListSortAscending, true, kHeaderFormatSortUp,
         kHeaderFormatLeft},
        {"a missing column changes nothing", 5, kListSortDescending, false, kHeaderFormatSortUp,
         kHeaderFormatLeft},
        {"none clears it", 0, kListSortNone, true, kHeaderFormatLeft, kHeaderFormatLeft},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        EXPECT_EQ(list.SetSortArrow(s.column, s.arrow), s.accepted);
        EXPECT_EQ(headerFormat(0), s.format0);
        EXPECT_EQ(headerFormat(1), s.format1);
        // Testing for the up arrow is enough because no step gives column 0 a descending one.
        EXPECT_EQ(list.SortArrow(0), (s.format0 & kHeaderFormatSortUp) ? kListSortAscending
                                                                        : kListSortNone);
    }
    // The arrow moves with its column when a column is put in front of it.
    ASSERT_TRUE(list.SetSortArrow(1, kListSortDescending));
    // The new column takes index 0, so Size with its arrow moves from 1 to 2 and Name, without
    // one, from 0 to 1.
    list.InsertColumn(0, L"Mark", 40);
    EXPECT_EQ(list.SortArrow(2), kListSortDescending);
    EXPECT_EQ(headerFormat(2), kHeaderFormatSortDown);
    EXPECT_EQ(list.SortArrow(1), kListSortNone);
}

}  // namespace
}  // namespace host::test

namespace host::test {
namespace {

// The header item titles, left to right.
std::vector<std::wstring> HeaderTitles(WindowHandle header)
{
    std::vector<std::wstring> titles;
    const int count = static_cast<int>(Send(header, msg::kHeaderGetItemCount));
    // Header items are numbered by their place on screen and not by column index. With the order
    // {1, 2, 0}, item 0 is therefore column 1.
    for (int i = 0; i < count; ++i) {
        HeaderItem item;
        (void)Send(header, msg::kHeaderGetItem, static_cast<WParam>(i), LParamFromPointer(&item));
        titles.push_back(item.text);
    }
    return titles;
}

LParam PointParam(int x, int y)
{
    // Packs x into the low 16 bits and y into the high ones, as mouse messages carry them: (50, 5)
    // becomes 5 * 65536 + 50 = 327730.
    return static_cast<LParam>(MakeWParam(static_cast<unsigned>(x), static_cast<unsigned>(y)));
}

TEST_F(ListViewTest, TheColumnOrderIsSetReadAndKeptAsColumnsComeAndGo)
{
    list.InsertColumn(2, L"Kind", 60);
    EXPECT_EQ(list.ColumnOrder(), (std::vector<int>{0, 1, 2}));
    struct Case {
        std::vector<int> order;
        bool accepted;
    };
    // Only a full permutation of the column indexes is taken. The refused orders repeat a column,
    // leave one out, or name column 3 when the last is 2.
    const Case cases[] = {{{2, 0, 1}, true}, {{0, 0, 1}, false}, {{0, 1}, false},
                          {{0, 1, 3}, false}, {{1, 2, 0}, true}};
    std::vector<int> now = {0, 1, 2};
    for (const Case& c : cases) {
        EXPECT_EQ(list.SetColumnOrder(c.order), c.accepted);
        if (c.accepted)
            now = c.order;
        // Checked after refusals too: a rejected order must leave the last accepted one untouched.
        EXPECT_EQ(list.ColumnOrder(), now);
    }
    const WindowHandle header = list.Handle().Children().front();
    EXPECT_EQ(HeaderTitles(header), (std::vector<std::wstring>{L"Size", L"Kind", L"Name"}));
    // Hits and cells follow the order: Size (80) first, then Kind (60), then Name.
    int subItem = -1;
    // With this order Size covers x 0 to 79, Kind 80 to 139 and Name starts at 140. The sub-item
    // reported is the column's index, not its position, so x 10 gives 1 and x 150 gives 0.
    EXPECT_EQ(list.HitTest({10, 20 + 2}, &subItem), 0);
    EXPECT_EQ(subItem, 1);
    EXPECT_EQ(list.HitTest({150, 20 + 2}, &subItem), 0);
    EXPECT_EQ(subItem, 0);
    // A column added at index 1 shows at position 1; deleting one renumbers the rest.
    list.InsertColumn(1, L"New", 40);
    // Indexes from 1 up are raised first, turning {1, 2, 0} into {2, 3, 0}; then the new column 1
    // is put at position 1.
    EXPECT_EQ(list.ColumnOrder(), (std::vector<int>{2, 1, 3, 0}));
    EXPECT_TRUE(list.DeleteColumn(2));
    // Column 2 is now Size. Its entry is dropped and the higher index 3 becomes 2, so {2, 1, 3, 0}
    // turns into {1, 2, 0}.
    EXPECT_EQ(list.ColumnOrder(), (std::vector<int>{1, 2, 0}));
    EXPECT_EQ(HeaderTitles(header), (std::vector<std::wstring>{L"New", L"Kind", L"Name"}));
}

TEST_F(ListViewTest, DraggingAHeaderTitleMovesItsColumnWithTheDragDropStyle)
{
    list.InsertColumn(2, L"Kind", 60);
    const WindowHandle header = list.Handle().Children().front();
    // Without the style a press on Name and a release on Kind is no drag.
    Send(header, msg::kLeftButtonDown, 0, PointParam(50, 5));
    // Name covers x 0 to 119 and Kind 200 to 259, so the press at 50 and the release at 230 fall
    // on different titles.
    Send(header, msg::kLeftButtonUp, 0, PointParam(230, 5));
    EXPECT_EQ(list.ColumnOrder(), (std::vector<int>{0, 1, 2}));
    (void)list.SetExtendedStyle(style::kListViewExHeaderDragDrop);
    Send(header, msg::kLeftButtonDown, 0, PointParam(50, 5));
    Send(header, msg::kLeftButtonUp, 0, PointParam(230, 5));
    // Name takes the place of the title it was dropped on, and Size and Kind each move one place
    // to the left.
    EXPECT_EQ(list.ColumnOrder(), (std::vector<int>{1, 2, 0}));
    EXPECT_EQ(HeaderTitles(header), (std::vector<std::wstring>{L"Size", L"Kind", L"Name"}));
    EXPECT_EQ(list.ItemText(0, 0), L"S-1");  // the texts stay with their columns
    // A press and release on the same title is still a click, not a drag.
    Seen().clear();
    // After the drag Size is the first title and covers x 0 to 79, so both points lie on it
    // although the pointer moved 10 pixels.
    Send(header, msg::kLeftButtonDown, 0, PointParam(20, 5));
    Send(header, msg::kLeftButtonUp, 0, PointParam(30, 5));
    EXPECT_EQ(list.ColumnOrder(), (std::vector<int>{1, 2, 0}));
    ASSERT_FALSE(Seen().empty());
    EXPECT_EQ(Seen().back().code, notify::kListColumnClick);
}

}  // namespace
}  // namespace host::test
