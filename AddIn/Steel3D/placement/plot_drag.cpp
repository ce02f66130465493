// The placement window's side of the placement drag: every update moves the outline, a click
// places one structure or (with Ctrl) moves the base corner, Enter ends the placement and opens
// the settings again, a cancel ends it, and the free function picks the height from an object.
#include "AddIn/Steel3D/drag/height_pick.h"
#include "AddIn/Steel3D/drag/placement_drag.h"
#include "AddIn/Steel3D/placement/placement_state.h"
#include "AddIn/Steel3D/placement/plot_dialog.h"
#include "AddIn/Steel3D/project_floors.h"
#include "AddIn/Steel3D/steel_state.h"
#include "hostutil/commands.h"
#include "hostutil/drag/drag.h"

#include "host/ui/message.h"

#include <cwchar>
#include <numbers>

namespace steel3d {

namespace {

std::wstring WholeHeightText(double height)
{
    wchar_t buffer[64];
    (void)std::swprintf(buffer, std::size(buffer), L"%.0lf", height);
    return buffer;
}

}  // namespace

host::LResult CLadderPlotDlg::OnDragMessage(host::Message& m)
{
    if (m.id == DRAGMSG_FOCUS) {
        (void)TransferData(true);
        return 0;
    }
    auto* drag = host::PointerFromParam<dragdata>(m.lParam);
    switch (m.id) {
        case DRAGMSG_MOVE:
            return drag != nullptr ? OnDragMove(*drag) : 1;
        case DRAGMSG_ACCEPT:
            return drag != nullptr ? OnDragAccept(*drag) : 1;
        case DRAGMSG_CANCEL:
            return drag != nullptr ? OnDragCancel(*drag) : 0;
        case DRAGMSG_FREE:
            return PickInstallHeight();
        case DRAGMSG_OPTION:
            // The option "Z" picks the height as the height button does; the drag goes on.
            if (drag != nullptr && drag->optionKeyword == L"Z")
                (void)PickInstallHeight();
            return 1;
        default:
            return 1;
    }
}

host::LResult CLadderPlotDlg::OnDragMove(dragdata& drag)
{
    m_pDrag = drag.drag;
    Placement().dragRunning = 1;
    return Steel3D_UpdatePlacementPreview(drag, Placement().baseCorner, m_dAngle, Outline());
}

host::LResult CLadderPlotDlg::OnDragAccept(dragdata& drag)
{
    PlacementState& placement = Placement();
    if (Steel3D_IsControlDown()) {
        placement.baseCorner = Steel3D_NextBaseCorner(placement.baseCorner, Outline());
        return 1;
    }
    if (drag.status == -1) {  // Enter or space without a point
        placement.dragRunning = 0;
        if (drag.drag != nullptr)
            drag.drag->RemoveAll(1);
        EndPlacementWindow();
        (void)ApiComn_sendCommand(SettingsCommand(), true, false, false);
        return 0;
    }
    const host::Point3d origin =
        Steel3D_PlacementOrigin(drag.point, placement.baseCorner, m_dAngle, Outline());
    PlaceAt(origin, m_dAngle * std::numbers::pi / 180.0, drag.point);
    return 1;
}

host::LResult CLadderPlotDlg::OnDragCancel(dragdata& drag)
{
    if (drag.drag != nullptr)
        drag.drag->RemoveAll(1);
    Placement().dragRunning = 0;
    EndPlacementWindow();
    return 0;
}

int CLadderPlotDlg::PickInstallHeight()
{
    double height = 0;
    switch (Steel3D_PickHeight(height, HeightPickPrompt())) {
        case HeightPick::Cancelled:
            return 0;
        case HeightPick::NoId:
            (void)TransferData(false);
            return 0;
        case HeightPick::Read:
            m_dHeight = height;
            m_strHeight = WholeHeightText(height);
            break;
        case HeightPick::Unopened:
            break;
    }
    (void)m_heightList.SetSelection(
        Steel3D_AddComboValue(m_heightList, m_strHeight, Steel3D_State().realPrecision));
    if (!Placement().projectName.empty())
        SyncLevels(LevelSync::HeightChanged);
    (void)TransferData(false);
    return 0;
}

}  // namespace steel3d
