// CSatPane: the companion's status-bar pane " ２Ｄ/３Ｄ " of the synchronised 2D/3D display
// (option "ON,SYNC"): its style 2 or 8 tells the display state; a left click switches between
// the 2D and the 3D view, a right click offers the refresh of the 3D model while the viewport
// pair exists. Main thread only.
#pragma once

#include "host/ui/status_panes.h"

namespace kxdrag3d {

class CKxDrag3D;

inline constexpr wchar_t kPaneText[] = L" ２Ｄ/３Ｄ ";
inline constexpr wchar_t kPaneToolTip[] = L"有効または無効";
inline constexpr int kPaneStyle2d = 2;
inline constexpr int kPaneStyle3d = 8;
inline constexpr int kPaneStyleDisabled = 32;
inline constexpr unsigned kMenuRefresh = 20001;

class CSatPane : public host::StatusPane {
public:
    explicit CSatPane(CKxDrag3D& companion) : m_companion(companion) {}

    // The style is the pane's and the companion's display state.
    void SetStyle(int style) override;
    void OnLeftClick() override;
    void OnRightClick() override;

    void SetStatusBar(host::StatusBar* bar) { m_bar = bar; }
    host::StatusBar* Bar() const { return m_bar; }

private:
    CKxDrag3D& m_companion;
    host::StatusBar* m_bar = nullptr;
};

}  // namespace kxdrag3d
