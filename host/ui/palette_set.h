// Palette sets: dockable tool windows holding one or more palettes (pages), one shown at a time
// and sized to the set's client area. A set remembers where it was (floating rectangle, docked
// side, shown or not) in the key store under its name, and comes back there when created again.
#pragma once

#include "host/base/status.h"
#include "host/export.h"
#include "host/ui/control_bar.h"

#include <string>
#include <string_view>
#include <vector>

namespace host {

class Menu;

// Where palette-set positions are kept: CurrentUser\<this>\<set name>.
inline constexpr std::wstring_view kPaletteSetStoreKey = L"Software\\Host\\PaletteSets";

// The flags OnSizeChanged gets: the state the set is in after the change.
namespace palette_size {
constexpr int kPlaced = 0;  // neither docked nor floating (just created)
constexpr int kFloating = 1;
constexpr int kDocked = 2;
}  // namespace palette_size

// Command ids of the set's context menu: the host's own items, and the range ExtendContextMenu
// may use for its own (those arrive as kCommand to the set). The host's items show the host's
// Japanese labels: 移動(&M), サイズ(&S), 閉じる(&C), ドッキングを許可(&D).
namespace palette_command {
constexpr int kSize = 0xF000;
constexpr int kMove = 0xF010;
constexpr int kClose = 0xF060;
constexpr int kAllowDocking = 0xE210;
constexpr int kFirstExtra = 0x1000;
constexpr int kLastExtra = 0x1FFF;
}  // namespace palette_command

// One page of a palette set; the set's caller puts its content (a dialog) inside.
class HOST_API Palette : public Window {
public:
    ~Palette() override;
    // Creates the palette as a visible child of parent (usually the set) named name. False as
    // Window::Create.
    bool Create(std::wstring_view name, WindowHandle parent);
    std::wstring Name() const { return Handle().Text(); }
};

class HOST_API PaletteSet : public ControlBar {
public:
    ~PaletteSet() override;

    // Creates the set window (style gets kChild) at rect in parent, named title, then restores
    // the position stored under the title (see RestorePosition). False as Window::Create.
    bool Create(std::wstring_view title, unsigned style, const RectPx& rect, Window& parent,
                int id);
    // The set's name as the user sees it: the title given to Create, or the one SetName gave.
    const std::wstring& Name() const { return m_name; }
    // Renames the set after creation: its window text and the caption of the tool frame it
    // floats in follow. Positions stay stored under the title given to Create, so the set comes
    // back where it was whatever it was called meanwhile.
    void SetName(std::wstring_view name);

    // Auto-rollup: a floating set that shrinks to its title bar when the cursor leaves it. The
    // host keeps the switch (stored with the position) for those that turn it off while a popup
    // of theirs is open and back on after; off for a new set.
    bool GetAutoRollup() const { return m_autoRollup; }
    void SetAutoRollup(bool on) { m_autoRollup = on; }

    // Adds a palette (made a child of the set when it is not) and returns its index; the first
    // one added is shown, the others hidden. -1 for a palette without a window or one already in.
    int AddPalette(Palette& palette);
    int PaletteCount() const { return static_cast<int>(m_palettes.size()); }
    Palette* PaletteAt(int index) const;
    int ActivePalette() const { return m_active; }
    // Shows the palette at index and hides the others. False for a bad index.
    bool SetActivePalette(int index);

    // 0 when the set's title bar is at its top (floating), 1 when at its side (docked).
    int TitleBarLocation() const;

    // Writes the position to the key store: WriteFailed when it cannot be written.
    Status SavePosition() const;
    // Reads the position back: the floating rectangle and last docked side become the bar's;
    // a set stored floating floats there, one stored docked docks there (when it may), one stored
    // hidden is hidden. False when nothing is stored under the name.
    bool RestorePosition();

    // The context menu at screen point at: the host's items, then ExtendContextMenu; when that
    // agrees the menu is shown (answered from the input queue) and the choice carried out: close
    // as Close, allow docking switches docking on or off, move and size do nothing further (a
    // drag follows them), extra ids go to the set as kCommand. Returns the chosen id; 0 when
    // none was chosen or the menu was not shown. The set's kContextMenu message does this.
    int ShowContextMenu(PointPx at);

    // Gives the keyboard focus to the active palette when MayTakeFocus agrees. False otherwise.
    bool TakeFocusIntoPalette();

    // After the set's size or docking state changed: its client rectangle, whether it floats,
    // and a palette_size:: value. Default: nothing.
    virtual void OnSizeChanged(RectPx clientRect, bool floating, int flags);
    // Asked before the host gives the set the focus; false keeps it out. Default: true.
    virtual bool MayTakeFocus();
    // The set's context menu is about to be shown: add to or remove from menu, using command ids
    // in [firstCmd, lastCmd]. Returns whether the menu should be shown. Default: true, unchanged.
    virtual bool ExtendContextMenu(Menu& menu, int firstCmd, int lastCmd);

    LResult OnMessage(Message& m) override;

protected:
    void OnDockStateChanged() override;

private:
    void FitPalettes();
    int SizeFlags() const;
    std::wstring StoreKeyPath() const;

    std::wstring m_name;
    std::wstring m_storeName;  // the title given to Create
    std::vector<WindowHandle> m_palettes;
    int m_active = -1;
    bool m_autoRollup = false;
};

}  // namespace host
