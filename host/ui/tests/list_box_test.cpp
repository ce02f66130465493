#include "host/ui/list_box.h"

#include "host/ui/input_messages.h"
#include "host/ui/tests/controls_test_support.h"

namespace host::test {
namespace {

using ListBoxTest = ControlsTest;

TEST_F(ListBoxTest, SingleSelectionWithDataAndNotifyStyle)
{
    ListBox list;
    ASSERT_TRUE(list.Bind(Make(kListBoxClass, 30, style::kListBoxNotify)));
    list.AddString(L"first");
    list.AddString(L"second");
    EXPECT_TRUE(list.SetItemData(1, 77));
    EXPECT_EQ(list.SetSelection(1), 1);
    EXPECT_TRUE(Commands().empty());
    UserValue pick = 0;
    EXPECT_EQ(Send(list.Handle(), msg::kUserSelect, 0, LParamFromPointer(&pick)), 1);
    EXPECT_EQ(list.Selection(), 0);
    EXPECT_FALSE(list.IsSelected(1));
    EXPECT_EQ(list.ItemData(1), 77);
    EXPECT_EQ(list.FindString(-1, L"SEC"), 1);
    EXPECT_EQ(Commands(), (std::vector<CommandSeen>{{30, notify::kListBoxSelChange}}));
    EXPECT_EQ(list.SelectedCount(), kControlError);  // a single-selection box has no count
}

TEST_F(ListBoxTest, MultipleSelection)
{
    ListBox list;
    ASSERT_TRUE(list.Bind(Make(kListBoxClass, 31, style::kListBoxMultipleSel)));
    for (const wchar_t* t : {L"a", L"b", L"c", L"d"})
        list.AddString(t);
    EXPECT_TRUE(list.SetSelected(-1, true));
    EXPECT_TRUE(list.SetSelected(1, false));
    EXPECT_EQ(list.SelectedItems(), (std::vector<int>{0, 2, 3}));
    EXPECT_EQ(list.SelectedCount(), 3);
    EXPECT_FALSE(list.SetSelected(9, true));
    EXPECT_EQ(list.SetSelection(0), kControlError);  // single-selection call on a multiple box
    EXPECT_EQ(list.DeleteString(0), 3);
    EXPECT_EQ(list.SelectedItems(), (std::vector<int>{1, 2}));
}

// A list box bound to this object measures and orders its own rows, as an owner-drawn control
// object answering the reflected requests does.
class OrderedRows : public ListBox {
public:
    ~OrderedRows() override = default;
    bool OnReflected(Message& m, LResult& result) override
    {
        if (m.id == msg::kMeasureItem) {
            PointerFromParam<MeasureItemRecord>(m.lParam)->itemHeightPx = 20;
            result = 1;
            return true;
        }
        if (m.id == msg::kCompareItem) {
            const auto* record = PointerFromParam<const CompareItemRecord>(m.lParam);
            result = record->firstData < record->secondData    ? -1
                     : record->firstData == record->secondData ? 0
                                                               : 1;
            ++compared;
            return true;
        }
        return false;
    }
    int compared = 0;
};

TEST_F(ListBoxTest, OwnerDrawnRowsWithoutStringsCarryDataAndAskTheirHeightAndOrder)
{
    OrderedRows list;
    ASSERT_TRUE(
        list.Create({.className = std::wstring(kListBoxClass),
                     .style = style::kChild | style::kVisible | style::kListBoxSort |
                              style::kListBoxOwnerDrawFixed | style::kListBoxNoIntegralHeight,
                     .rect = {0, 0, 100, 100},
                     .parent = m_parent,
                     .id = 32}));
    EXPECT_EQ(list.ItemHeight(), 20) << "the height the measure request left";
    for (LParam data : {30, 10, 20})
        Send(list.Handle(), msg::kListBoxAddString, 0, data);
    EXPECT_EQ(list.ItemData(0), 10);
    EXPECT_EQ(list.ItemData(1), 20);
    EXPECT_EQ(list.ItemData(2), 30);
    EXPECT_GT(list.compared, 0);
    EXPECT_EQ(list.ItemText(0), L"") << "no strings kept";
    EXPECT_EQ(list.InsertData(1, 99), 1) << "an insert keeps its place";
    EXPECT_EQ(list.ItemData(1), 99);
    EXPECT_EQ(list.ItemRect(1), (RectPx{2, 22, 98, 42}));
    EXPECT_EQ(list.ItemRect(4), std::nullopt);

    ListBox plain;
    ASSERT_TRUE(plain.Bind(Make(kListBoxClass, 33, style::kListBoxOwnerDrawFixed)));
    EXPECT_EQ(plain.ItemHeight(), 16) << "a parent that does not answer leaves the default";
}

TEST_F(ListBoxTest, PressingTheLeftButtonSelectsTheRowUnderTheMouse)
{
    ListBox list;
    ASSERT_TRUE(list.Bind(Make(kListBoxClass, 34, style::kListBoxNotify)));  // at 10,10
    for (const wchar_t* t : {L"a", L"b", L"c"})
        list.AddString(t);
    PumpUntilIdle();
    struct Case {
        const char* what;
        PointPx client;
        int selected;
        std::size_t commands;
    };
    const Case cases[] = {
        {"second row", {20, 2 + 16 + 3}, 1, 1},
        {"the same row again: no change", {20, 2 + 16 + 5}, 1, 1},
        {"first row", {20, 4}, 0, 2},
        {"below the last row keeps the selection", {20, 2 + 3 * 16 + 1}, 0, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const PointPx screen = list.Handle().ToScreen(c.client);
        PostMouseClick(list.Handle(), screen, MouseAction{});
        PumpUntilIdle();
        EXPECT_EQ(list.Selection(), c.selected);
        EXPECT_EQ(Commands().size(), c.commands);
        EXPECT_EQ(FocusedWindow(), list.Handle()) << "the box takes the focus";
    }
}

// Twenty rows of 16 pixels in a box that shows six (96 pixels inside its sunken border).
TEST_F(ListBoxTest, RowsBelowTheViewAreReachedByScrollingAndSelectionsScrollIntoView)
{
    ListBox list;
    ASSERT_TRUE(list.Bind(Make(kListBoxClass, 35, style::kListBoxNotify | style::kVScroll)));
    for (int i = 0; i < 20; ++i)
        list.AddString(L"row " + std::to_wstring(i));
    struct Case {
        const char* what;
        MessageId id;
        WParam wParam;
        int top;
    };
    const Case cases[] = {
        {"line down", msg::kVScroll, MakeWParam(1, 0), 1},
        {"page down", msg::kVScroll, MakeWParam(3, 0), 7},
        {"thumb track", msg::kVScroll, MakeWParam(5, 9), 9},
        {"bottom: the last row at the bottom", msg::kVScroll, MakeWParam(7, 0), 14},
        {"line down past the end stays", msg::kVScroll, MakeWParam(1, 0), 14},
        {"wheel one notch up: three rows", msg::kMouseWheel, MakeWParam(0, 120), 11},
        {"wheel down", msg::kMouseWheel, MakeWParam(0, static_cast<std::uint16_t>(-240)), 14},
        {"top", msg::kVScroll, MakeWParam(6, 0), 0},
        {"line up at the top stays", msg::kVScroll, MakeWParam(0, 0), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Send(list.Handle(), c.id, c.wParam);
        EXPECT_EQ(list.TopIndex(), c.top);
    }

    EXPECT_EQ(list.SetSelection(15), 15);
    EXPECT_EQ(list.TopIndex(), 10) << "the selected row is the last one shown";
    EXPECT_EQ(list.ItemRect(15), (RectPx{2, 2 + 5 * 16, 140 - kScrollBarPx - 2, 2 + 6 * 16}));
    UserValue pick = std::wstring(L"row 2");
    EXPECT_EQ(Send(list.Handle(), msg::kUserSelect, 0, LParamFromPointer(&pick)), 1);
    EXPECT_EQ(list.TopIndex(), 2) << "a row above the view is shown first";

    EXPECT_TRUE(list.SetTopIndex(17));
    EXPECT_EQ(list.TopIndex(), 14) << "no scrolling past the end";
    PumpUntilIdle();
    PostMouseClick(list.Handle(), list.Handle().ToScreen({20, 2 + 16 + 3}), MouseAction{});
    PumpUntilIdle();
    EXPECT_EQ(list.Selection(), 15) << "a click picks the row shown there, not the row by offset";
    EXPECT_EQ(list.DeleteString(19), 19);
    EXPECT_EQ(list.TopIndex(), 13) << "a delete at the end pulls the view back";
    EXPECT_FALSE(list.SetTopIndex(40));
}

TEST_F(ListBoxTest, RowsTakeTheItemHeightSetAfterCreation)
{
    ListBox list;
    ASSERT_TRUE(list.Bind(Make(kListBoxClass, 12,
                               style::kListBoxOwnerDrawVariable | style::kListBoxHasStrings)));
    for (const wchar_t* text : {L"a", L"b"})
        list.AddString(text);
    EXPECT_FALSE(list.SetItemHeight(0));
    EXPECT_FALSE(list.SetItemHeight(256));
    ASSERT_TRUE(list.SetItemHeight(20));
    EXPECT_EQ(list.ItemHeight(), 20);
    const auto first = list.ItemRect(0), second = list.ItemRect(1);
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->Height(), 20);
    EXPECT_EQ(second->top - first->top, 20);
}

}  // namespace
}  // namespace host::test
