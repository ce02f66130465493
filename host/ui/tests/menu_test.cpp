#include "host/ui/menu.h"

#include "host/ui/canvas.h"

#include "host/ui/tests/ui_test_support.h"

namespace host::test {
namespace {

class MenuTest : public UiTest {
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        menu.AddItem(10, L"&Copy");
        menu.AddItem(0, L"", kMenuSeparator);
        Menu& more = menu.AddSubMenu(L"More");
        more.AddItem(20, L"サイズ");
        more.AddItem(21, L"移動", kMenuGrayed);
        menu.AddItem(11, L"Paste", kMenuChecked);
        menu.AddItem(12, L"閉じる(&C)\tAlt+F4");
    }
    Menu menu;
};

TEST_F(MenuTest, ItemsByPositionAndById)
{
    EXPECT_EQ(menu.Count(), 5);
    EXPECT_EQ(menu.ItemText(0), L"&Copy");
    EXPECT_TRUE(menu.IsSeparator(1));
    EXPECT_EQ(menu.ItemId(1), 0);
    EXPECT_EQ(menu.ItemId(2), -1);
    ASSERT_NE(menu.SubMenu(2), nullptr);
    EXPECT_EQ(menu.SubMenu(2)->ItemText(1), L"移動");
    EXPECT_EQ(menu.PositionOf(11), 3);
    EXPECT_TRUE(menu.IsChecked(11));
    EXPECT_TRUE(menu.Check(11, false));
    EXPECT_FALSE(menu.IsChecked(11));
    EXPECT_FALSE(menu.IsEnabled(21));
    EXPECT_TRUE(menu.Enable(21));
    EXPECT_TRUE(menu.IsEnabled(21));
    EXPECT_TRUE(menu.SetItemText(20, L"Size"));
    EXPECT_FALSE(menu.Check(99));
    EXPECT_FALSE(menu.AddItem(0, L"no id"));
    EXPECT_TRUE(menu.RemoveById(20));
    EXPECT_EQ(menu.SubMenu(2)->Count(), 1);
    EXPECT_TRUE(menu.Remove(1));
    EXPECT_FALSE(menu.Remove(7));
    EXPECT_EQ(menu.Count(), 4);
}

TEST_F(MenuTest, TrackPopupTakesTheQueuedAnswer)
{
    struct Case {
        MenuAnswer answer;
        int expected;
    };
    const Case cases[] = {
        {{10, L"", false}, 10},
        {{0, L"copy", false}, 10},    // by text, caseless, without the mnemonic
        {{0, L"サイズ", false}, 20},  // inside a sub-menu
        {{0, L"閉じる", false}, 12},  // without the mnemonic group and the accelerator
        {{21, L"", false}, 0},        // greyed out: cancel
        {{0, L"Cut", false}, 0},      // no such item
        {{10, L"", true}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(ToUtf8(c.answer.itemText) + " " + std::to_string(c.answer.commandId));
        InputQueue::Get().Push(c.answer);
        EXPECT_EQ(TrackPopup(menu, {5, 5}, {}, kTrackReturnCommand), c.expected);
        EXPECT_TRUE(InputQueue::Get().IsEmpty());
    }
    EXPECT_EQ(Transcript::Get().Lines().front(), L"menu: Copy (10)");
}

TEST_F(MenuTest, WithoutTheReturnFlagTheOwnerGetsTheCommand)
{
    const WindowHandle owner = MakeTop();
    InputQueue::Get().Push(MenuAnswer{11});
    EXPECT_EQ(TrackPopup(menu, {0, 0}, owner), 1);
    PumpUntilIdle();
    EXPECT_EQ(LoggedWithout({}).back(),
              (LoggedMessage{owner, msg::kCommand, MakeWParam(11, 0), 0}));
}

TEST_F(MenuTest, EmptyQueueOrOtherInputCancelsAndLeavesTheInput)
{
    EXPECT_EQ(TrackPopup(menu, {0, 0}, {}, kTrackReturnCommand), 0);
    InputQueue::Get().Push(EnterKey{});
    EXPECT_EQ(TrackPopup(menu, {0, 0}, {}, kTrackReturnCommand), 0);
    EXPECT_EQ(InputQueue::Get().Size(), 1u);
}

TEST_F(MenuTest, ImagesSubMenusAtAPositionAndTheTitleAreDrawn)
{
    Menu own;
    own.AddItem(1, L"Red");
    own.AddItem(0, L"", kMenuSeparator);
    own.AddItem(2, L"Plain");
    Menu& sub = own.InsertSubMenu(0, L"Host items");
    sub.AddItem(3, L"Zoom");
    EXPECT_EQ(own.ItemText(0), L"Host items");
    EXPECT_EQ(own.FindCommandByText(L"zoom"), 3);
    const Bitmap red(16, 16, {255, 0, 0, 255});
    EXPECT_TRUE(own.SetItemImage(1, red));
    EXPECT_FALSE(own.SetItemImage(9, red));
    ASSERT_NE(own.ItemImage(1), nullptr);
    EXPECT_EQ(own.ItemImage(3), nullptr);
    own.SetTitle(L"Menu", {0, 0, 128}, {255, 255, 255});

    const Bitmap drawn = DrawMenu(own).RenderToBitmap();
    // Title row, sub-menu row, the red item's row, a separator and the plain row.
    EXPECT_EQ(drawn.Height(), 22 + 22 + 22 + 8 + 22 + 2);
    EXPECT_EQ(drawn.ColorAt(2, 5), (Rgb{0, 0, 128}));      // title background
    EXPECT_EQ(drawn.ColorAt(10, 1 + 44 + 10), (Rgb{255, 0, 0}));  // the image beside "Red"
    EXPECT_NE(drawn.ColorAt(10, 1 + 22 + 10), (Rgb{255, 0, 0}));  // none beside the sub-menu
}

TEST_F(MenuTest, ACheckedItemShowsItsTickOrAFrameRoundItsImage)
{
    Menu own;
    own.AddItem(1, L"On", kMenuChecked);
    own.AddItem(2, L"Off");
    own.AddItem(3, L"Pictured", kMenuChecked);
    EXPECT_TRUE(own.SetItemImage(2, Bitmap(16, 16, {255, 0, 0, 255})));  // by position
    const Bitmap drawn = DrawMenu(own).RenderToBitmap();
    // Dark pixels in the image column of a row: the tick.
    const auto darkInColumn = [&](int rowTop) {
        int dark = 0;
        for (int x = 4; x < 20; ++x)
            for (int y = rowTop; y < rowTop + 22; ++y)
                dark += drawn.ColorAt(x, y) == Rgb{0, 0, 0} ? 1 : 0;
        return dark;
    };
    EXPECT_GT(darkInColumn(1), 0) << "the checked item's tick";
    EXPECT_EQ(darkInColumn(1 + 22), 0) << "no tick beside an unchecked item";
    EXPECT_EQ(drawn.ColorAt(10, 1 + 44 + 10), (Rgb{255, 0, 0})) << "the image stays";
    EXPECT_NE(drawn.ColorAt(2, 1 + 44 + 10), (Rgb{240, 240, 240})) << "framed";
}

}  // namespace
}  // namespace host::test

