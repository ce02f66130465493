#include "host/ui/edit_box.h"

#include "host/ui/tests/controls_test_support.h"

namespace host::test {
namespace {

using EditBoxTest = ControlsTest;

TEST_F(EditBoxTest, ReplaceSelRespectsSelectionAndLimitAndNotifies)
{
    EditBox edit;
    ASSERT_TRUE(edit.Bind(Make(kEditClass, 20, 0, L"hello world")));
    edit.SetSel(6, -1);
    EXPECT_EQ(edit.Selection(), (TextSelection{6, 11}));
    edit.LimitText(12);
    edit.ReplaceSel(L"there!!");  // only 6 characters fit
    EXPECT_EQ(edit.Handle().Text(), L"hello there!");
    EXPECT_EQ(edit.Selection(), (TextSelection{12, 12}));
    EXPECT_EQ(Commands(), (std::vector<CommandSeen>{{20, notify::kEditChange}}));
}

TEST_F(EditBoxTest, SettingTextFromCodeDoesNotNotifyButTheUserDoes)
{
    const WindowHandle edit = Make(kEditClass, 21);
    edit.SetText(L"from code");
    EXPECT_TRUE(Commands().empty());
    UserValue typed = 250;
    EXPECT_EQ(Send(edit, msg::kUserSetValue, 0, LParamFromPointer(&typed)), 1);
    EXPECT_EQ(edit.Text(), L"250");
    EXPECT_EQ(Commands(), (std::vector<CommandSeen>{{21, notify::kEditChange}}));
}

TEST_F(EditBoxTest, ReadOnlyRefusesUserChanges)
{
    EditBox edit;
    ASSERT_TRUE(edit.Bind(Make(kEditClass, 22, 0, L"fixed")));
    edit.SetReadOnly(true);
    EXPECT_TRUE(edit.IsReadOnly());
    edit.ReplaceSel(L"x");
    UserValue typed = std::wstring(L"other");
    EXPECT_EQ(Send(edit.Handle(), msg::kUserSetValue, 0, LParamFromPointer(&typed)), 0);
    EXPECT_EQ(edit.Handle().Text(), L"fixed");
    EXPECT_TRUE(Commands().empty());
}

TEST_F(EditBoxTest, MultiLineCountsLinesAndSelectionClampsToTheText)
{
    EditBox edit;
    ASSERT_TRUE(edit.Bind(Make(kEditClass, 23, style::kEditMultiLine, L"a\r\nb\r\nc")));
    EXPECT_EQ(edit.LineCount(), 3);
    edit.SetSel(5, 99);
    EXPECT_EQ(edit.Selection(), (TextSelection{5, 7}));
    edit.SetSel(4, 2);
    EXPECT_EQ(edit.Selection(), (TextSelection{2, 4}));
}

}  // namespace
}  // namespace host::test
