// The menu palette: the plug-in's dockable command launcher, a palette set holding one folder-bar
// menu whose folders hold the items of the configuration's menu file. Clicking an item sends its
// command text to the current document. The palette set is also the plug-in's target for three
// private messages: activate a document, run KX_INIT, and run a registered callback. One palette
// exists in the process, from the first KX_MENU until the unload. Main thread only.
#pragma once

#include "host/ui/icon.h"
#include "host/ui/image_list.h"
#include "host/ui/palette_set.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

class CBarMenuCtrl;

// Runs the entity reactor's pending work; wParam is the caller's value (100).
inline constexpr host::MessageId kKxRunPendingWork = 0x4402;
// wParam 1: activate the document in lParam; any other wParam: run KX_INIT in the current
// document once the running command has ended.
inline constexpr host::MessageId kKxMenuDocument = 0x1400;
// Handed on (wParam 0x1404) to the window of the selected folder.
inline constexpr host::MessageId kKxMenuFolderRefresh = 0x1404;
// Sent to the selected folder's window when the bar reports a folder switch.
inline constexpr host::MessageId kKxMenuFolderSelected = 0x2400;

// One menu item: its caption, the command text it sends, its id (0 asks for a free one) and its
// icon, which belongs to the image lists once the item is added (kNoIcon: no image).
struct KXMenuParam {
    std::wstring caption;
    std::wstring command;
    std::int32_t id = 0;
    host::IconHandle icon = host::kNoIcon;
};

class CKxMenu : public host::PaletteSet {
public:
    // defaultMenuStyle: 1 plain, -1 owner-drawn default menu.
    explicit CKxMenu(int defaultMenuStyle = 1);
    ~CKxMenu() override;

    // A message the palette answers by calling callback with the message's wParam; replaces the
    // callback registered for it before. An empty callback removes the slot.
    void RegisterCallback(host::MessageId message, std::function<void(host::WParam)> callback);

    // Adds the items at the end of the folder whose name equals folder caselessly (a new folder
    // at the end when none does). An id of 0, or one in use, becomes 5000 or the next free id
    // below it. Each icon goes into both image lists and is destroyed; an item without an icon
    // shows sharedImage, an image already in the lists (-1: none). Nothing without a control.
    void AddMenuItems(const std::wstring& folder, std::vector<KXMenuParam>& items,
                      int sharedImage = -1);

    // The folder-bar control; null until the window is created.
    CBarMenuCtrl* MenuCtrl() const { return m_menu.get(); }
    // 1 plain, -1 owner-drawn default menu.
    int DefaultMenuStyle() const { return m_defaultMenuStyle; }
    host::Rgb TitleBackground() const { return m_titleBackground; }
    host::Rgb TitleText() const { return m_titleText; }
    // 3 or 7: how the owner-drawn menus are drawn; switched from the bar's own menu.
    int MenuDrawMode() const { return m_menuDrawMode; }
    bool DockedOnce() const { return m_dockedOnce; }
    // The margin the layout gave the control: 20 docked at the top or bottom, 8 at the sides.
    int AlignMargin() const { return m_alignMargin; }

    // Shows the palette; the first time it is docked at the left.
    void ShowDocked();

    // The layout of the control in the set's client area.
    void OnSizeChanged(host::RectPx clientRect, bool floating, int flags) override;
    // A palette configured "OPEN" or "CLOSE" hides instead of closing.
    bool OnCloseRequest() override;
    // The palette set shows no context menu of its own.
    bool ExtendContextMenu(host::Menu& menu, int firstCmd, int lastCmd) override;
    host::LResult OnMessage(host::Message& m) override;

private:
    bool OnCreate();
    void OnBarNotify(host::WParam code, host::LParam value);
    void RunCommandOf(std::uint32_t id);
    void OnPaletteCode(int code);

    std::map<host::MessageId, std::function<void(host::WParam)>> m_callbacks;
    std::unique_ptr<CBarMenuCtrl> m_menu;
    host::ImageList m_largeImages;
    host::ImageList m_smallImages;
    bool m_dockedOnce = false;
    int m_defaultMenuStyle = 1;
    int m_menuDrawMode = 3;
    host::Rgb m_titleBackground{255, 200, 0};
    host::Rgb m_titleText{0, 0, 0};
    int m_alignMargin = 8;
};

// The menu palette's folder-bar control, for the add-ins; null without a menu palette.
extern "C" [[gnu::visibility("default")]] CBarMenuCtrl* KXAddinGetMenuCtrl() noexcept;

namespace tarvo {

// The plug-in's menu palette; null until KX_MENU created it.
CKxMenu* MenuPalette();
// KX_MENU: shows the palette when it exists with a window; otherwise creates it, docked at the
// left, or hidden when the configuration says so. False when its window could not be created
// (no menu folder: an error box; an unreadable menu file: silently); KX_MENU tries anew then.
bool CreateMenuPalette();
// Destroys the palette; for the unload.
void DestroyMenuPalette();
// Sends the pending-work message to the palette, as the shared routines do after changing
// watched objects outside a command; nothing without a palette.
void SendPendingReactorWork();

}  // namespace tarvo
