// The menu palette: creation by KX_MENU, its items from the menu file, its private messages and
// the commands its items send.
#include "tarvo/common/windows/menu_palette.h"

#include "hostutil/commands.h"
#include "kxcomn/data/data_warnings.h"
#include "kxcomn/data/tables.h"
#include "kxcomn/ui/bar_menu_ctrl.h"
#include "tarvo/common/windows/context_menus.h"
#include "tarvo/common/entity_reactor_data.h"
#include "tarvo/common/plugin_settings.h"
#include "tarvo/common/debug_level.h"
#include "tarvo/common/settings_access.h"
#include "tarvo/common/windows/menu_palette_icons.h"
#include "tarvo/common/windows/palette_registry.h"

#include "host/base/format.h"
#include "host/base/numbers.h"
#include "host/base/paths.h"
#include "host/base/text.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"
#include "host/editor/expressions.h"
#include "host/ui/dialogs.h"
#include "host/ui/frame_window.h"
#include "host/ui/message.h"
#include "host/ui/messages.h"
#include "host/ui/os_version.h"

#include <algorithm>
#include <set>
#include <unordered_map>

namespace tarvo {

namespace {

// Builds a dockable palette of folders and items from a "|"-separated menu file and turns clicks
// into host commands. CreateMenuPalette makes the window, whose create message runs OnCreate to
// load colours, icons and items; the palette then goes into the registry, where MenuPalette finds
// it again. Notifications of the menu control come through OnMessage to OnBarNotify and end as an
// item's command or, when the id belongs to no item, as a palette code. Reactor work takes a side
// path: a callback registered for a private message, which OnMessage tries before its own cases.
constexpr wchar_t kMenuPaletteTitle[] = L"ﾒﾆｭｰ";
constexpr wchar_t kMenuOptionSection[] = L"ｵﾌﾟｼｮﾝ";
constexpr wchar_t kMenuEnvironmentSection[] = L"環境設定";
constexpr wchar_t kMenuMissingMessage[] = L"Korvex「メニューがありません。」";
constexpr host::RectPx kMenuPaletteRect{0, 0, 58, 470};
constexpr host::RectPx kMenuControlRect{0, 0, 65, 800};
constexpr int kMenuControlId = 6023;
constexpr unsigned kMenuControlExStyle = 0x20000;
// Row i of the menu file asks for id 100 + i, just above the palette codes 96 to 99, so a row's
// own id cannot hide one of them.
constexpr int kMenuFirstRowId = 100;
// Ids for items without a usable one are searched from here downwards.
constexpr std::int32_t kMenuFreeIdStart = 5000;
constexpr int kMenuSmallIconPx = 16;

// Palette codes of the bar's own pop-up menu.
constexpr int kMenuCodeShow = 99;
constexpr int kMenuCodeDrawMode = 98;
constexpr int kMenuCodeDefaultStyle = 97;
constexpr int kMenuCodeHide = 96;

// The palette's configured state, [ｵﾌﾟｼｮﾝ] ﾒﾆｭｰ: "OPEN", "CLOSE" or anything else. A
// design-manager installation keeps the palette closed.
std::wstring MenuPaletteState()
{
    if (host::PathExists(GetDrawManagerCsvPath()))
        return L"CLOSE";
    return ReadSetting(kMenuOptionSection, L"ﾒﾆｭｰ");
}

bool IsMenuOpenOrClose(const std::wstring& state)
{
    return state == L"OPEN" || state == L"CLOSE";
}

// The host release year: four characters of the settings file's name from its tenth.
int MenuHostYear()
{
    // The position counts from zero: a name whose tenth to thirteenth characters are "2010" gives
    // 2010.
    return host::WtoI(host::Mid(Settings().settingsFile, 9, 4));
}

// A missing key and an empty value both give the fallback; a written 0 is taken as 0.
int MenuOptionNumber(const wchar_t* key, int fallback)
{
    const std::wstring value = ReadSetting(kMenuOptionSection, key);
    return value.empty() ? fallback : host::WtoI(value);
}

host::Rgb MenuOptionColour(const wchar_t* red, const wchar_t* green, const wchar_t* blue,
                           host::Rgb fallback)
{
    // Clamped before the narrowing cast, which would otherwise wrap: 300 becomes 255 here instead
    // of 44.
    const auto channel = [](int value) {
        return static_cast<std::uint8_t>(std::clamp(value, 0, 255));
    };
    return {channel(MenuOptionNumber(red, fallback.r)),
            channel(MenuOptionNumber(green, fallback.g)),
            channel(MenuOptionNumber(blue, fallback.b))};
}

// The menu file: the settings file's name up to its last ".", then "mni", in the menu folder.
std::wstring MenuPaletteFilePath(const std::wstring& menuFolder)
{
    const std::wstring& settings = Settings().settingsFile;
    const int dot = host::FindLast(settings, L'.');
    // Keeps the dot in the stem: "a.b.ini" gives "a.b.mni", and a name without a dot, "a", gives
    // "a.mni".
    const std::wstring stem = dot < 0 ? settings + L"." : settings.substr(0, dot + 1);
    return JoinPath(menuFolder, stem + L"mni");
}

// Sends KX_INIT to the current document, or queues it as an expression when there is none or the
// document refuses the text. The mouse move wakes a view the cursor is not over, so that the
// queued text is taken at once.
void RunKxInitFromMenu()
{
    host::Document* doc = host::DocumentManager::Get().Current();
    host::Status sent = host::Status::Refused;
    if (doc != nullptr) {
        host::SendOptions options;
        options.activate = true;
        options.echo = false;
        sent = doc->SendString(L"KX_INIT ", options);
        const host::WindowHandle view = doc->ViewHandle();
        if (host::Succeeded(sent) && !view.IsNull()) {
            const host::RectPx client = view.ClientRect();
            // The position is the centre of the client area, packed with y in the high word and x
            // in the low one: a client of 800 by 600 gives x 400, y 300. The mask keeps x out of
            // the half that holds y.
            if (!view.ScreenRect().Contains(host::CursorPos())) {
                const int x = (client.left + client.right) / 2;
                const int y = (client.top + client.bottom) / 2;
                (void)host::Send(view, host::msg::kMouseMove, 0,
                                 static_cast<host::LParam>((y << 16) | (x & 0xFFFF)));
            }
        }
    }
    // Only these two cases fall back to the queue, so a command the document accepted is not run a
    // second time.
    if (doc == nullptr || sent == host::Status::Refused)
        (void)host::QueueExpression(L"(command \"KX_INIT\")\n");
}

}  // namespace

// Null when nothing is registered under this kind or when it is not a CKxMenu, so callers must
// test the result.
CKxMenu* MenuPalette()
{
    return dynamic_cast<CKxMenu*>(FindPalette(PaletteKind::Menu));
}

bool CreateMenuPalette()
{
    // A registered palette whose window is gone does not count as existing; a new one is built
    // then.
    if (CKxMenu* existing = MenuPalette(); existing != nullptr && existing->Handle().Exists()) {
        host::MainFrame().ShowBar(*existing, true, true);
        return true;
    }
    // -1 has the default menu drawn in the palette's look, 1 leaves it plain; OnCreate and
    // OnPaletteCode compare against these two values.
    auto palette = std::make_unique<CKxMenu>(
        ReadSetting(kMenuOptionSection, L"ﾃﾞﾌｫﾙﾄ ﾒﾆｭｰ") == L"KX" ? -1 : 1);
    const std::wstring state = MenuPaletteState();
    const unsigned style = host::style::kChild | host::style::kVisible | host::style::kClipChildren;
    // Create also fails when OnCreate returns false, for instance without a menu folder. Nothing
    // has been registered by then, and the unique_ptr frees the palette.
    if (!palette->Create(kMenuPaletteTitle, style, kMenuPaletteRect, host::MainFrame(), 0))
        return false;
    constexpr unsigned kSides = host::dock_side::kLeft | host::dock_side::kRight;
    palette->SetDockSides(kSides);
    // The frame must accept the sides as well; adding them to its present ones keeps the sides
    // other bars use.
    host::MainFrame().AllowDocking(host::MainFrame().DockingSides() | kSides);
    // "CLOSE" hides the palette whatever the year. MENU=OFF counts only after 2008: with OFF a
    // 2008 host shows the palette and a 2009 host hides it.
    const bool hidden =
        state == L"CLOSE" ||
        (MenuHostYear() > 2008 &&
         ReadKey(ConfigFile(), kMenuEnvironmentSection, L"MENU").value_or(L"") == L"OFF");
    // Set before the palette is registered, so whoever finds it in the registry can already send
    // this message.
    palette->RegisterCallback(kKxRunPendingWork, [](host::WParam) { RunPendingReactorWork(); });
    // Taken before the move, which leaves the local pointer null; the object itself stays in place
    // under its new owner.
    CKxMenu& created = *palette;
    RegisterPalette(PaletteKind::Menu, std::move(palette));
    // A palette hidden here has not been docked yet; the first ShowDocked does that.
    if (hidden)
        host::MainFrame().ShowBar(created, false, false);
    else
        created.ShowDocked();
    return true;
}

void DestroyMenuPalette()
{
    DestroyPalette(PaletteKind::Menu);
}

void SendPendingReactorWork()
{
    // Sent, not posted, so the pending work has run when this returns. Without a palette or window
    // nothing happens and the work stays pending. The callback ignores the 100.
    if (CKxMenu* palette = MenuPalette(); palette != nullptr && !palette->Handle().IsNull())
        (void)host::Send(palette->Handle(), kKxRunPendingWork, 100, 0);
}

}  // namespace tarvo

