// The rack engine's drag call-backs.
#include "tarvo/rack/rack_drag_callbacks.h"

#include "tarvo/standin/owners.h"
#include "tarvo/standin/stand_ins.h"

#include <utility>

namespace tarvo::rack {
namespace {

struct RackCallbackState {
    std::vector<RackDragCallback> callbacks;
    RackCallbackFiller filler;
    RackEngineRoutines engine;
};

RackCallbackState& State()
{
    static RackCallbackState state;  // main thread only
    return state;
}

bool HasFiller()
{
    return static_cast<bool>(State().filler);
}

// The route start and point call-backs of the rack engine fill the list.
const StandInDeclaration kRackCallbackFillerStandIn{StandInKind::Registry, "RackCore_Setup",
                                                    owner::kRackPieceEngine, &HasFiller};
const StandInDeclaration kPieceLengthsStandIn{
    StandInKind::Registry, "RackCore_UpdatePieceLengths", owner::kRackPieceEngine,
    [] { return static_cast<bool>(State().engine.updatePieceLengths); }};
const StandInDeclaration kUndoKeywordStandIn{
    StandInKind::Registry, "RackCore_UndoKeyword", owner::kRackPieceEngine,
    [] { return static_cast<bool>(State().engine.undoKeyword); }};

}  // namespace

std::vector<RackDragCallback>& RackDragCallbacks()
{
    return State().callbacks;
}

void RegisterRackCallbackFiller(RackCallbackFiller filler)
{
    State().filler = std::move(filler);
}

void RackCore_Setup(CCRackView& /*palette*/)
{
    RackCallbackState& state = State();
    state.callbacks.clear();
    if (state.filler)
        state.filler(state.callbacks);
}

RackEngineRoutines& RackEngine()
{
    return State().engine;
}

void RackCore_UpdatePieceLengths(host::ObjectIdList& pieces, CCRackView& palette)
{
    if (State().engine.updatePieceLengths)
        State().engine.updatePieceLengths(pieces, palette);
}

void RackCore_UndoKeyword(dragdata& drag, host::ObjectIdList& pieces, CCRackView& palette)
{
    if (State().engine.undoKeyword)
        State().engine.undoKeyword(drag, pieces, palette);
}

void ResetRackDragCallbacks()
{
    State() = {};
}

}  // namespace tarvo::rack
