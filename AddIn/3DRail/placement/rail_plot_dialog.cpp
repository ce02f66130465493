/*
 * Fits the steel unit's placement window to handrails by overriding its outline, command names,
 * prompt and placing step. The handrail's sizes come from the shared Rail() state, while height,
 * EL and floor come from the window's fields, which PlaceAt collects through TakePlacement and
 * passes to GenerateHandrail. Refresh stores the drawing's project name in the shared Placement()
 * state, and TakePlacement relies on that stored name, so Refresh has to run before it for the
 * name to be current.
 */
#include "AddIn/3DRail/placement/rail_plot_dialog.h"

#include "AddIn/3DRail/app/rail_state.h"
#include "AddIn/3DRail/placement/rail_plot_template.h"
#include "AddIn/Steel3D/placement/placement_state.h"
#include "AddIn/Steel3D/project_floors.h"

#include "host/base/format.h"
#include "host/base/numbers.h"
#include "host/ui/frame_window.h"

#include <algorithm>

namespace rail {

PlacementOutline RailOutline(const RailParams& params)
{
    // Clamped so that the comparisons with exactly 0 below also cover negative widths.
    const double left = std::max(params.leftWidthMm, 0.0);
    const double middle = std::max(params.middleWidthMm, 0.0);
    const double right = std::max(params.rightWidthMm, 0.0);
    PlacementOutline outline;
    outline.stageArcs = false;
    outline.corners = {{0, 0}, {0, left}, {middle, left}, {middle, left - right}};
    // All four corners stay in the list; baseOrder holds the indices to step through. With left
    // 900, middle 1500 and right 0, corners 2 and 3 are both (1500, 900), so the order is 0, 1, 3.
    if (middle > 0 && left > 0 && right == 0)
        outline.baseOrder = {0, 1, 3};
    else if (middle > 0 && left == 0 && right > 0)
        outline.baseOrder = {0, 2, 3};
    else if (middle > 0 && left == 0 && right == 0)
        outline.baseOrder = {0, 2};
    else if (middle == 0 && left > 0 && right == 0)
        outline.baseOrder = {0, 1};
    else
        outline.baseOrder = {0, 1, 2, 3};
    return outline;
}

C3DRailPlotDlg::C3DRailPlotDlg(host::Window* parent)
    : steel3d::CLadderPlotDlg(parent, RailPlotTemplate(), kRailPlotControlIds)
{
}

PlacementOutline C3DRailPlotDlg::Outline() const
{
    return RailOutline(Rail().params);
}

void C3DRailPlotDlg::PlaceAt(const host::Point3d& origin, double angleRad,
                             const host::Point3d& /*picked*/)
{
    // A handrail that cannot be placed leaves nothing; the drag goes on either way.
    (void)GenerateHandrail(origin, angleRad, TakePlacement());
}

const wchar_t* C3DRailPlotDlg::SettingsCommand() const
{
    return L"KX_3DRAIL";
}

const wchar_t* C3DRailPlotDlg::HeightCommand() const
{
    return L"KX_3DRAIL_GETELEV";
}

const wchar_t* C3DRailPlotDlg::HeightPickPrompt() const
{
    return L"\n高さを設定する手摺を選択";
}

void C3DRailPlotDlg::InitValues()
{
    steel3d::CLadderPlotDlg::InitValues();
    for (int id : {host::kIdOk, host::kIdCancel})
        (void)Item(id).Show(host::ShowCommand::Hide);
    // Set after the base call so that this angle is the one that remains; the transfer then shows
    // it in the field.
    m_strAngle = L"0";
    (void)TransferData(false);
}

void C3DRailPlotDlg::Refresh()
{
    steel3d::PlacementState& placement = steel3d::Placement();
    const std::wstring project = Steel3D_GetDrawingProject(Steel3D_FindFrameBlock());
    const bool known = !project.empty();
    (void)FloorList().Handle().Enable(known);
    (void)ElList().Handle().Enable(known);
    // Another project reloads the lists (from the project name kept here); the height and its
    // selection stay.
    const bool changed = project != placement.projectName;
    // Stored even when empty, so a project that disappears and comes back counts as changed and
    // reloads the lists.
    placement.projectName = project;
    if (known && changed)
        SyncLevels(steel3d::LevelSync::Opened);
}

RailPlacement C3DRailPlotDlg::TakePlacement()
{
    (void)TransferData(true);
    // A picked height keeps its exact number while its field shows it whole (1200.4 as "1200");
    // any other text in the field is the height.
    if (m_strHeight != host::Format(L"%.0lf", m_dHeight))
        m_dHeight = host::WtoF(m_strHeight);
    RailPlacement placement;
    placement.heightMm = m_dHeight;
    placement.heightText = m_strHeight;
    placement.elText = m_strEL;
    // Uses the name from the last Refresh; the drawing is not asked again here.
    placement.hasProject = !steel3d::Placement().projectName.empty();
    // A negative index means no floor is selected, and the record then gets an empty floor name.
    const int floor = FloorList().Selection();
    placement.floorName = floor >= 0 ? FloorList().ItemText(floor) : std::wstring();
    return placement;
}

void C3DRailPlotDlg::EndPlacementWindow()
{
    // Hidden, not destroyed: the next KX_3DRAIL shows it again with its values.
    (void)Handle().Show(host::ShowCommand::Hide);
}

std::unique_ptr<host::Window> MakeRailPlotWindow()
{
    auto dialog = std::make_unique<C3DRailPlotDlg>(&host::MainFrame());
    // On failure the dialog object is destroyed as the function returns.
    if (!dialog->CreateModeless(&host::MainFrame()))
        return nullptr;
    return dialog;
}

}  // namespace rail