// Null while no palette is registered. The control belongs to the palette, so the pointer must not
// be used after DestroyMenuPalette.
extern "C" CBarMenuCtrl* KXAddinGetMenuCtrl() noexcept
{
    const CKxMenu* palette = tarvo::MenuPalette();
    return palette != nullptr ? palette->MenuCtrl() : nullptr;
}

CKxMenu::CKxMenu(int defaultMenuStyle) : m_defaultMenuStyle(defaultMenuStyle) {}
CKxMenu::~CKxMenu() = default;

// One callback per message: a second registration replaces the first, and an empty function
// removes it. Callbacks come before the switch in OnMessage, so one set for a message handled
// there takes that handling away.
void CKxMenu::RegisterCallback(host::MessageId message, std::function<void(host::WParam)> callback)
{
    if (callback)
        m_callbacks[message] = std::move(callback);
    else
        m_callbacks.erase(message);
}

// Runs inside window creation, once the base class has handled the message; false makes OnMessage
// answer -1, which stops the creation. The colours are read first because loading the icons needs
// the title background.
bool CKxMenu::OnCreate()
{
    (void)tarvo::ReadDebugLevel();
    m_titleBackground = tarvo::MenuOptionColour(L"BR", L"KX", L"BB", {255, 200, 0});
    m_titleText = tarvo::MenuOptionColour(L"TR", L"TG", L"TB", {0, 0, 0});

    m_menu = std::make_unique<CBarMenuCtrl>();
    if (m_menu->Create(host::style::kChild | host::style::kVisible, tarvo::kMenuControlRect,
                       Handle(), tarvo::kMenuControlId, 0, tarvo::kMenuControlExStyle) == 0)
        return false;
    const int largePx = tarvo::MenuOptionNumber(L"ｱｲｺﾝ", 32);
    (void)m_largeImages.Create(largePx, largePx,
                               host::image_list::kColor32 | host::image_list::kMask);
    (void)m_smallImages.Create(tarvo::kMenuSmallIconPx, tarvo::kMenuSmallIconPx,
                               host::image_list::kColor32 | host::image_list::kMask);

    const std::wstring menuFolder = tarvo::MenuFolder();
    if (menuFolder.empty()) {
        (void)host::ShowMessageBox(Handle(), tarvo::kMenuMissingMessage, L"",
                                   host::MessageBoxButtons::Ok, host::MessageBoxIcon::Error);
        return false;
    }
    (void)m_menu->SetImageList(&m_largeImages, 2);
    (void)m_menu->SetImageList(&m_smallImages, 1);
    const std::wstring menuFile = tarvo::MenuPaletteFilePath(menuFolder);
    // Fields of a row: 0 command, 1 caption, 2 folder, 3 icon path.
    auto rows = kxcomn::ReadNumberedTable(menuFile, 0, L'|');
    if (!rows)
        return false;
    std::vector<std::pair<std::wstring, std::wstring>> iconsByCommand;
    // Each icon file is read and put into the image lists once, however many rows name it: a
    // menu file of many rows reads in linear time and memory.
    std::unordered_map<std::wstring, int> imageOfFile;
    for (std::size_t i = 0; i < rows->size(); ++i) {
        const host::StringList& row = (*rows)[i].fields;
        // A row without its four fields names no folder or icon: it is not an item.
        if (row.size() < 4)
            continue;
        // An icon path that would leave the host root is not read: the item has no icon.
        if (!host::StaysBelowRoot(row[3]) && imageOfFile.emplace(row[3], -1).second)
            kxcomn::WarnDataOnce(host::Format(L"%s:%d: field 4 (icon): \"%s\" leaves the host "
                                              L"root; the item has no icon",
                                              menuFile, (*rows)[i].line, row[3]));
        // No entry means the icon file has not been read yet, -1 that it gives no image, any other
        // value is its index in the image lists. A path refused just above is already entered as
        // -1, so it is found here and never loaded.
        const auto known = imageOfFile.find(row[3]);
        // The id follows the row's position, not the count of items: the fourth row asks for 103
        // even when an earlier row was skipped.
        std::vector<KXMenuParam> items{
            {row[1], row[0], static_cast<std::int32_t>(i) + tarvo::kMenuFirstRowId,
             known != imageOfFile.end()
                 ? host::kNoIcon
                 : tarvo::LoadMenuItemIcon(row[3], largePx, m_titleBackground)}};
        // Must be worked out before AddMenuItems, which destroys the icon and resets the field to
        // kNoIcon.
        const bool loaded = known == imageOfFile.end() && items.front().icon != host::kNoIcon;
        AddMenuItems(row[2], items, known != imageOfFile.end() ? known->second : -1);
        if (known == imageOfFile.end())
            imageOfFile.emplace(row[3], loaded ? m_largeImages.Count() - 1 : -1);
        iconsByCommand.emplace_back(row[0], row[3]);
    }

    // The default menu draws itself in the palette's colours and with its icons.
    tarvo::DefaultMenuLook& look = tarvo::DefaultMenuStyle();
    look.ownerDrawn = m_defaultMenuStyle == -1;
    look.titleBackground = m_titleBackground;
    look.titleText = m_titleText;
    // The function owns the list, since it is called long after OnCreate has returned. For a
    // command named by several rows the first row's icon counts; an unknown command gives an empty
    // path.
    look.iconOf = [icons = std::move(iconsByCommand)](const std::wstring& command) {
        for (const auto& [itemCommand, icon] : icons)
            if (host::EqualCaseless(itemCommand, command))
                return icon;
        return std::wstring();
    };

    m_menu->Handle().Invalidate();
    m_menu->SetSelFolder(m_menu->GetFolderCount() > 1 ? 1 : 0);
    return true;
}

