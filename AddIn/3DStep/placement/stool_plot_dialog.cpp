/*
 * Adapts the steel unit's ladder placement window to stools. Outline and PlaceAt take the
 * parameters from the current step state at each call, so changed settings apply to the next
 * outline and the next stool without reopening the window. Refresh ties floor, height and EL to
 * the drawing's project. The angle and height handlers keep the edit texts and the numeric members
 * in step, with TransferData(true) fetching the texts before they are used and TransferData(false)
 * showing the changed ones.
 */
#include "AddIn/3DStep/placement/stool_plot_dialog.h"

#include "AddIn/3DStep/app/step_state.h"
#include "AddIn/3DStep/model/stool_builder.h"
#include "AddIn/3DStep/placement/stool_height_pick.h"
#include "AddIn/3DStep/placement/stool_plot_template.h"
#include "AddIn/Steel3D/input_checks.h"
#include "AddIn/Steel3D/placement/placement_state.h"
#include "AddIn/Steel3D/project_floors.h"
#include "AddIn/Steel3D/steel_state.h"

#include "host/ui/dialogs.h"
#include "host/ui/frame_window.h"
#include "host/ui/message.h"
#include "host/ui/messages.h"
#include "host/ui/view.h"

#include <cwchar>

namespace step {

namespace {

constexpr wchar_t kBadAngleMessage[] = L"角度を正しく入力して下さい。";

std::wstring ShortNumber(double value)
{
    wchar_t buffer[64];
    (void)std::swprintf(buffer, std::size(buffer), L"%g", value);
    return buffer;
}

// Text that does not start with a number gives 0, and anything after the number is ignored:
// "12abc" reads as 12. Where that matters, the text has to be checked first, as OnAngleLeft does.
double ValueOf(const std::wstring& text)
{
    return std::wcstod(text.c_str(), nullptr);
}

}  // namespace

CStoolPlotDlg::CStoolPlotDlg(host::Window* parent)
    : steel3d::CLadderPlotDlg(parent, StoolPlotTemplate(), kStoolPlotControlIds)
{
}

PlacementOutline CStoolPlotDlg::Outline() const
{
    const StoolParams& params = Step().params;
    PlacementOutline outline;
    // Has to agree with StoolLength, from which the pieces are built, or the dragged outline would
    // differ from the stool. A step index of 2, treads of 250 and a top board of 300 give 800.
    outline.width = params.stepIndex * params.treadDepthMm + params.topDepthMm;
    outline.depth = params.widthMm;
    outline.stageArcs = false;
    return outline;
}

void CStoolPlotDlg::PlaceAt(const host::Point3d& origin, double angleRad,
                            const host::Point3d& /*picked*/)
{
    const StepState& state = Step();
    // Initialised by position, so the order must follow StoolSteel's fields: the two strings could
    // be swapped without a compile error.
    const StoolSteel steel{state.params.kind, state.kindName, state.params.size};
    // A stool that cannot be built places nothing; the drag goes on either way.
    (void)BuildStepStool(state.params, steel, state.layers, origin, angleRad, TakePlacement());
}

const wchar_t* CStoolPlotDlg::SettingsCommand() const
{
    return L"KX_3DSTEP";
}

void CStoolPlotDlg::InitValues()
{
    steel3d::CLadderPlotDlg::InitValues();
    m_byProject = steel3d::Placement().projectName.empty() ? 0 : 1;
    m_strAngle = L"0";
    (void)TransferData(false);
}

void CStoolPlotDlg::Refresh()
{
    steel3d::PlacementState& placement = steel3d::Placement();
    const std::wstring project = Steel3D_GetDrawingProject(Steel3D_FindFrameBlock());
    if (project.empty()) {
        (void)FloorList().Handle().Enable(false);
        (void)ElList().Handle().Enable(false);
        // With the stored name cleared, the next project found counts as a new one and starts from
        // reset fields.
        placement.projectName.clear();
        m_byProject = 0;
        return;
    }
    (void)FloorList().Handle().Enable(true);
    (void)ElList().Handle().Enable(true);
    // An equal name is not enough: while the flag is 0, the levels are synchronised and the fields
    // reset all the same.
    if (m_byProject != 0 && project == placement.projectName)
        return;
    placement.projectName = project;
    SyncLevels(steel3d::LevelSync::Opened);
    m_byProject = 1;
    (void)FloorList().SetSelection(-1);
    m_strFloor.clear();
    m_strHeight = L"0";
    m_strEL = L"0";
    m_dHeight = 0;
    (void)TransferData(false);
}

void CStoolPlotDlg::OnTurn(double degrees)
{
    (void)TransferData(true);
    // Starts from the text, so a typed angle that has not been taken over yet is turned too. 350
    // turned by 45 gives 395, which is normalised to 35.
    double angle = ValueOf(m_strAngle) + degrees;
    (void)Steel3D_NormalizeDegrees(&angle);
    m_dAngle = angle;
    m_strAngle = ShortNumber(angle);
    (void)TransferData(false);
    // The drawing keeps the input, and a running drag takes the angle at its next move.
    if (host::View* view = host::MainFrame().ActiveView())
        (void)host::Post(view->Handle(), host::msg::kActivate, 1, 0);
}

void CStoolPlotDlg::OnAngleLeft()
{
    (void)TransferData(true);
    // m_dAngle changes only for numeric text, so it still holds the last accepted angle when the
    // text has to be put back below.
    if (Steel3D_IsNumericText(m_strAngle)) {
        m_dAngle = ValueOf(m_strAngle);
        return;
    }
    (void)host::ShowMessageBox(Handle(), kBadAngleMessage, L"ERROR", host::MessageBoxButtons::Ok,
                               host::MessageBoxIcon::Error);
    m_strAngle = ShortNumber(m_dAngle);
    (void)TransferData(false);
}

int CStoolPlotDlg::PickInstallHeight()
{
    double height = 0;
    if (PickStoolHeight(height) != HeightPick::Read)
        return 0;
    const std::wstring text = ShortNumber(height);
    host::ComboBox& heights = HeightList();
    // The search compares the "%g" text, so a height of 450.0 finds an existing entry "450"
    // instead of adding a second one.
    int found = heights.FindStringExact(-1, text);
    if (found < 0)
        found = Steel3D_AddComboValue(heights, text, steel3d::Steel3D_State().realPrecision);
    (void)heights.SetSelection(found);
    OnHeightSelected();
    (void)TransferData(false);
    return 0;
}

StoolPlacement CStoolPlotDlg::TakePlacement()
{
    StoolPlacement placement;
    // Height and EL are read from the controls themselves, so what is typed there counts even if
    // no TransferData has fetched it yet.
    m_dHeight = ValueOf(Item(plot_ids::kHeight).Text());
    placement.heightMm = m_dHeight;
    placement.elMm = ValueOf(Item(plot_ids::kEl).Text());
    placement.hasProject = m_byProject != 0;
    const int floor = FloorList().Selection();
    placement.floorName = floor >= 0 ? FloorList().ItemText(floor) : std::wstring();
    return placement;
}

void CStoolPlotDlg::EndPlacementWindow()
{
    // Hidden, not destroyed: the next KX_3DSTEP shows it again with its values.
    (void)Handle().Show(host::ShowCommand::Hide);
}

std::unique_ptr<host::Window> MakeStoolPlotWindow()
{
    auto dialog = std::make_unique<CStoolPlotDlg>(&host::MainFrame());
    if (!dialog->CreateModeless(&host::MainFrame()))
        return nullptr;
    return dialog;
}

CStoolPlotDlg* StoolPlotDialog()
{
    // The cast gives null both when there is no placement window and when the shared slot holds
    // one of another type.
    return dynamic_cast<CStoolPlotDlg*>(steel3d::Placement().plotDlg.get());
}

}  // namespace step
