// Pop-up menus with a title bar and item icons, as palettes and tool bars show them: a Menu
// (menu.h) with a title in its own colours, a picture per command and per sub-menu, and the
// process-wide drawing options every such menu shares. Showing one records a snapshot of what it
// offered, so tests can look at the menu the user was shown; the answer comes from the input
// queue as for any pop-up menu.
#pragma once

#include "host/export.h"
#include "host/ui/geometry_px.h"
#include "host/ui/image.h"
#include "host/ui/menu.h"
#include "host/ui/window_handle.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace host {

// Options every titled menu of the process is drawn with; main thread only.
struct MenuKitOptions {
    int drawMode = 1;            // 1 the classic look, 3 the look of newer shells
    bool selectDisabled = true;  // whether disabled entries can be highlighted
    bool blending = false;       // whether selected icons are blended
    int shellType = 0;           // the shell's generation; starts as the system's major version
};
HOST_API MenuKitOptions& MenuKit();

struct ShownMenu;

// One entry of a shown menu: a command (id > 0), a separator (id 0) or a sub-menu (id -1, with
// its snapshot in subMenu).
struct ShownMenuEntry {
    int id = 0;
    std::wstring text{};
    bool checked = false;
    bool hasIcon = false;
    std::vector<ShownMenu> subMenu;  // one element for a sub-menu
};

struct ShownMenu {
    std::wstring title{};
    int titleStyle = 0;
    Rgb titleBack{};
    Rgb titleText{};
    Rgb iconColor{};
    std::vector<ShownMenuEntry> entries{};
};

class HOST_API TitledMenu {
public:
    TitledMenu();
    ~TitledMenu();
    TitledMenu(const TitledMenu&) = delete;
    TitledMenu& operator=(const TitledMenu&) = delete;

    // The title drawn across the menu, and its style bits (kept for the drawing code).
    void SetTitle(std::wstring_view text, int titleStyle);
    void SetTitleColors(Rgb back, Rgb text);
    // The colour icons are drawn against.
    void SetIconColor(Rgb color);
    const std::wstring& Title() const;

    // Appends a command with an optional icon (copied). False as Menu::AddItem.
    bool AddItem(int id, std::wstring_view text, unsigned flags = 0, const Bitmap* icon = nullptr);
    // Appends a sub-menu with an optional icon; this menu owns it.
    TitledMenu& AddSubMenu(std::wstring_view text, const Bitmap* icon = nullptr);
    // The plain menu beneath, for checks, enabling and look-ups.
    Menu& Items() { return *m_menu; }
    const Menu& Items() const { return *m_menu; }

    // What the menu offers now.
    ShownMenu Snapshot() const;
    // Records the snapshot as the last shown menu, then TrackPopup (menu.h) with the same
    // arguments and result.
    int Track(PointPx at, WindowHandle owner, unsigned flags) const;

private:
    explicit TitledMenu(Menu& items);
    std::unique_ptr<Menu> m_own;  // the root's items; sub-menus use their parent's
    Menu* m_menu = nullptr;
    // The title, its colours and the icons live in the Menu, which can draw them.
    int m_titleStyle = 0;
    Rgb m_iconColor{};
    std::vector<std::unique_ptr<TitledMenu>> m_subMenus;
    std::map<const Menu*, TitledMenu*> m_subMenuOf;
};

// The menu Track showed last; nullopt before any. ForgetShownMenu clears it.
HOST_API std::optional<ShownMenu> LastShownMenu();
HOST_API void ForgetShownMenu();
// Puts the options back as the process starts with them and forgets the shown menu; part of
// the host's reset between runs.
HOST_API void ResetMenuKit();

}  // namespace host
