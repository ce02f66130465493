// The menu palette: its items from the menu file, ids and folders of added items, the commands
// its items send, its configured states, its private messages, the add-ins' access to its control
// and its picture.
#include "tarvo/common/windows/menu_palette.h"

#include "kxcomn/ui/bar_menu_ctrl.h"
#include "tarvo/common/windows/context_menus.h"
#include "tarvo/common/debug_level.h"
#include "tarvo/common/windows/palette_registry.h"
#include "tarvo_fixture.h"

#include "host/base/paths.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"
#include "host/editor/expressions.h"
#include "host/ui/frame_window.h"
#include "host/ui/message.h"
#include "host/ui/pump.h"
#include "host/ui/window_render.h"

#include <vector>

namespace tarvo::testing {
namespace {

struct MenuItemView {
    std::wstring caption;
    std::uint32_t id;
    std::wstring command;
    bool hasImage;
    bool operator==(const MenuItemView&) const = default;
};

class MenuPaletteTest : public TarvoTest {
protected:
    void TearDown() override
    {
        DestroyMenuPalette();
        DefaultMenuStyle() = {};
        TarvoTest::TearDown();
    }
    // The sample configuration: menu folder C:\kx\Menu, the given options.
    void Configure(const std::string& options = "ﾒﾆｭｰ=OPEN\nｱｲｺﾝ=32\n")
    {
        UseSettingsText("ﾒﾆｭｰ=C:\\kx\\Menu\nﾃﾞﾊﾞｯｸ=3\n", options);
    }
    static CKxMenu& Palette()
    {
        EXPECT_NE(MenuPalette(), nullptr);
        return *MenuPalette();
    }
    static CBarMenuCtrl& Bar() { return *Palette().MenuCtrl(); }

