// The equal-spacing chain.
#include "tarvo/equipment/tools/equal_spacing_chain.h"

#include "tarvo/common/hide/auto_hide.h"
#include "tarvo/duct/connect/even_connect_guard.h"
#include "tarvo/common/routines/equal_spacing_queue.h"
#include "tarvo/equipment/tools/equipment_connect_points.h"
#include "tarvo/common/routines/route_edit_preset.h"

#include "hostutil/command_state.h"
#include "hostutil/commands.h"
#include "hostutil/xdata_core.h"
#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/route/connect_points.h"

#include "host/base/format.h"
#include "host/editor/command_loop.h"

#include <cmath>
#include <string>
#include <vector>

namespace tarvo::equipment::tools {
namespace {

// Closes the chain's undo group once: a step queued behind a move that was abandoned finds it
// closed already.
void CloseUndoGroup()
{
    EqualSpacingState& state = EqualSpacing();
    if (!state.groupOpen)
        return;
    // The flag drops before the command goes out, so a second call returns above and sends no
    // further group end.
    state.groupOpen = false;
    (void)host::RunCommandTokens(std::vector<std::wstring>{L".UNDO", L"E"});
}

// Undoes the hiding that EqualityStepEnded applies to the next job's equipment, then runs the
// automatic hiding for it again. A null id, a job without equipment, is passed over.
void ShowEquipmentAgain(host::ObjectId equipment)
{
    if (equipment.IsNull())
        return;
    (void)duct::EraseWithoutUndo(equipment, false);
    (void)KxceComn_AutoHideEntity(equipment);
}

bool ExtendedEquipment(host::ObjectId equipment)
{
    CAttributeData attributes;
    const std::wstring s501 = attributes.GetValueAttID(equipment, L"S501");
    // Only the first letter counts, in either case; the empty test must come first because front()
    // needs a character.
    return !s501.empty() && (s501.front() == L'E' || s501.front() == L'e');
}

}  // namespace

void StartEqualitySteps()
{
    (void)host::RunCommandTokens(std::vector<std::wstring>{L".UNDO", L"BE"});
    // Set once the group has been begun, so that CloseUndoGroup later knows there is one to end.
    EqualSpacing().groupOpen = true;
    (void)ApiComn_sendCommand(L"KX_STEP_EQUALITY", false, true, false);
}

void RunStepEqualityCommand()
{
    EqualSpacingState& state = EqualSpacing();
    // Jobs without pieces are dropped first, because the back() calls below need at least one
    // piece and its target.
    while (!state.queue.empty() && state.queue.front().pieces.empty())
        state.queue.erase(state.queue.begin());
    if (state.queue.empty()) {
        CloseUndoGroup();
        state.equalFlag = 0;
        if (!state.followUp.empty()) {
            // Copied and cleared before it is sent, so the shared state no longer holds the
            // follow-up when that command runs.
            const std::wstring followUp = state.followUp;
            state.followUp.clear();
            (void)ApiComn_sendCommand(followUp.c_str(), true, true, false);
        }
        return;
    }
    const StEqualConnect& job = state.queue.front();
    // Work goes from the back of the lists; pieces and targets run in parallel and
    // EqualityStepEnded pops both together.
    const host::ObjectId piece = job.pieces.back();
    const host::Point3d target = job.targets.back();
    // The handlers are registered before KX_REJOB1 is sent, so its end or cancellation reaches the
    // bookkeeping.
    ApiComn_CommandStateBegin(L"KX_REJOB1", &EqualityStepEnded, &EqualityStepAbandoned,
                              &EqualityStepAbandoned, nullptr, nullptr);
    auto& preset = routeedit::RouteEditPreset();
    // The piece and target are left in the shared preset of the route edit before its command is
    // sent; the target's x and y also follow as typed input.
    preset.mode = 1;
    preset.object = piece;
    preset.point = target;
    // Constant command names; the point in the C locale's notation.
    const std::wstring point = host::Format(L"%lf,%lf", target.x, target.y);
    (void)ApiComn_sendCommand(L"KX_REJOB1", false, false, true);
    (void)ApiComn_sendCommand(point.c_str(), false, true, false);
    (void)ApiComn_sendCommand(L"KX_STEP_EQUALITY", false, true, false);
}

void EqualityStepEnded()
{
    ApiComn_CommandStateEnd();
    EqualSpacingState& state = EqualSpacing();
    // Without a current piece there is nothing to book, and the back() calls below would be
    // invalid.
    if (state.queue.empty() || state.queue.front().pieces.empty())
        return;
    StEqualConnect& job = state.queue.front();
    const host::ObjectId piece = job.pieces.back();
    if (!job.equipment.IsNull() && !job.ends.empty()) {
        std::vector<host::Point3d> points;
        host::ObjectId id = piece;
        (void)KxComn_GetConnectPoint(id, points, KXCONECT_LAYER.c_str(), nullptr);
        // The job's end number is an index into the piece's connection points, read after the
        // move. A negative number becomes a huge unsigned one and fails the range test.
        const auto end = static_cast<std::size_t>(job.ends.back());
        if (end < points.size()) {
            host::Point3d at = points[end];
            // The equipment takes its point in its own block coordinates, hence the job's
            // transform.
            at.TransformBy(job.toBlock);
            const bool extended = ExtendedEquipment(job.equipment);
            if (AddEquipmentConnectPoint(job.equipment, at, extended) == 0 && extended)
                (void)hostutil::WriteXDataStrings(piece, L"KX_EVENCONNECT",
                                                  host::StringList{L"1", L"0.0"});
        }
        // Popped even when no point was added, so that ends stays in step with pieces and targets.
        job.ends.pop_back();
    }
    job.pieces.pop_back();
    job.targets.pop_back();
    if (!job.pieces.empty())
        return;
    // Done before the erase, which invalidates the reference job.
    ShowEquipmentAgain(job.equipment);
    state.queue.erase(state.queue.begin());
    // The next job's equipment is hidden before its first move; ShowEquipmentAgain brings it back
    // after its last one.
    if (!state.queue.empty() && !state.queue.front().equipment.IsNull())
        (void)duct::EraseWithoutUndo(state.queue.front().equipment, true);
}

void EqualityStepAbandoned()
{
    ApiComn_CommandStateEnd();
    EqualSpacingState& state = EqualSpacing();
    // Has to come before the queue is cleared, since the equipment id is held in the front job.
    if (!state.queue.empty())
        ShowEquipmentAgain(state.queue.front().equipment);
    CloseUndoGroup();
    // A KX_STEP_EQUALITY still waiting then finds no job, no open group and no follow-up, and
    // returns without sending anything.
    state.queue.clear();
    state.followUp.clear();
    state.equalFlag = 0;
}

}  // namespace tarvo::equipment::tools
