// The route-move commands around the route edit's entry.
#include "tarvo/routeedit/edit/route_move_commands.h"

#include "tarvo/common/records/program_blocks.h"
#include "tarvo/routeedit/edit/handed_point.h"
#include "tarvo/routeedit/edit/route_edit_entry.h"
#include "tarvo/duct/core/route_edit_state.h"
#include "tarvo/common/routines/route_edit_preset.h"
#include "tarvo/common/section/section_control.h"

#include "host/editor/command_line.h"
#include "host/editor/command_loop.h"
#include "host/editor/document_manager.h"

namespace tarvo::routeedit {

namespace {

// The switches of a route move or connection-point move, set for one run of the entry and put
// back however it ends: the edit no longer active, the dialog's choice back to the route move.
class ActiveMove {
public:
    explicit ActiveMove(bool settleEquipment)
    {
        RouteEditState& state = RouteEditStateValue();
        state.settleEquipment = settleEquipment;
        state.routeMoveActive = true;
    }
    ~ActiveMove()
    {
        RouteEditState& state = RouteEditStateValue();
        state.routeMoveActive = false;
        state.settleEquipment = false;
        state.editChoice = 0;
    }
    ActiveMove(const ActiveMove&) = delete;
    ActiveMove& operator=(const ActiveMove&) = delete;
};

// The edited parts emptied and the appended-part handling off for the edit, both undone after.
class EditedPartsScope {
public:
    EditedPartsScope()
    {
        RouteEditStateValue().pickedParts.clear();
        SuspendAppendedPartHandling(true);
    }
    ~EditedPartsScope()
    {
        RouteEditStateValue().pickedParts.clear();
        SuspendAppendedPartHandling(false);
    }
    EditedPartsScope(const EditedPartsScope&) = delete;
    EditedPartsScope& operator=(const EditedPartsScope&) = delete;
};

}  // namespace

void RunRouteMoveCommand()
{
    const bool handed = RouteEditPreset().mode != 0;
    {
        const EditedPartsScope parts;
        const ActiveMove move(false);
        RouteEdit_PickAndStart();
    }
    // A handed route the edit refused (on a locked layer, say): its point is dropped, so that it
    // cannot run as a command, and the chain that handed it sees the edit fail.
    if (handed && DropHandedPointLeftWaiting())
        host::MarkCommandFailed();
}

void RunFlangeMoveCommand()
{
    if (CSecCtrl::IsSectionDocument(host::DocumentManager::Get().Current())) {
        host::Print(L"\r\n断面では使用できません。");
        return;
    }
    RouteEditState& state = RouteEditStateValue();
    state.flangeEdit = true;
    struct FlangeOff {
        ~FlangeOff() { RouteEditStateValue().flangeEdit = false; }
    } const off;
    RouteEdit_PickAndStart();
}

void RunSettleMoveCommand()
{
    const ActiveMove move(true);
    RouteEdit_PickAndStart();
}

}  // namespace tarvo::routeedit
