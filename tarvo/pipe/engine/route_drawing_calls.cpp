// The slots of the routines the route drawing calls from other parts of the suite.
#include "tarvo/pipe/engine/route_drawing_calls.h"

#include "tarvo/standin/owners.h"
#include "tarvo/standin/stand_ins.h"

namespace {

tarvo::pipe::RouteDrawingCalls& Calls()
{
    // Built on the first call, so the declarations below and owners filling slots at load find it
    // constructed whatever the order of static initialisation.
    static tarvo::pipe::RouteDrawingCalls calls;
    return calls;
}

// The lambda reads the slot whenever it is asked, so the answer follows later registrations.
const tarvo::StandInDeclaration kRebuildReducingElbow{
    tarvo::StandInKind::Registry, "PipeComn_RebuildReducingElbow", tarvo::owner::kPipeCommon,
    [] { return Calls().rebuildReducingElbow != nullptr; }};
const tarvo::StandInDeclaration kMakeLevelChange45{
    tarvo::StandInKind::Registry, "CPipeRoot::MakeLevelChange45", tarvo::owner::kPipeCommon,
    [] { return Calls().makeLevelChange45 != nullptr; }};

const tarvo::StandInDeclaration kSetReducerP42{
    tarvo::StandInKind::Registry, "PipeComn_SetReducerP42", tarvo::owner::kPipeCommon,
    [] { return Calls().setReducerP42 != nullptr; }};

}  // namespace

namespace tarvo::pipe {

const RouteDrawingCalls& DrawingCalls()
{
    return Calls();
}

void SetDrawingCalls(const RouteDrawingCalls& calls)
{
    // The whole set is replaced: an owner filling one slot starts from a copy of DrawingCalls() or
    // empties the others.
    Calls() = calls;
}

}  // namespace tarvo::pipe