// Puts the items into the folder of that name (caseless), made when there is none. It takes over
// the items' icons, destroying them and clearing the fields, and writes the ids really used back
// into items. sharedImage serves the items that bring no icon image of their own.
void CKxMenu::AddMenuItems(const std::wstring& folder, std::vector<KXMenuParam>& items,
                           int sharedImage)
{
    if (!m_menu)
        return;
    int target = -1;
    for (int f = 0; f < m_menu->GetFolderCount() && target < 0; ++f)
        if (host::EqualCaseless(m_menu->GetFolderText(f), folder))
            target = f;
    if (target < 0)
        target = m_menu->AddFolder(folder.c_str(), 0);
    for (KXMenuParam& item : items) {
        int image = sharedImage;
        // Both lists get the image in the same step, so their counts stay equal and one index is
        // good for the large and the small icon.
        if (const host::Bitmap* icon = host::IconImage(item.icon)) {
            (void)m_largeImages.Add(tarvo::ScaledImage(*icon, m_largeImages.ImageSize().cx));
            (void)m_smallImages.Add(tarvo::ScaledImage(*icon, m_smallImages.ImageSize().cx));
            image = m_largeImages.Count() - 1;
        }
        if (item.icon != host::kNoIcon)
            (void)host::DestroyIcon(item.icon);
        item.icon = host::kNoIcon;
        // Id 0 means the caller has no wish. A taken id is replaced by the first free one from
        // 5000 down: 5000, then 4999 and so on. Ids must be unique because RunCommandOf finds the
        // command by id alone.
        std::int32_t id = item.id == 0 ? tarvo::kMenuFreeIdStart : item.id;
        if (m_menu->HasItemData(static_cast<std::uint32_t>(id))) {
            id = tarvo::kMenuFreeIdStart;
            while (id > 0 && m_menu->HasItemData(static_cast<std::uint32_t>(id)))
                --id;
        }
        item.id = id;
        (void)m_menu->InsertItem(target, -1, item.caption.c_str(), image,
                                 static_cast<std::uint32_t>(id), item.command);
    }
}

