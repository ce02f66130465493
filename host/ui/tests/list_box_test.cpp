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

}  // namespace
}  // namespace host::test
