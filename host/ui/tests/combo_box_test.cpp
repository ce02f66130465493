/*
 * Drives combo boxes both through the ComboBox wrappers bound to a window and through raw messages
 * sent to the handle. Messages that stand for the user's actions are told apart from calls made by
 * the program by looking at the notifications the parent receives in Commands(). Further tests
 * cover the edit part's selection, repainting, the height of the closed and dropped window, items
 * with images and rows drawn by the owner.
 */
#include "host/ui/combo_box.h"

#include "host/ui/combo_edit_selection.h"
#include "host/ui/controls.h"
#include "host/ui/tests/controls_test_support.h"
#include "host/ui/window_render.h"

#include <vector>

namespace host::test {
namespace {

using ComboBoxTest = ControlsTest;

TEST_F(ComboBoxTest, FindsByCaselessPrefixOrWholeTextWrappingAfterTheStart)
{
    ComboBox combo;
    ASSERT_TRUE(combo.Bind(Make(kComboBoxClass, 10, style::kComboDropList)));
    for (const wchar_t* text : {L"Duct", L"duct fitting", L"Pipe", L"ＤＵＣＴ"})
        combo.AddString(text);
    struct Case {
        int startAfter;
        const wchar_t* what;
        bool exact;
        int expected;
    };
    // The search begins after the given row and comes back to that row last. From 1, "du" passes
    // "Pipe" and the full-width text, which does not match plain letters, and wraps to 0. From 0,
    // the exact "duct" rejects "duct fitting" and ends at row 0 again. An empty prefix matches the
    // first row tried.
    const Case cases[] = {
        {-1, L"du", false, 0},   {0, L"DU", false, 1},      {1, L"du", false, 0},  // wraps round
        {-1, L"pipe", true, 2},  {-1, L"duct", true, 0},    {0, L"duct", true, 0},
        {-1, L"ｄｕ", false, 3}, {-1, L"valve", false, -1}, {-1, L"Pip", true, -1},
        {-1, L"", false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(ToUtf8(c.what));
        const int found = c.exact ? combo.FindStringExact(c.startAfter, c.what)
                                  : combo.FindString(c.startAfter, c.what);
        EXPECT_EQ(found, c.expected);
    }
}

TEST_F(ComboBoxTest, KeepsItemsDataAndSelectionThroughInsertAndDelete)
{
    ComboBox combo;
    ASSERT_TRUE(combo.Bind(Make(kComboBoxClass, 10, style::kComboDropList)));
    EXPECT_EQ(combo.AddString(L"a"), 0);
    EXPECT_EQ(combo.AddString(L"c"), 1);
    // Inserting at 1 moves "c" to row 2, which is why the data and the selection are then set on
    // row 2.
    EXPECT_EQ(combo.InsertString(1, L"b"), 1);
    EXPECT_TRUE(combo.SetItemData(2, 42));
    EXPECT_EQ(combo.SetSelection(2), 2);
    EXPECT_EQ(combo.Handle().Text(), L"c");
    // Returns the number of rows left. The selection and the data stay with their item, so "c"
    // with 42 goes from row 2 to row 1.
    EXPECT_EQ(combo.DeleteString(0), 2);
    EXPECT_EQ(combo.Selection(), 1);
    EXPECT_EQ(combo.ItemText(1), L"c");
    EXPECT_EQ(combo.ItemData(1), 42);
    // A row out of range is reported as an error and also clears the selection that was there.
    EXPECT_EQ(combo.SetSelection(5), kControlError);
    EXPECT_EQ(combo.Selection(), -1);
    EXPECT_EQ(combo.ItemData(9), kControlError);
    EXPECT_EQ(combo.ItemText(9), L"");
    combo.ResetContent();
    EXPECT_EQ(combo.Count(), 0);
    EXPECT_TRUE(Commands().empty());  // nothing here was the user's doing
}

TEST_F(ComboBoxTest, SortedBoxAddsInCaselessOrder)
{
    ComboBox combo;
    ASSERT_TRUE(combo.Bind(Make(kComboBoxClass, 10, style::kComboDropList | style::kComboSort)));
    combo.AddString(L"pipe");
    combo.AddString(L"Duct");
    // A sorted box returns the row where the text landed, not the last one: "elbow" goes between
    // "Duct" and "pipe".
    EXPECT_EQ(combo.AddString(L"elbow"), 1);
    EXPECT_EQ(combo.ItemText(0), L"Duct");
}

TEST_F(ComboBoxTest, UserSelectionNotifiesSelChangeAndTypingNotifiesEditChange)
{
    const WindowHandle list = Make(kComboBoxClass, 11, style::kComboDropList);
    const WindowHandle edit = Make(kComboBoxClass, 12, style::kComboDropDown);
    for (WindowHandle w : {list, edit}) {
        Send(w, msg::kComboAddString, 0, LParamFromPointer(L"one"));
        Send(w, msg::kComboAddString, 0, LParamFromPointer(L"two"));
    }
    // A string value picks the row whose text matches without regard to case, so "TWO" finds row
    // 1.
    UserValue byText = std::wstring(L"TWO");
    EXPECT_EQ(Send(list, msg::kUserSelect, 0, LParamFromPointer(&byText)), 1);
    EXPECT_EQ(Send(list, msg::kComboGetCurSel), 1);
    UserValue missing = std::wstring(L"three");
    EXPECT_EQ(Send(list, msg::kUserSelect, 0, LParamFromPointer(&missing)), 0);
    EXPECT_EQ(Send(list, msg::kUserSetValue, 0, LParamFromPointer(&missing)),
              0);  // drop list
    // Only the box with an edit part takes free text. As "three" is none of its rows, the current
    // selection becomes -1.
    EXPECT_EQ(Send(edit, msg::kUserSetValue, 0, LParamFromPointer(&missing)), 1);
    EXPECT_EQ(edit.Text(), L"three");
    EXPECT_EQ(Send(edit, msg::kComboGetCurSel), -1);
    // The whole list is compared, so this also proves that adding rows and the two refused
    // requests on the drop list sent no notification.
    EXPECT_EQ(Commands(), (std::vector<CommandSeen>{{11, notify::kComboSelChange},
                                                    {12, notify::kComboEditChange}}));
}

TEST_F(ComboBoxTest, TheEditPartSelectsItsTextOnFocusAndChoiceAndNotOnTyping)
{
    const WindowHandle edit = Make(kComboBoxClass, 13, style::kComboDropDown);
    const WindowHandle list = Make(kComboBoxClass, 14, style::kComboDropList);
    for (WindowHandle w : {edit, list})
        Send(w, msg::kComboAddString, 0, LParamFromPointer(L"1250"));
    const auto selection = [](WindowHandle w) {
        // Both start at -1, a value none of the checks expects, so a reply that left them
        // unwritten would show up.
        int start = -1, end = -1;
        Send(w, msg::kComboGetEditSel, LParamFromPointer(&start), LParamFromPointer(&end));
        return std::pair{start, end};
    };
    // A number picks by row where a string picks by text.
    UserValue first = 0;
    EXPECT_EQ(Send(edit, msg::kUserSelect, 0, LParamFromPointer(&first)), 1);
    EXPECT_EQ(selection(edit), (std::pair{0, 4})) << "a choice selects the text";
    // The low half is the start and the high half the end. The selection must be dropped here, or
    // the check after TakeFocus would pass even if focus did nothing.
    EXPECT_EQ(Send(edit, msg::kComboSetEditSel, 0, MakeLParam(-1, 0)), 1);
    EXPECT_EQ(selection(edit), (std::pair{4, 4})) << "-1 drops it, the caret stays";
    edit.TakeFocus();
    EXPECT_EQ(selection(edit), (std::pair{0, 4})) << "taking the focus selects the text";
    EXPECT_EQ(Send(edit, msg::kComboSetEditSel, 0, MakeLParam(1, 3)), 1);
    EXPECT_EQ(selection(edit), (std::pair{1, 3}));
    UserValue typed = std::wstring(L"80");
    EXPECT_EQ(Send(edit, msg::kUserSetValue, 0, LParamFromPointer(&typed)), 1);
    EXPECT_EQ(selection(edit), (std::pair{2, 2})) << "typing leaves the caret at the end";
    EXPECT_EQ(Send(list, msg::kComboSetEditSel, 0, MakeLParam(0, -1)), kControlError)
        << "a drop list has no edit part";
    EXPECT_EQ(Send(list, msg::kUserSelect, 0, LParamFromPointer(&first)), 1);
    // Choosing a row works in a drop list too, but without an edit part the selection reads as 0,
    // 0.
    EXPECT_EQ(selection(list), (std::pair{0, 0}));
}

TEST_F(ComboBoxTest, ATypedOrSetTextIsPaintedAgain)
{
    const WindowHandle edit = Make(kComboBoxClass, 12, style::kComboDropDown);
    Send(edit, msg::kComboAddString, 0, LParamFromPointer(L"2800"));
    Send(edit, msg::kComboSetCurSel, 0);
    // Clears the paint still pending from creation and the selection; otherwise NeedsPaint would
    // be true below whatever the typing did. The same is done again before SetText.
    edit.Validate();
    UserValue typed = std::wstring(L"2500");
    ASSERT_EQ(Send(edit, msg::kUserSetValue, 0, LParamFromPointer(&typed)), 1);
    EXPECT_TRUE(edit.NeedsPaint());
    edit.Validate();
    ASSERT_TRUE(edit.SetText(L"2600"));
    EXPECT_EQ(edit.Text(), L"2600");
    EXPECT_TRUE(edit.NeedsPaint());
}

TEST_F(ComboBoxTest, DropDownStateAndWidth)
{
    ComboBox combo;
    ASSERT_TRUE(
        combo.Bind(Make(kComboBoxClass, 13, style::kComboDropDown | style::kComboOwnerDrawFixed)));
    EXPECT_TRUE(combo.IsOwnerDrawn());
    EXPECT_EQ(combo.DroppedWidth(), 140);  // the box's own width
    EXPECT_EQ(combo.SetDroppedWidth(220), 220);
    EXPECT_EQ(combo.HorizontalExtent(), 0);
    combo.SetHorizontalExtent(310);
    EXPECT_EQ(combo.HorizontalExtent(), 310);
    // Closed, the window is as high as its field; dropped, as high as it was made (10..110).
    EXPECT_EQ(combo.Handle().PlacedRect().Height(), 22);
    combo.ShowDropDown(true);
    EXPECT_TRUE(combo.IsDroppedDown());
    EXPECT_EQ(combo.Handle().PlacedRect().Height(), 100);
    combo.ShowDropDown(false);
    EXPECT_EQ(combo.Handle().PlacedRect().Height(), 22);
    // Opening and closing the list is notified even when the program does it, unlike a selection
    // made by the program.
    EXPECT_EQ(Commands(), (std::vector<CommandSeen>{{13, notify::kComboDropDown},
                                                    {13, notify::kComboCloseUp}}));
}

// A combo box's scroll bar is its drop-down list's: the closed field keeps the box's width, where
// a list box gives the bar its room.
TEST_F(ComboBoxTest, AScrollBarStyleLeavesTheFieldItsWholeWidth)
{
    struct Case {
        std::wstring_view className;
        unsigned controlStyle;
        bool narrowed;
    };
    const Case cases[] = {
        {kComboBoxClass, style::kComboDropList | style::kVScroll, false},
        {kComboBoxClass, style::kComboDropDown | style::kVScroll | style::kComboOwnerDrawFixed,
         false},
        {kComboBoxExClass, style::kComboDropList | style::kVScroll, false},
        {kListBoxClass, style::kVScroll, true},
    };
    int id = 20;
    for (const Case& c : cases) {
        SCOPED_TRACE(ToUtf8(std::wstring(c.className)));
        // Each case makes the same control twice, with and without the scroll bar bit, so the bar
        // is the only style that can explain a difference in width. The ids count up to keep the
        // controls apart.
        const WindowHandle plain = Make(c.className, id++, c.controlStyle & ~style::kVScroll);
        const WindowHandle scrolled = Make(c.className, id++, c.controlStyle);
        ASSERT_FALSE(plain.IsNull());
        ASSERT_FALSE(scrolled.IsNull());
        EXPECT_EQ(plain.ClientRect().Width(), 140);
        if (c.narrowed)
            EXPECT_LT(scrolled.ClientRect().Width(), plain.ClientRect().Width());
        else
            EXPECT_EQ(scrolled.ClientRect().Width(), plain.ClientRect().Width());
    }
}

TEST_F(ComboBoxTest, ExtendedItemsCarryImages)
{
    ComboBoxEx combo;
    ASSERT_TRUE(combo.Bind(Make(kComboBoxExClass, 14, style::kComboDropList)));
    // Without an index the item goes to the end. The next one asks for index 0 and pushes "red"
    // down to row 1.
    EXPECT_EQ(combo.InsertItem({.text = L"red", .image = 3, .selectedImage = 4}), 0);
    EXPECT_EQ(combo.InsertItem({.index = 0, .text = L"blue", .image = 1}), 0);
    const auto item = combo.Item(1);
    ASSERT_TRUE(item.has_value());
    EXPECT_EQ(item->text, L"red");
    EXPECT_EQ(item->image, 3);
    EXPECT_EQ(item->selectedImage, 4);
    EXPECT_FALSE(combo.Item(2).has_value());
    EXPECT_EQ(combo.FindStringExact(-1, L"BLUE"), 0);
}

// Records the rows an owner-drawn box asks to have drawn.
class RowRecorder : public ComboBox {
public:
    ~RowRecorder() override = default;
    // Takes over only the draw requests that come back to the control, and leaves every other
    // message to ComboBox. Returning true with a result of 1 marks the request as handled.
    bool OnReflected(Message& m, LResult& result) override
    {
        if (m.id != msg::kDrawItem)
            return ComboBox::OnReflected(m, result);
        const auto* item = PointerFromParam<const DrawItemRecord>(m.lParam);
        // A negative id stands for no item, and a rectangle at the very top is not in the list
        // below the field. Both are skipped, so only list rows are counted.
        if (item->itemId >= 0 && item->rect.top > 0)
            rows.push_back(item->rect);
        result = 1;
        return true;
    }
    // Filled in drawing order and never cleared, so a second rendering would add the same rows
    // again.
    std::vector<RectPx> rows;
};

TEST_F(ComboBoxTest, OwnerDrawnRowsTakeTheItemHeightSet)
{
    RowRecorder combo;
    ASSERT_TRUE(combo.Bind(Make(kComboBoxClass, 10,
                                style::kComboDropList | style::kComboOwnerDrawFixed, {},
                                {10, 10, 150, 200})));
    const int defaultHeight = combo.ItemHeight(0);
    EXPECT_GT(defaultHeight, 0);
    struct Case {
        int index;
        int heightPx;
        bool accepted;
    };
    // Heights of 0 and 256 are refused, and a refusal must leave the 18 set before it untouched.
    const Case cases[] = {{-1, 18, true}, {0, 18, true}, {0, 0, false}, {-1, 256, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.heightPx);
        EXPECT_EQ(combo.SetItemHeight(c.index, c.heightPx), c.accepted);
    }
    EXPECT_EQ(combo.ItemHeight(-1), 18);
    // Row 3 does not exist yet; the shared height is answered without looking at the row.
    EXPECT_EQ(combo.ItemHeight(3), 18);  // every row shares one height
    for (const wchar_t* text : {L"a", L"b", L"c"})
        combo.AddString(text);
    combo.ShowDropDown(true);
    // Rendering is what sends the draw requests, so the rows must be added and the list dropped
    // before it.
    ASSERT_TRUE(RenderWindow(combo.Handle()));
    ASSERT_EQ(combo.rows.size(), 3u);
    for (std::size_t i = 0; i < combo.rows.size(); ++i) {
        EXPECT_EQ(combo.rows[i].Height(), 18);
        // Tops 18 apart with heights of 18 mean that the rows neither overlap nor leave gaps.
        if (i > 0)
            EXPECT_EQ(combo.rows[i].top - combo.rows[i - 1].top, 18);
    }
}

}  // namespace
}  // namespace host::test