void CKxMenu::OnSizeChanged(host::RectPx clientRect, bool floating, int)
{
    // A size change can come while the control is not made yet or its window is already gone.
    if (!m_menu || !m_menu->Handle().Exists())
        return;
    const std::optional<host::DockSide> side = DockedSide();
    // A floating palette just fills its client area; alignment and margin keep the values of the
    // last docking.
    if (floating || !side) {
        (void)m_menu->Handle().Place(clientRect);
        return;
    }
    if (*side == host::DockSide::Top || *side == host::DockSide::Bottom) {
        host::RectPx rect = clientRect;
        // Only the left edge moves, so the control is 6 pixels narrower than the client area.
        rect.left += 6;
        m_menu->SetAlign(false);
        m_alignMargin = 20;
        (void)m_menu->Handle().Place(rect);
    } else {
        m_menu->SetAlign(true);
        m_alignMargin = 8;
        (void)m_menu->Handle().Place(clientRect);
    }
}

bool CKxMenu::OnCloseRequest()
{
    // The setting is read anew at each request. With "OPEN" or "CLOSE", which includes a
    // design-manager installation, the palette is hidden and the close refused, so its items
    // survive until it is shown again. Other values, an empty one too, let it close.
    if (!tarvo::IsMenuOpenOrClose(tarvo::MenuPaletteState()))
        return true;
    if (IsDocked() || IsFloating())
        host::MainFrame().ShowBar(*this, false, false);
    return false;
}

