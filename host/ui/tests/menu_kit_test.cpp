// Titled pop-up menus with icons: what a shown menu offered, the queued answer, and the
// process-wide options.
#include "host/ui/menu_kit.h"

#include "host/ui/os_version.h"
#include "host/ui/tests/ui_test_support.h"

namespace host::test {
namespace {

using MenuKitTest = UiTest;

TEST_F(MenuKitTest, AShownMenuRecordsItsTitleIconsSubMenusAndChecks)
{
    ForgetShownMenu();
    const Bitmap icon(16, 16, Rgba{10, 20, 30, 255});
    TitledMenu menu;
    menu.SetTitle(L"Pipes  Korvex", 26);
    menu.SetTitleColors({0x50, 0x50, 0x80}, {255, 255, 255});
    menu.SetIconColor({255, 255, 255});
    EXPECT_TRUE(menu.AddItem(101, L"Valve", 0, &icon));
    TitledMenu& sub = menu.AddSubMenu(L"Ducts", &icon);
    sub.SetTitleColors({1, 2, 3}, {4, 5, 6});
    EXPECT_TRUE(sub.AddItem(201, L"Fan"));
    EXPECT_TRUE(menu.AddItem(0, L"", kMenuSeparator));
    EXPECT_TRUE(menu.AddItem(99, L"Menu", kMenuChecked));
    EXPECT_FALSE(menu.AddItem(0, L"no id"));

    InputQueue::Get().Push(MenuAnswer{0, L"Fan"});
    EXPECT_EQ(menu.Track({40, 50}, {}, kTrackReturnCommand), 201);
    const auto shown = LastShownMenu();
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->title, L"Pipes  Korvex");
    EXPECT_EQ(shown->titleStyle, 26);
    EXPECT_EQ(shown->titleBack, (Rgb{0x50, 0x50, 0x80}));
    EXPECT_EQ(shown->iconColor, (Rgb{255, 255, 255}));
    struct Expected {
        int id;
        const wchar_t* text;
        bool checked;
        bool hasIcon;
        std::size_t subMenus;
    };
    const Expected entries[] = {{101, L"Valve", false, true, 0},
                                {-1, L"Ducts", false, true, 1},
                                {0, L"", false, false, 0},
                                {99, L"Menu", true, false, 0}};
    ASSERT_EQ(shown->entries.size(), std::size(entries));
    for (std::size_t i = 0; i < std::size(entries); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(shown->entries[i].id, entries[i].id);
        EXPECT_EQ(shown->entries[i].text, entries[i].text);
        EXPECT_EQ(shown->entries[i].checked, entries[i].checked);
        EXPECT_EQ(shown->entries[i].hasIcon, entries[i].hasIcon);
        EXPECT_EQ(shown->entries[i].subMenu.size(), entries[i].subMenus);
    }
    EXPECT_EQ(shown->entries[1].subMenu[0].titleText, (Rgb{4, 5, 6}));
    EXPECT_EQ(shown->entries[1].subMenu[0].entries[0].id, 201);
    EXPECT_NE(Transcript::Get().Text().find(L"menu title: Pipes  Korvex"), std::wstring::npos);

    // With nothing queued the menu is cancelled.
    EXPECT_EQ(menu.Track({40, 50}, {}, kTrackReturnCommand), 0);
    ForgetShownMenu();
    EXPECT_FALSE(LastShownMenu());
}

TEST_F(MenuKitTest, TheOptionsStartFromTheSystemAndResetToIt)
{
    EXPECT_EQ(MenuKit().shellType, QueryOsVersion().major);
    MenuKit() = {3, false, true, 9};
    TitledMenu menu;
    menu.AddItem(1, L"One");
    menu.Track({0, 0}, {}, kTrackReturnCommand);
    ASSERT_TRUE(LastShownMenu());
    ResetMenuKit();
    EXPECT_EQ(MenuKit().drawMode, 1);
    EXPECT_TRUE(MenuKit().selectDisabled);
    EXPECT_FALSE(MenuKit().blending);
    EXPECT_EQ(MenuKit().shellType, QueryOsVersion().major);
    EXPECT_FALSE(LastShownMenu());
}

}  // namespace
}  // namespace host::test
