// The registered routines of the even-connection engine and the route opening.
#include "tarvo/duct/piece/route_engine_handovers.h"

#include "tarvo/standin/owners.h"
#include "tarvo/standin/stand_ins.h"

namespace {

struct Handovers {
    tarvo::duct::EvenConnectRoutine evenConnect = nullptr;
    tarvo::duct::SplitRouteRoutine splitRoute = nullptr;
};

Handovers& RegisteredHandovers()
{
    static Handovers handovers;
    return handovers;
}

}  // namespace

namespace tarvo::duct {

void SetEvenConnectRoutine(EvenConnectRoutine routine)
{
    RegisteredHandovers().evenConnect = routine;
}

void SetSplitRouteRoutine(SplitRouteRoutine routine)
{
    RegisteredHandovers().splitRoute = routine;
}

void ResetRouteEngineHandovers()
{
    RegisteredHandovers() = Handovers{};
}

}  // namespace tarvo::duct

bool DuctCore_EvenConnect(host::ObjectId equipment, host::ObjectId piece, int mode, double pitch,
                          int flag)
{
    const auto routine = RegisteredHandovers().evenConnect;
    return routine != nullptr && routine(equipment, piece, mode, pitch, flag);
}

int SplitRouteAroundPart(host::ObjectId piece, host::ObjectId part, host::ObjectIdList& ids,
                         const SecPlanRecord* record, int mode, int flag, double visibleSize)
{
    const auto routine = RegisteredHandovers().splitRoute;
    return routine != nullptr ? routine(piece, part, ids, record, mode, flag, visibleSize) : -1;
}

namespace {

// The even connection answers failure until its engine registers; the route opening is the
// placement's route cut, registered at load.
const tarvo::StandInDeclaration kEvenConnectRegistry{
    tarvo::StandInKind::Registry, "DuctCore_EvenConnect", tarvo::owner::kDuctCoreDrag,
    [] { return RegisteredHandovers().evenConnect != nullptr; }};

}  // namespace
