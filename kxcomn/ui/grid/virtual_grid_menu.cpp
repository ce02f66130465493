// The grid's right-click menu: Copy, and Paste unless the focus cell is read-only, offered over
// the focus cell only. Its texts come from the string table of the plug-in the grid is in.
#include "kxcomn/ui/grid/virtual_grid_ctrl.h"

#include "kxcomn/ui/ui_texts.h"

#include "host/ui/menu.h"

namespace {

// The string-table ids of the two items are their command ids.
constexpr unsigned kGridCopyText = kGridCommandCopyCell;
constexpr unsigned kGridPasteText = kGridCommandPaste;

}  // namespace

void CVirtualGridCtrl::OnRightButtonDown(host::PointPx point)
{
    m_titleTip.Hide();
    const host::RectPx focus = GetFocusRect();
    // Edges count as inside.
    if (point.x < focus.left || point.x > focus.right || point.y < focus.top ||
        point.y > focus.bottom)
        return;
    host::Menu menu;
    (void)menu.AddItem(static_cast<int>(kGridCommandCopyCell),
                       kxcomn::UiText(kGridCopyText, L"コピー(&C)"));
    if (!FocusCellFlaggedReadOnly())
        (void)menu.AddItem(static_cast<int>(kGridCommandPaste),
                           kxcomn::UiText(kGridPasteText, L"貼り付け(&P)"));
    (void)host::TrackPopup(menu, Handle().ToScreen(point), Handle(), host::kTrackRightButton);
}