    static std::vector<MenuItemView> ItemsOf(int folder)
    {
        CBarMenuCtrl& bar = Bar();
        const int selected = bar.GetSelFolder();
        bar.SetAnimationTickCount(-1);
        bar.SetSelFolder(folder);
        std::vector<MenuItemView> items;
        for (int i = 0; i < bar.GetItemCount(); ++i)
            items.push_back({bar.GetItemText(i), bar.GetItemData(i),
                             bar.GetItemComName(bar.GetItemData(i)), bar.GetItemImage(i) >= 0});
        bar.SetSelFolder(selected);
        return items;
    }
    static std::vector<std::wstring> Folders()
    {
        std::vector<std::wstring> names;
        for (int f = 0; f < Bar().GetFolderCount(); ++f)
            names.push_back(Bar().GetFolderText(f));
        return names;
    }
    static host::Document& Doc() { return *host::DocumentManager::Get().Current(); }
    // Clicks the item with the id in the open folder, as the bar reports it.
    static void Click(std::uint32_t id)
    {
        CBarMenuCtrl& bar = Bar();
        for (int f = 0; f < bar.GetFolderCount(); ++f) {
            bar.SetAnimationTickCount(-1);
            bar.SetSelFolder(f);
            for (int i = 0; i < bar.GetItemCount(); ++i)
                if (bar.GetItemData(i) == id) {
                    (void)host::Send(Palette().Handle(), WM_BARMENU_NOTIFY, BarNotifyItemClick,
                                     (i << 16) | f);
                    return;
                }
        }
        ADD_FAILURE() << "no item " << id;
    }
};

TEST_F(MenuPaletteTest, TheMenuFileGivesFoldersAndItems)
{
    Configure();
    ASSERT_TRUE(CreateMenuPalette());
    // Folder names differing only in case are one folder; the short row is no item (id 104).
    EXPECT_EQ(Folders(), (std::vector<std::wstring>{L"配管", L"Tools"}));
    EXPECT_EQ(ItemsOf(0), (std::vector<MenuItemView>{
                              {L"配管", 100, L"KX_PIPE", true},
                              {L"注記", 103, L"KX_ANNO,1", false},  // a ".txt" image: no icon
                          }));
    EXPECT_EQ(ItemsOf(1), (std::vector<MenuItemView>{
                              {L"ダクト", 101, L"KX_DUCT", true},
                              {L"窓ズーム", 102, L"'KX_ZOOMW", true},
                              {L"ﾒﾆｭｰ", 105, L"KX_MENU", true},
                              {L"配管(再)", 106, L"KX_PIPE", true},
                          }));
    EXPECT_EQ(Bar().GetSelFolder(), 1);
    EXPECT_EQ(DebugLevel(), 3);
    // Both image lists hold one image per icon file (kxce.ico, named by four rows, and
    // duct.bmp), at the configured and the small size; the rows of one file share its image.
    host::ImageList* large = Bar().GetImageList(nullptr, 2);
    host::ImageList* small = Bar().GetImageList(nullptr, 1);
    ASSERT_NE(large, nullptr);
    ASSERT_NE(small, nullptr);
    EXPECT_EQ(large->Count(), 2);
    EXPECT_EQ(small->Count(), 2);
    // Folder Tools is selected: ダクト (duct.bmp), then 窓ズーム and ﾒﾆｭｰ (kxce.ico).
    EXPECT_EQ(Bar().GetItemImage(1), Bar().GetItemImage(2));
    EXPECT_NE(Bar().GetItemImage(0), Bar().GetItemImage(1));
    EXPECT_EQ(large->ImageSize(), (host::SizePx{32, 32}));
    EXPECT_EQ(small->ImageSize(), (host::SizePx{16, 16}));
    // The bitmap's title-colour background is see-through; its duct is not.
    const host::Bitmap duct = large->Image(Bar().GetItemImage(0));
    EXPECT_EQ(duct.At(0, 0).a, 0);
    EXPECT_EQ(duct.ColorAt(16, 16), (host::Rgb{90, 150, 230}));
    EXPECT_EQ(duct.At(16, 16).a, 255);
    // The icons went into the lists: none is left alive.
    EXPECT_EQ(host::LiveIconCount(), 0u);
}

// An icon path that would leave the host root is not read: the item comes without an icon and
// the menu file's line and field are named once.
TEST_F(MenuPaletteTest, AnIconPathLeavingTheRootIsNotReadAndIsNamed)
{
    Configure();
    WriteBytes(Installation() / "Menu" / "QZMEAEEEE2017.mni",
               "KX_PIPE|配管|配管|kxce.ico\nKX_DUCT|ダクト|配管|..\\..\\kxce.ico\n"
               "KX_MENU|ﾒﾆｭｰ|配管|..\\..\\kxce.ico\n");
    host::Transcript::Get().Clear();
    ASSERT_TRUE(CreateMenuPalette());
    EXPECT_EQ(ItemsOf(0), (std::vector<MenuItemView>{{L"配管", 100, L"KX_PIPE", true},
                                                     {L"ダクト", 101, L"KX_DUCT", false},
                                                     {L"ﾒﾆｭｰ", 102, L"KX_MENU", false}}));
    std::vector<std::wstring> said;
    for (const std::wstring& line : host::Transcript::Get().Lines())
        if (line.find(L"QZMEAEEEE2017.mni:") != std::wstring::npos)
            said.push_back(line);
    ASSERT_EQ(said.size(), 1u);
    EXPECT_NE(said[0].find(L"QZMEAEEEE2017.mni:2: field 4 (icon): \"..\\..\\kxce.ico\""),
              std::wstring::npos)
        << host::ToUtf8(said[0]);
}

TEST_F(MenuPaletteTest, AddedItemsTakeFreeIdsAndFolderNamesCaselessly)
{
    Configure("ｱｲｺﾝ=24\n");
    ASSERT_TRUE(CreateMenuPalette());
    EXPECT_EQ(Bar().GetImageList(nullptr, 2)->ImageSize(), (host::SizePx{24, 24}));
    std::vector<KXMenuParam> items{
        {L"A", L"KX_A", 101, host::kNoIcon},  // the file's KX_DUCT has 101: 5000
        {L"B", L"KX_B", 101, host::kNoIcon},  // 101 and 5000 in use: 4999
        {L"C", L"KX_C", 0, host::kNoIcon},    // asks for a free id: 4998
        {L"D", L"KX_D", 300, host::kNoIcon},  // free: kept
    };
    Palette().AddMenuItems(L"tools", items);
    EXPECT_EQ(items[0].id, 5000);
    EXPECT_EQ(items[1].id, 4999);
    EXPECT_EQ(items[2].id, 4998);
    EXPECT_EQ(items[3].id, 300);
    const std::vector<MenuItemView> tools = ItemsOf(1);
    ASSERT_EQ(tools.size(), 8u);
    EXPECT_EQ(tools[4], (MenuItemView{L"A", 5000, L"KX_A", false}));
    EXPECT_EQ(tools[7], (MenuItemView{L"D", 300, L"KX_D", false}));

    // An unknown folder is appended; the file's items keep their ids.
    std::vector<KXMenuParam> more{{L"E", L"KX_E", 100, host::kNoIcon}};
    Palette().AddMenuItems(L"Add-in", more);
    EXPECT_EQ(Folders(), (std::vector<std::wstring>{L"配管", L"Tools", L"Add-in"}));
    EXPECT_EQ(more[0].id, 4997);
    EXPECT_EQ(ItemsOf(0).front().id, 100u);
}

TEST_F(MenuPaletteTest, ItemsSendTheirCommandText)
{
    struct Case {
        const char* what;
        std::uint32_t id;
        const wchar_t* sent;
        bool activate;
        bool wrapUp;
    };
    const Case cases[] = {
        {"a plain command", 100, L"KX_PIPE ", false, true},
        {"a comma: the part before it, with the document activated", 103, L"KX_ANNO ", true, false},
        {"an apostrophe: sent whole, transparently", 102, L"'KX_ZOOMW ", false, true},
    };
    Configure();
    ASSERT_TRUE(host::DocumentManager::Get().New());
    ASSERT_TRUE(CreateMenuPalette());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Doc().PendingStrings().clear();
        Click(c.id);
        ASSERT_EQ(Doc().PendingStrings().size(), 1u);
        const auto& sent = Doc().PendingStrings().front();
        EXPECT_EQ(sent.text, c.sent);
        EXPECT_EQ(sent.options.activate, c.activate);
        EXPECT_EQ(sent.options.wrapUpInactive, c.wrapUp);
    }
    // The bar's own menu reports a command id in the high word: an item's id sends its command.
    Doc().PendingStrings().clear();
    (void)host::Send(Palette().Handle(), WM_BARMENU_NOTIFY, BarNotifyMenuCommand, 105 << 16);
    ASSERT_EQ(Doc().PendingStrings().size(), 1u);
    EXPECT_EQ(Doc().PendingStrings().front().text, L"KX_MENU ");
}

TEST_F(MenuPaletteTest, PaletteCodesShowHideAndSwitchTheDefaultMenu)
{
    Configure();
    ASSERT_TRUE(CreateMenuPalette());
    const host::WindowHandle palette = Palette().Handle();
    ASSERT_TRUE(Palette().IsShown());
    (void)host::Send(palette, WM_BARMENU_NOTIFY, BarNotifyMenuCommand, 96 << 16);
    host::PumpUntilIdle();
    EXPECT_FALSE(Palette().IsShown());
    (void)host::Send(palette, WM_BARMENU_NOTIFY, BarNotifyMenuCommand, 99 << 16);
    host::PumpUntilIdle();
    EXPECT_TRUE(Palette().IsShown());

    EXPECT_EQ(Palette().DefaultMenuStyle(), 1);
    EXPECT_FALSE(DefaultMenuStyle().ownerDrawn);
    (void)host::Send(palette, WM_BARMENU_NOTIFY, BarNotifyMenuCommand, 97 << 16);
    EXPECT_EQ(Palette().DefaultMenuStyle(), -1);
    EXPECT_TRUE(DefaultMenuStyle().ownerDrawn);
    EXPECT_EQ(Palette().ShowContextMenu({10, 10}), 0);  // the palette set offers no menu
    EXPECT_EQ(Palette().MenuDrawMode(), 3);
    (void)host::Send(palette, WM_BARMENU_NOTIFY, BarNotifyMenuCommand, 98 << 16);
    EXPECT_EQ(Palette().MenuDrawMode(), 7);
}

TEST_F(MenuPaletteTest, TheConfiguredStateDecidesHowThePaletteStarts)
{
    struct Case {
        const char* what;
        std::string options;
        bool drawManager;
        std::string config;  // [環境設定] of KxConfig.ini
        bool shown;
        bool closes;  // the host may close it (neither OPEN nor CLOSE)
    };
    const Case cases[] = {
        {"OPEN: docked at the left", "ﾒﾆｭｰ=OPEN\n", false, "", true, false},
        {"CLOSE: created hidden", "ﾒﾆｭｰ=CLOSE\n", false, "", false, false},
        {"a design-manager installation counts as CLOSE", "ﾒﾆｭｰ=OPEN\n", true, "", false, false},
        {"MENU=OFF hides it on newer hosts", "ﾒﾆｭｰ=OPEN\n", false, "MENU=OFF\n", false, false},
        {"another state: shown, and closes", "ﾒﾆｭｰ=AUTO\n", false, "", true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        Configure(c.options);
        if (c.drawManager)
            WriteBytes(SystemDir() / "DrawManager.csv", "");
        WriteBytes(SystemDir() / "KxConfig.ini", "[環境設定]\n" + c.config);
        ASSERT_TRUE(CreateMenuPalette());
        host::PumpUntilIdle();
        EXPECT_EQ(Palette().IsShown(), c.shown);
        EXPECT_EQ(Palette().DockedOnce(), c.shown);
        if (c.shown) {
            EXPECT_EQ(Palette().DockedSide(), host::DockSide::Left);
            // Docked at a side the control fills the palette, its folders stacked.
            EXPECT_EQ(Palette().AlignMargin(), 8);
            EXPECT_TRUE(Bar().IsVertical());
            EXPECT_EQ(Bar().Handle().PlacedRect().Width(), Palette().Handle().ClientRect().Width());
        }
        // KX_MENU again shows it, docked.
        ASSERT_TRUE(CreateMenuPalette());
        host::PumpUntilIdle();
        EXPECT_TRUE(Palette().IsShown());
        EXPECT_EQ(Palette().OnCloseRequest(), c.closes);
        if (!c.closes) {
            EXPECT_FALSE(Palette().IsShown());
        }
    }
}

TEST_F(MenuPaletteTest, WithoutAMenuFolderOrFileThereIsNoPalette)
{
    UseSettingsText("", "ﾒﾆｭｰ=OPEN\n");
    EXPECT_FALSE(CreateMenuPalette());
    EXPECT_EQ(MenuPalette(), nullptr);
    EXPECT_EQ(KXAddinGetMenuCtrl(), nullptr);
    ASSERT_EQ(host::Transcript::Get().MessageBoxes().size(), 1u);
    EXPECT_EQ(host::Transcript::Get().MessageBoxes()[0].text, L"Korvex「メニューがありません。」");

    // A menu folder without the menu file: no palette, no message.
    Configure();
    fs::remove(Installation() / "Menu" / "QZMEAEEEE2017.mni");
    EXPECT_FALSE(CreateMenuPalette());
    EXPECT_EQ(host::Transcript::Get().MessageBoxes().size(), 1u);

    // KX_MENU tries anew.
    fs::copy_file(TestData() / "menu" / "QZMEAEEEE2017.mni",
                  Installation() / "Menu" / "QZMEAEEEE2017.mni");
    EXPECT_TRUE(CreateMenuPalette());
    EXPECT_EQ(KXAddinGetMenuCtrl(), Palette().MenuCtrl());
}

TEST_F(MenuPaletteTest, PrivateMessagesReachTheirWork)
{
    Configure();
    auto plan = host::DocumentManager::Get().New();
    auto other = host::DocumentManager::Get().New();
    ASSERT_TRUE(plan);
    ASSERT_TRUE(other);
    ASSERT_TRUE(CreateMenuPalette());
    const host::WindowHandle palette = Palette().Handle();

    // 0x4402 calls the callback registered for it with its wParam.
    std::vector<host::WParam> heard;
    Palette().RegisterCallback(kKxRunPendingWork, [&](host::WParam w) { heard.push_back(w); });
    (void)host::Send(palette, kKxRunPendingWork, 100, 0);
    EXPECT_EQ(heard, std::vector<host::WParam>{100});

    // 0x1400 with 1 activates the document in lParam.
    ASSERT_EQ(host::DocumentManager::Get().Current(), *other);
    (void)host::Send(palette, kKxMenuDocument, 1,
                     static_cast<host::LParam>(reinterpret_cast<std::uintptr_t>(*plan)));
    EXPECT_EQ(host::DocumentManager::Get().Current(), *plan);

    // Otherwise KX_INIT goes to the current document, not echoed.
    Doc().PendingStrings().clear();
    (void)host::Post(palette, kKxMenuDocument, 0, 0);
    host::PumpUntilIdle();
    ASSERT_FALSE(Doc().PendingStrings().empty());
    EXPECT_EQ(Doc().PendingStrings().front().text, L"KX_INIT ");
    EXPECT_FALSE(Doc().PendingStrings().front().options.echo);

    // Without a document it is offered as an expression, which the host refuses with a line.
    host::DocumentManager::Get().CloseAll();
    host::Transcript::Get().Clear();
    (void)host::Send(palette, kKxMenuDocument, 0, 0);
    EXPECT_NE(host::Transcript::Get().Text().find(L"(command \"KX_INIT\")"), std::wstring::npos);
}

TEST_F(MenuPaletteTest, ThePaletteIsPictured)
{
    Configure();
    ASSERT_TRUE(CreateMenuPalette());
    host::PumpUntilIdle();
    const fs::path png = Root() / "menu_palette.png";
    ASSERT_EQ(host::RenderWindowToPng(Palette().Handle(), host::PathToText(png)), host::Status::Ok);
    auto image = host::ReadImageFile(host::PathToText(png));
    ASSERT_TRUE(image) << image.error().message;
    EXPECT_EQ(image->Width(), Palette().Handle().ScreenRect().Width());
    EXPECT_EQ(image->Height(), Palette().Handle().ScreenRect().Height());
    // The open folder shows the duct bitmap among its icons.
    int duct = 0;
    for (int y = 0; y < image->Height(); ++y)
        for (int x = 0; x < image->Width(); ++x)
            duct += image->ColorAt(x, y) == host::Rgb{90, 150, 230} ? 1 : 0;
    EXPECT_GT(duct, 100);
}

// A folder's window that notes the messages it gets.
class NotingFolderWindow : public host::Window {
public:
    ~NotingFolderWindow() override = default;
    host::LResult OnMessage(host::Message& m) override
    {
        if (m.id == kKxMenuFolderRefresh || m.id == kKxMenuFolderSelected)
            heard.push_back({m.id, m.wParam});
        return Default(m);
    }
    std::vector<std::pair<host::MessageId, host::WParam>> heard;
};

TEST_F(MenuPaletteTest, FolderWindowsHearOfTheirSelectionAndRefresh)
{
    Configure();
    ASSERT_TRUE(CreateMenuPalette());
    NotingFolderWindow view;
    ASSERT_TRUE(view.Create({.style = host::style::kChild, .parent = Bar().Handle()}));
    const int folder = Bar().AddFolderBar(L"View", view.Handle(), 0);
    Bar().SetAnimationTickCount(-1);
    Bar().SetSelFolder(folder);  // the bar tells the palette, which tells the folder's window
    (void)host::Send(Palette().Handle(), kKxMenuFolderRefresh, 0, 0);
    host::PumpUntilIdle();
    using Heard = std::vector<std::pair<host::MessageId, host::WParam>>;
    EXPECT_EQ(view.heard, (Heard{{kKxMenuFolderSelected, 0}, {kKxMenuFolderRefresh, 0x1404}}));
}

TEST_F(MenuPaletteTest, TheLookComesFromTheOptions)
{
    Configure("ﾃﾞﾌｫﾙﾄ ﾒﾆｭｰ=KX\nBR=10\nKX=20\nBB=30\nTR=200\n");
    ASSERT_TRUE(CreateMenuPalette());
    EXPECT_EQ(Palette().DefaultMenuStyle(), -1);
    EXPECT_EQ(Palette().TitleBackground(), (host::Rgb{10, 20, 30}));
    EXPECT_EQ(Palette().TitleText(), (host::Rgb{200, 0, 0}));
    // The default menu follows: owner-drawn, in the palette's colours, with its icons.
    EXPECT_TRUE(DefaultMenuStyle().ownerDrawn);
    EXPECT_EQ(DefaultMenuStyle().titleBackground, (host::Rgb{10, 20, 30}));
    ASSERT_TRUE(DefaultMenuStyle().iconOf);
    EXPECT_EQ(DefaultMenuStyle().iconOf(L"kx_duct"), L"duct.bmp");
    EXPECT_EQ(DefaultMenuStyle().iconOf(L"KX_NONE"), L"");
}

}  // namespace
}  // namespace tarvo::testing
