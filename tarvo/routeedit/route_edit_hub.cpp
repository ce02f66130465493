// The route-edit hub: the menu run and the command each result queues.
#include "tarvo/routeedit/route_edit_hub.h"

#include "hostutil/commands_core.h"
#include "tarvo/common/resources.h"
#include "tarvo/common/settings_access.h"
#include "tarvo/rack/rack_piece_kinds.h"
#include "tarvo/duct/core/route_edit_state.h"
#include "tarvo/routeedit/rework/root_edit_dialog.h"
#include "tarvo/routeedit/rework/root_edit_view.h"
#include "tarvo/common/routines/route_edit_preset.h"
#include "tarvo/common/section/section_control.h"

#include "host/editor/command_line.h"
#include "host/editor/document_manager.h"
#include "host/ui/frame_window.h"

#include <algorithm>
#include <array>
#include <iterator>

namespace tarvo::routeedit {

namespace {

constexpr int kIndividualEditResult = 1;
constexpr int kHeightChangeResult = 2;
constexpr int kSizeChangeResult = 3;
constexpr int kRadiusEditResult = 16;
constexpr int kFlangeMoveResult = 17;
constexpr int kHighestCommandResult = 17;

constexpr std::array<RouteEditHubRow, 19> kHubRows = {{
    {0, L"KX_REJOB1", true, true},
    {1, L"KX_REJOB1", false, true},
    {2, L"KX_REJOB2", true, false},
    {3, L"KX_REJOB3", true, false},
    {4, L"KX_REJOB4", false, false},
    {5, L"KX_SLOPE_INDIVIDUAL", false, false},
    {6, L"KX_SLOPE_LUMP", false, false},
    {7, L"KX_SLOPE_HEIGHT", false, false},
    {8, L"KX_SLOPE_DELTEXT", false, false},
    {9, L"KX_BOX_SLOPE", false, false},
    {10, L"KX_KIKI_CIRCUMFERENCE", false, false},
    {11, L"KX_ROOT_MOVEKIKISETTLE", false, false},
    {12, L"KX_KIKI_EQUALITY", false, false},
    {13, L"KX_ROOT_EQUALITY", false, false},
    {14, L"KX_ROOT_WIREGROUPEDHIT", false, false},
    {15, L"KX_LINE_SCALE", false, false},
    {16, L"KX_REJOB5", true, false},
    {17, L"KX_REJOB6", true, false},
    {root_edit::kSpPipeResult, nullptr, false, false},
}};

// The route move activates its drawing; every other command runs in it only once wrapped up.
bool Queue(const RouteEditHubRow& row)
{
    return hostutil::SendCommandLine(row.command, true, row.activates, !row.activates);
}

// The switches of a row, set just before its command is queued.
void SetRowSwitches(int result, bool sectionDocument)
{
    RouteEditState& state = RouteEditStateValue();
    // The route move reads the menu's choice (0 the move, 1 the individual edit); the others
    // start from the route move again.
    if (result > kIndividualEditResult)
        state.editChoice = 0;
    if (sectionDocument && result == kHeightChangeResult)
        tarvo::rack::SectionEditMode = 2;
    if (sectionDocument && result == kSizeChangeResult)
        tarvo::rack::SectionEditMode = 3;
    if (result == kFlangeMoveResult)
        state.flangeEdit = false;
}

bool IsSectionDrawing()
{
    return CSecCtrl::GetDocumentRole(host::DocumentManager::Get().Current()) ==
           CSecCtrl::kSectionDrawingRole;
}

}  // namespace

const RouteEditHubRow* RouteEditHubRowOf(int result)
{
    const auto row = std::find_if(kHubRows.begin(), kHubRows.end(),
                                  [&](const RouteEditHubRow& r) { return r.result == result; });
    return row == kHubRows.end() ? nullptr : &*row;
}

bool SendRouteEditChoice(int result, bool sectionDocument)
{
    RouteEditState& state = RouteEditStateValue();
    const RouteEditHubRow* row = RouteEditHubRowOf(result);
    if (sectionDocument && row != nullptr && !row->inSection) {
        state.editChoice = 0;
        host::Print(tarvo::LoadText(tarvo::res::kSectionSideRefused));
        return false;
    }
    // Nothing is queued: a later route move must not take the number for its own choice.
    if (row == nullptr || row->command == nullptr || result > kHighestCommandResult) {
        state.editChoice = 0;
        return false;
    }
    // The bend-radius change is an option of the installation.
    if (result == kRadiusEditResult && tarvo::ReadOption(L"RSIZE_MODIFY") != L"ON") {
        state.editChoice = 0;
        return false;
    }
    SetRowSwitches(result, sectionDocument);
    return Queue(*row);
}

void RunRootEditCommand()
{
    RouteEditState& state = RouteEditStateValue();
    state.editChoice = 0;
    tarvo::rack::SectionEditMode = 0;
    (void)EnsureRootEditView();
    if (RouteEditPreset().mode != 0) {
        // The route move takes the preset part without asking.
        (void)Queue(kHubRows.front());
        return;
    }
    int result = 0;
    bool cancelled = false;
    {
        CRootEditDlg dialog(&host::MainFrame());
        result = dialog.DoModal();
        cancelled = dialog.cancelled != 0;
    }
    if (cancelled) {
        state.editChoice = 0;
        return;
    }
    state.editChoice = result;
    (void)SendRouteEditChoice(result, IsSectionDrawing());
}

}  // namespace tarvo::routeedit
