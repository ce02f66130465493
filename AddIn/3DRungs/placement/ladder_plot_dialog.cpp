/*
 * Ties the shared placement window to the ladder: the outline comes from the ladder settings, and
 * an accepted point goes to GenerateLadderWith together with the window's current texts.
 */
#include "AddIn/3DRungs/placement/ladder_plot_dialog.h"

#include "AddIn/3DRungs/settings/ladder_settings.h"

#include "host/ui/frame_window.h"

namespace rungs {

PlacementOutline CRungsPlotDlg::Outline() const
{
    const LadderSettings& s = Ladder();
    PlacementOutline outline;
    outline.width = s.footprintWidth;
    outline.depth = s.footprintDepth;
    outline.stageArcs = false;
    return outline;
}

// The texts are read anew for each point, so a height or floor changed between two points applies
// from the next ladder on.
void CRungsPlotDlg::PlaceAt(const host::Point3d& origin, double angleRad,
                            const host::Point3d& /*picked*/)
{
    // A ladder that cannot be built draws nothing; the drag goes on either way.
    (void)GenerateLadderWith(origin, angleRad, CurrentLadderPlacement());
}

const wchar_t* CRungsPlotDlg::SettingsCommand() const
{
    return L"KX_3DRUNGS";
}

std::unique_ptr<host::Window> MakeLadderPlacementWindow()
{
    auto dialog = std::make_unique<CRungsPlotDlg>(&host::MainFrame());
    // Returning null here also destroys the dialog object, which the unique_ptr still owns.
    if (!dialog->CreateModeless(&host::MainFrame()))
        return nullptr;
    return dialog;
}

LadderPlacementTexts CurrentLadderPlacement()
{
    LadderPlacementTexts values;
    // Without a window the height text is "0", while the EL and floor texts stay empty.
    values.heightText = L"0";
    if (steel3d::CLadderPlotDlg* dialog = steel3d::PlotDialog()) {
        values.height = dialog->m_dHeight;
        values.heightText = dialog->m_strHeight;
        values.elText = dialog->m_strEL;
        // A negative index means no floor is selected and gives an empty name.
        const int floor = dialog->FloorList().Selection();
        values.floorName = floor >= 0 ? dialog->FloorList().ItemText(floor) : std::wstring();
    }
    return values;
}

}  // namespace rungs
