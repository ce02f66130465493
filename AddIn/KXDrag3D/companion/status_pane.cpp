/*
 * Runs the 2D/3D status pane by turning clicks into host commands. A left click flips the style,
 * which SetStyle mirrors into the companion, and then sends the matching view command. A right
 * click offers the refresh only while both of the companion's viewport numbers are set.
 */
#include "AddIn/KXDrag3D/companion/status_pane.h"

#include "AddIn/KXDrag3D/companion/companion.h"

#include "hostutil/commands.h"

#include "host/ui/frame_window.h"
#include "host/ui/menu.h"
#include "host/ui/window_handle.h"

namespace kxdrag3d {
namespace {

constexpr wchar_t kView2dCommand[] = L"view2d";
constexpr wchar_t kView3dCommand[] = L"view3d";
constexpr wchar_t kRefreshCommand[] = L"Refresh3d";
constexpr wchar_t kMenuTitle[] = L"2D/3D";
constexpr wchar_t kRefreshText[] = L"リフレッシュ";

}  // namespace

void CSatPane::SetStyle(int style)
{
    host::StatusPane::SetStyle(style);
    m_companion.PaneStyle() = style;
}

void CSatPane::OnLeftClick()
{
    if (CKxDrag3D::IsSectionDrawing() || Style() == kPaneStyleDisabled)
        return;
    // Any style other than the 2D one leads back to 2D, since the disabled style has already
    // returned.
    const bool to3d = Style() == kPaneStyle2d;
    SetStyle(to3d ? kPaneStyle3d : kPaneStyle2d);
    if (m_bar != nullptr)
        m_bar->Update();
    // Zeroing the numbers before the 3D command makes OnRightClick do nothing until a new viewport
    // pair is recorded.
    if (to3d) {
        m_companion.viewport2d = 0;
        m_companion.viewport3d = 0;
    }
    (void)ApiComn_sendCommand(to3d ? kView3dCommand : kView2dCommand, false, false, false);
}

void CSatPane::OnRightClick()
{
    if (m_companion.viewport2d == 0 || m_companion.viewport3d == 0)
        return;
    host::Menu menu;
    host::Menu& popup = menu.AddSubMenu(kMenuTitle);
    (void)popup.AddItem(static_cast<int>(kMenuRefresh), kRefreshText);
    const int chosen = host::TrackPopup(popup, host::CursorPos(), host::MainFrame().Handle(),
                                        host::kTrackReturnCommand);
    // Any other result, such as a menu closed without a choice, sends nothing.
    if (chosen == static_cast<int>(kMenuRefresh))
        (void)ApiComn_sendCommand(kRefreshCommand, true, false, false);
}

}  // namespace kxdrag3d
