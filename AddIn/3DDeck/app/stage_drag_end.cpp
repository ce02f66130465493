/*
 * Answers the drag notifications of the placement window and keeps the shared StagePlacement()
 * state in step with them. A cancel first has the drag drop its contents, then EndStagePlacement
 * lowers the running flag, takes the window down and sends the command.
 */
#include "AddIn/3DDeck/app/stage_drag_end.h"

#include "AddIn/3DDeck/app/deck_state.h"
#include "hostutil/commands.h"
#include "hostutil/drag/drag.h"

#include "host/ui/message.h"

namespace deck {

host::LResult HandleStageDragMessage(host::Message& m)
{
    auto* drag = host::PointerFromParam<dragdata>(m.lParam);
    switch (m.id) {
        case DRAGMSG_MOVE:
            StagePlacement().dragRunning = 1;
            return 1;
        case DRAGMSG_CANCEL:
            if (drag != nullptr && drag->drag != nullptr)
                drag->drag->RemoveAll(1);
            EndStagePlacement(true);
            return 0;
        default:
            return 1;
    }
}

void EndStagePlacement(bool cancelled)
{
    StagePlacementState& placement = StagePlacement();
    placement.dragRunning = 0;
    if (placement.plotDlg) {
        // The drag that sent this still holds the window: it goes when the drag has returned.
        (void)placement.plotDlg->Handle().Destroy();
        // The object moves to retiredDlg instead of being freed here, since one of its own
        // handlers may still be on the call stack.
        placement.retiredDlg = std::move(placement.plotDlg);
    }
    if (cancelled)
        (void)ApiComn_sendCommand(L"KX_3DDECK", true, false, false);
}

}  // namespace deck