#include "host/ui/messages.h"
#include "host/ui/system_menu.h"

namespace host::test {
namespace {

using SystemMenuTest = UiTest;

TEST_F(SystemMenuTest, AWindowWithAMenuBoxOffersTheStandardItemsEndingInClose)
{
    const WindowHandle window = MakeTop(style::kPopup | style::kCaption | style::kSysMenu);
    Menu* menu = SystemMenu(window);
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(SystemMenu(window), menu);  // kept, not made again
    ASSERT_EQ(menu->Count(), 7);
    EXPECT_EQ(menu->ItemId(0), system_command::kRestore);
    EXPECT_TRUE(menu->IsSeparator(5));
    EXPECT_EQ(menu->ItemId(6), system_command::kClose);
    EXPECT_TRUE(OffersSystemClose(window));
}

TEST_F(SystemMenuTest, RemovingCloseTakesItAndItsSeparatorOnce)
{
    const WindowHandle window = MakeTop(style::kPopup | style::kCaption | style::kSysMenu);
    ASSERT_TRUE(RemoveSystemClose(window));
    Menu* menu = SystemMenu(window);
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->Count(), 5);
    EXPECT_FALSE(menu->PositionOf(system_command::kClose).has_value());
    EXPECT_FALSE(menu->IsSeparator(menu->Count() - 1));
    EXPECT_EQ(menu->ItemId(4), system_command::kMaximize);
    EXPECT_FALSE(OffersSystemClose(window));
    EXPECT_FALSE(RemoveSystemClose(window));  // gone already
}

TEST_F(SystemMenuTest, NoMenuForAWindowWithoutAMenuBoxOrAGoneOne)
{
    const WindowHandle plain = MakeTop(style::kPopup | style::kCaption);
    EXPECT_EQ(SystemMenu(plain), nullptr);
    EXPECT_FALSE(RemoveSystemClose(plain));
    EXPECT_FALSE(OffersSystemClose(plain));

    const WindowHandle gone = MakeTop(style::kPopup | style::kSysMenu);
    ASSERT_TRUE(RemoveSystemClose(gone));
    ASSERT_TRUE(gone.Destroy());
    EXPECT_EQ(SystemMenu(gone), nullptr);
    // A new window never inherits the menu a gone one had trimmed.
    const WindowHandle fresh = MakeTop(style::kPopup | style::kSysMenu);
    EXPECT_TRUE(OffersSystemClose(fresh));
}

}  // namespace
}  // namespace host::test