bool CKxMenu::ExtendContextMenu(host::Menu&, int, int)
{
    return false;
}

void CKxMenu::ShowDocked()
{
    host::MainFrame().ShowBar(*this, true, true);
    // Docked on the left only the first time; later calls leave the bar where the user has moved
    // it.
    if (!m_dockedOnce) {
        (void)host::MainFrame().DockBar(*this, host::DockSide::Left);
        m_dockedOnce = true;
    }
}

// Codes come from OnBarNotify as ids that match no item. Unknown ones are ignored.
void CKxMenu::OnPaletteCode(int code)
{
    switch (code) {
        case tarvo::kMenuCodeShow:
            ShowDocked();
            break;
        case tarvo::kMenuCodeHide:
            host::MainFrame().ShowBar(*this, false, false);
            break;
        case tarvo::kMenuCodeDefaultStyle:
            m_defaultMenuStyle = m_defaultMenuStyle == 1 ? -1 : 1;
            // The default menu reads its own copy of the choice, so both must change together.
            tarvo::DefaultMenuStyle().ownerDrawn = m_defaultMenuStyle == -1;
            break;
        case tarvo::kMenuCodeDrawMode:
            // Older shells draw the owner-drawn menus one way only.
            if (host::QueryOsVersion().major > 5)
                m_menuDrawMode = m_menuDrawMode == 3 ? 7 : 3;
            break;
        default:
            break;
    }
}

