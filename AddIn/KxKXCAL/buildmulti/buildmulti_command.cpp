// The building-multi command loop, its dialog step and its sizing run.
#include "AddIn/KxKXCAL/buildmulti/buildmulti_command.h"

#include "AddIn/KxKXCAL/app/module_state.h"
#include "AddIn/KxKXCAL/app/strings.h"
#include "AddIn/KxKXCAL/buildmulti/buildmulti_state.h"
#include "AddIn/KxKXCAL/buildmulti/capacity_check.h"
#include "AddIn/KxKXCAL/buildmulti/capacity_dialog.h"
#include "AddIn/KxKXCAL/buildmulti/pipe_list_table.h"
#include "AddIn/KxKXCAL/buildmulti/sizing_dialog.h"
#include "AddIn/KxKXCAL/calc/cal_com_func.h"
#include "AddIn/KxKXCAL/checktext/confirm_check_texts.h"
#include "AddIn/KxKXCAL/commands/fixture_sizing_chain.h"
#include "AddIn/KxKXCAL/ui/table_jig.h"
#include "AddIn/shared/language_texts.h"

#include "host/base/resources.h"
#include "host/editor/command_line.h"
#include "host/editor/command_loop.h"

#include <string>
#include <vector>

namespace kxcal {
namespace {

namespace code = buildmulti_code;

constexpr short kBuildingMultiKind = 5;

void RedrawDrawing()
{
    (void)host::RunCommandTokens(std::vector<std::wstring>{L".REDRAW"});
}

// Runs one capacity step. The entered capacity is stored on every way out, and the end code
// decides through capacityMode which dialog ShowBuildMultiDialog opens next.
int ShowCapacityDialog(cKXCAL_ComFunc& calc, CalRefrigerantSettings& settings)
{
    cKBms_SetUpYouryou dialog;
    dialog.SetKindAndCalculation(settings.unitKind, &calc);
    dialog.SetCapacity(settings.capacity);
    // RunModal's own answer is left aside: a modal loop ended by input meant for something else
    // answers the cancel id, which is one of the sizing codes.
    (void)dialog.RunModal();
    const int result = dialog.EndCode();
    settings.capacity = dialog.GetCapacity();
    // Going back or closing selects the sizing dialog for the next step and resets the
    // calculation's tables. Any other code keeps mode 1, so the capacity dialog returns after its
    // action on the drawing.
    if (result == code::kBack || result == code::kClosed) {
        settings.capacityMode = 0;
        calc.ResetTables();
    } else {
        settings.capacityMode = 1;
    }
    return result;
}

// Runs one sizing step. The remembered values are stored for every end code, so they also outlive
// a step that leaves the command.
int ShowSizingDialog(cKXCAL_ComFunc& calc, CalRefrigerantSettings& settings)
{
    BuildMultiState& state = BuildMulti();
    cKBms_SizeingDlg dialog;
    dialog.SetCalculation(&calc);
    dialog.SetRemembered(state.remembered);
    (void)dialog.RunModal();
    const int result = dialog.EndCode();
    state.remembered = dialog.GetRemembered();
    // The erasing needs the dialog object, so it happens here and not in the command loop. The
    // settings stay as they were for this code.
    if (result == code::kEraseChecks) {
        (void)dialog.EraseCheckTexts();
        return code::kShowAgain;
    }
    if (result != code::kLeave) {
        // CopySettingsTo fills the whole record, so the capacity set in the capacity dialog is put
        // back afterwards.
        const double capacity = settings.capacity;
        dialog.CopySettingsTo(settings);
        settings.capacity = capacity;
    }
    return result;
}

// 実行: the terminal piece picked (or taken from a direct run) and sized; false when the
// sizing failed.
bool RunStep(cKXCAL_ComFunc& calc, const CalRefrigerantSettings& settings)
{
    calc.ResetTables();
    host::ObjectId terminal;
    // No pick is not a failure: true sends the user back to the dialog, whereas false would end
    // the whole command.
    if (!calc.PickTerminalPiece(terminal))
        return true;
    if (!calc.IsSingleLineRoute(terminal)) {
        host::Print(LoadText(res::kSingleLineOnly));
        return true;
    }
    if (!RunRefrigerantSizing(calc, settings, terminal))
        return false;
    RedrawDrawing();
    return true;
}

}  // namespace

int ShowBuildMultiDialog(cKXCAL_ComFunc& calc, CalRefrigerantSettings& settings)
{
    // Both dialogs are built and run while this scope object is alive, so it has to come before
    // either call.
    const host::ScopedResourceModule resources(kxaddin::SelectedResourceModule());
    if (settings.capacityMode != 0)
        return ShowCapacityDialog(calc, settings);
    return ShowSizingDialog(calc, settings);
}

bool RunRefrigerantSizing(cKXCAL_ComFunc& calc, const CalRefrigerantSettings& settings,
                          host::ObjectId terminal)
{
    if (!CollectRouteFromTerminal(calc, terminal))
        return false;
    if (!calc.ConfirmRun())
        return true;
    // Branch kits are marked only after the user has confirmed, and before the first branch is
    // walked.
    calc.MarkBranchKits();
    host::ObjectId previous, next;
    while (calc.GetNextStartElement(next)) {
        // The same start twice in a row would loop forever. With starts A, B, B the third round
        // returns false, before the pipe list is built or any result is written.
        if (next == previous)
            return false;  // the walk made no progress
        previous = next;
        // A failed branch does not end the run. The element where the walk stopped, or the start
        // itself if none was reported, gets its state set, and the loop asks for the next start.
        host::ObjectId stopped;
        if (!calc.WalkRefrigerantBranch(next, settings, stopped))
            (void)calc.SetElementState(stopped.IsNull() ? next : stopped, 1, 1);
    }
    (void)calc.BuildRefrigerantPipeList(settings);
    (void)calc.WriteRefrigerantResults(settings);
    host::ObjectId table;
    if (!BuildRefrigerantListTable(calc, settings, table))
        return true;  // string 108 said why; the sizing itself stands
    host::Print(LoadText(res::kPlaceSymbolPrompt));
    cKXCAL_CreateHyou jig;
    jig.startPlacement(table, LoadText(res::kTableFrameLayer), 0.0);
    return true;
}

bool RunBuildingMulti()
{
    // The switch is module-wide, so each run turns it on again whatever an earlier command left
    // there.
    ModuleState().checkDisplay = true;
    cKXCAL_ComFunc calc(kBuildingMultiKind);
    (void)calc.BeginUndoGroup();
    CalRefrigerantSettings settings;
    BuildMultiState& state = BuildMulti();
    state.symbols.clear();
    // A run that ended in the capacity check lets the next one start with its values. If run 1
    // opens the check, run 2 keeps them and clears the flag after its first dialog, and run 3
    // starts empty unless the check was opened again.
    if (!state.keepRemembered)
        state.remembered = BuildMultiRemembered{};
    bool firstStep = true;
    for (;;) {
        const int result = ShowBuildMultiDialog(calc, settings);
        if (firstStep) {
            state.keepRemembered = false;
            firstStep = false;
        }
        // Each case that returns closes the undo group first, and a new exit must do the same.
        // Cases that break go round to the next dialog step.
        switch (result) {
            case code::kRun:
                if (!RunStep(calc, settings)) {
                    (void)calc.EndUndoGroup();
                    return false;
                }
                break;
            case code::kNumber:
                MarkPipeNumber(calc, settings);
                RedrawDrawing();
                break;
            case code::kSetCapacity:
                (void)calc.SetCapacityOfSelection(settings.unitKind, settings.capacity);
                RedrawDrawing();
                break;
            case code::kPickCapacity:
                (void)calc.PickCapacity(settings.unitKind, settings.capacity);
                RedrawDrawing();
                break;
            case code::kConfirm:
                CalComn_ConfirmSizeCheckTexts();
                break;
            case code::kCapacityCheck:
                // The unit button was stored by ShowSizingDialog in this same step.
                // OpenCapacityCheckDialog also sets keepRemembered for the next run.
                OpenCapacityCheckDialog(state.remembered.unitButton);
                (void)calc.EndUndoGroup();
                return true;
            case code::kLeave:
                (void)calc.EndUndoGroup();
                return true;
            default:
                break;  // the dialog again
        }
    }
}

void RunBuildingMultiCommand()
{
    (void)RunBuildingMulti();
}

}  // namespace kxcal
