// Menus: items with command ids, texts, check and enabled states, separators and sub-menus, and
// the popup menu a user answers. TrackPopup takes its answer (a MenuAnswer by command id or by
// item text, or cancel) from the front of the input queue and records it in the transcript.
#pragma once

#include "host/export.h"
#include "host/ui/geometry_px.h"
#include "host/ui/image.h"
#include "host/ui/window_handle.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace host {

class Canvas;

// Item flags, with the platform's values.
constexpr unsigned kMenuGrayed = 0x1;
constexpr unsigned kMenuDisabled = 0x2;
constexpr unsigned kMenuChecked = 0x8;
constexpr unsigned kMenuSeparator = 0x800;

// TrackPopup flags.
constexpr unsigned kTrackLeftAlign = 0x0;
constexpr unsigned kTrackRightButton = 0x2;
constexpr unsigned kTrackReturnCommand = 0x100;

class HOST_API Menu {
public:
    Menu();
    ~Menu();
    Menu(Menu&&) noexcept;
    Menu& operator=(Menu&&) noexcept;

    // Appends an item (kMenuSeparator: a separator, text and id unused). False for id 0 on an item
    // that is not a separator.
    bool AddItem(int id, std::wstring_view text, unsigned flags = 0);
    // Inserts before position (past the end: appends).
    bool InsertItem(int position, int id, std::wstring_view text, unsigned flags = 0);
    // Appends an item that opens a sub-menu; the menu owns it and returns it.
    Menu& AddSubMenu(std::wstring_view text);
    // Inserts such an item before position (past the end: appends).
    Menu& InsertSubMenu(int position, std::wstring_view text);
    // Removes the item at position (a sub-menu with its items); false when there is none.
    bool Remove(int position);
    // Removes the item with the id, searching sub-menus too.
    bool RemoveById(int id);

    int Count() const;
    // By position: the text ("" for a separator; mnemonic marks kept), the id (0 for a separator,
    // -1 for a sub-menu or no item), and the sub-menu (null when the item has none).
    std::wstring ItemText(int position) const;
    int ItemId(int position) const;
    bool IsSeparator(int position) const;
    Menu* SubMenu(int position);
    const Menu* SubMenu(int position) const;
    std::optional<int> PositionOf(int id) const;  // in this menu only

    // The image an owner-drawn menu shows beside the item at position (an empty bitmap removes
    // it); false when there is no item there. ItemImage: null when the item has none.
    bool SetItemImage(int position, Bitmap image);
    const Bitmap* ItemImage(int position) const;
    // A title row above the items, in its own colours; an empty text shows none.
    void SetTitle(std::wstring_view text, Rgb background, Rgb textColor);
    const std::wstring& Title() const { return m_title; }
    Rgb TitleBackground() const { return m_titleBackground; }
    Rgb TitleTextColor() const { return m_titleText; }

    // By command id, searching sub-menus. False when no item has the id.
    bool SetItemText(int id, std::wstring_view text);
    bool Check(int id, bool checked = true);
    bool IsChecked(int id) const;
    bool Enable(int id, bool enabled = true);
    bool IsEnabled(int id) const;

    // The enabled item that answers to the id or to the text (caseless, without mnemonic marks;
    // sub-menus searched too); its id, or nullopt.
    std::optional<int> FindCommand(int id) const;
    std::optional<int> FindCommandByText(std::wstring_view text) const;

private:
    struct Item;
    Item* FindItem(int id);
    const Item* FindItem(int id) const;
    std::vector<std::unique_ptr<Item>> m_items;
    std::wstring m_title;
    Rgb m_titleBackground{};
    Rgb m_titleText{};
};

// Shows menu at the screen point for owner and takes the answer from the input queue. With
// kTrackReturnCommand it returns the chosen id (0: cancelled); otherwise it posts kCommand
// (MakeWParam(id, 0)) to owner and returns 1 when an item was chosen, 0 when not. An answer that
// names no enabled item is taken, logged with its script line, and counts as cancel; so does an
// empty queue or another event at its front (left queued).
HOST_API int TrackPopup(const Menu& menu, PointPx at, WindowHandle owner, unsigned flags = 0);

// Called by TrackPopup when it finds the input queue empty, with the menu and the screen point
// it shows at: whoever feeds the queue (a script runner) may act while the menu is open (take a
// picture of it) and queue the input that follows, which TrackPopup then takes as its answer.
// An empty function removes the hook; there is none at first.
using MenuTrackingHook = std::function<void(const Menu& menu, PointPx at)>;
HOST_API void SetMenuTrackingHook(MenuTrackingHook hook);

// The menu as an owner-drawn pop-up shows it: the title row, then one row per item with its
// image (16 x 16 at the left), its text without mnemonic marks and a mark for a sub-menu;
// separators as lines. The canvas is as large as the menu.
HOST_API Canvas DrawMenu(const Menu& menu);

}  // namespace host