void CKxMenu::RunCommandOf(std::uint32_t id)
{
    const std::wstring command = m_menu->GetItemComName(id);
    if (command.empty())
        return;
    // Tested before the apostrophe, so a command with both takes this branch. Only the text before
    // the first comma is sent: "ABC,1" sends "ABC".
    if (const auto comma = command.find(L','); comma != std::wstring::npos) {
        const std::wstring head = command.substr(0, comma);
        (void)ApiComn_sendCommand(head.c_str(), true, true, false);
    } else if (command.starts_with(L'\'')) {
        // A transparent command runs inside the one that is running.
        (void)ApiComn_sendCommand(command.c_str(), false, false, true);
    } else {
        (void)ApiComn_sendCommand(command.c_str(), true, false, true);
    }
}

void CKxMenu::OnBarNotify(host::WParam code, host::LParam value)
{
    // The high word of value means different things: for a click it is an item index, whose stored
    // data is the id; for a menu command it is the id itself. A menu command with value 0x00640000
    // gives id 100, the first row of the menu file.
    const int high = static_cast<int>((static_cast<std::uintptr_t>(value) >> 16) & 0xFFFF);
    std::uint32_t id = 0;
    switch (code) {
        case BarNotifyItemClick:
            id = m_menu->GetItemData(high);
            break;
        case BarNotifyMenuCommand:
            id = static_cast<std::uint32_t>(high);
            break;
        case BarNotifyFolderSelect:
            if (const host::WindowHandle child = m_menu->GetFolderChild(); !child.IsNull())
                (void)host::Send(child, kKxMenuFolderSelected, 0, 0);
            return;
        default:
            return;
    }
    // Items come first; only an id that none of them holds is read as a palette code such as 99.
    if (m_menu->HasItemData(id))
        RunCommandOf(id);
    else
        OnPaletteCode(static_cast<int>(id));
}

host::LResult CKxMenu::OnMessage(host::Message& m)
{
    if (auto it = m_callbacks.find(m.id); it != m_callbacks.end()) {
        // A copy: the callback may register another for its own message.
        const auto callback = it->second;
        callback(m.wParam);
        return 0;
    }
    switch (m.id) {
        case host::msg::kCreate: {
            const host::LResult base = PaletteSet::OnMessage(m);
            // The base class goes first and its -1 is passed on, so OnCreate does not run on a
            // window that is already failing.
            if (base == -1 || !OnCreate())
                return -1;
            return base;
        }
        case kKxMenuDocument:
            if (m.wParam == 1) {
                auto* doc =
                    reinterpret_cast<host::Document*>(static_cast<std::uintptr_t>(m.lParam));
                // lParam carries a bare pointer that may be out of date by now. It is only
                // compared with the open documents and used after a match; a closed document's
                // pointer is ignored.
                const auto all = host::DocumentManager::Get().All();
                if (std::find(all.begin(), all.end(), doc) != all.end())
                    (void)host::DocumentManager::Get().Activate(*doc);
            } else {
                tarvo::RunKxInitFromMenu();
            }
            return 0;
        case kKxMenuFolderRefresh:
            if (m_menu)
                if (const host::WindowHandle child = m_menu->GetFolderChild(); !child.IsNull())
                    (void)host::Post(child, kKxMenuFolderRefresh, kKxMenuFolderRefresh, 0);
            return 0;
        case WM_BARMENU_NOTIFY:
            if (m_menu)
                OnBarNotify(m.wParam, m.lParam);
            return 0;
        case host::msg::kContextMenu:
            // Swallowed here, so the base class does not get the message.
            return 0;
        default:
            return PaletteSet::OnMessage(m);
    }
}
