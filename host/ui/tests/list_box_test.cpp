#include "host/ui/list_box.h"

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

}  // namespace
}  // namespace host::test
