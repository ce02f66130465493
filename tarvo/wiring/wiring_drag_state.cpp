// The per-drag state of the wiring drag.
#include "tarvo/wiring/wiring_drag_state.h"

#include "tarvo/wiring/relaid_piece_notes.h"

namespace tarvo::wiring {
namespace {

// Main thread only: the one wiring drag's state.
struct DragStateOwner {
    WiringDragState drag;
    int followUpCancel = 0;
};

DragStateOwner& Owner()
{
    static DragStateOwner owner;
    return owner;
}

}  // namespace

WiringDragState& WiringDrag()
{
    return Owner().drag;
}

void ResetWiringDragState()
{
    Owner() = DragStateOwner{};
    ForgetHeldNotes();
}

int& FollowUpCancelState()
{
    return Owner().followUpCancel;
}

}  // namespace tarvo::wiring
