/*
 * Connects the shared placement window to the tower: it supplies the outline for the drag and
 * draws a tower at the point and angle handed over, ignoring the picked point.
 * CurrentTowerPlacement reads the height, level and floor back from the open window.
 */
#include "AddIn/3DMast/placement/tower_plot_dialog.h"

#include "AddIn/3DMast/placement/placement_outline.h"
#include "AddIn/3DMast/tower/draw_tower.h"

namespace mast {

PlacementOutline CTowerPlotDlg::Outline() const
{
    return TowerPlacementOutline();
}

void CTowerPlotDlg::PlaceAt(const host::Point3d& origin, double angleRad,
                            const host::Point3d& /*picked*/)
{
    DrawTower(origin, angleRad);
}

const wchar_t* CTowerPlotDlg::SettingsCommand() const
{
    return L"KX_3DMast";
}

TowerPlacement CurrentTowerPlacement()
{
    TowerPlacement values;
    // Without an open window the values stay as TowerPlacement initialises them.
    if (steel3d::CLadderPlotDlg* dialog = steel3d::PlotDialog()) {
        values.height = dialog->m_dHeight;
        values.heightText = dialog->m_strHeight;
        values.elText = dialog->m_strEL;
        const int floor = dialog->FloorList().Selection();
        // No selected floor gives an empty name.
        values.floorName = floor >= 0 ? dialog->FloorList().ItemText(floor) : std::wstring();
    }
    return values;
}

}  // namespace mast
