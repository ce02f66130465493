// The registered routines of the route-edit engine.
#include "tarvo/common/routines/route_edit_routines.h"

namespace tarvo::routeedit {
namespace {

RouteEditRoutines& RouteEditRoutinesRegistered()
{
    // Built on the first call with both pointers null, so it is ready however early a caller
    // registers.
    static RouteEditRoutines routines;
    return routines;
}

}  // namespace

void SetRouteEditRoutines(const RouteEditRoutines& routines)
{
    // The whole set is replaced: a pointer left null in the new set takes back the routine
    // registered before.
    RouteEditRoutinesRegistered() = routines;
}

int SearchRouteNetwork(int mode, int option, int routeKind, host::ObjectId part,
                       host::ObjectId target, const host::Point3d& pickPoint, int spare,
                       host::ObjectIdList& main, host::ObjectIdList& sub, int standFlag,
                       int targetFlag)
{
    const auto routine = RouteEditRoutinesRegistered().searchRoute;
    // With no routine registered, main and sub stay as the caller passed them.
    return routine != nullptr ? routine(mode, option, routeKind, part, target, pickPoint, spare,
                                        main, sub, standFlag, targetFlag)
                              : -1;
}

bool StartRouteEdit(int editChoice)
{
    const auto routine = RouteEditRoutinesRegistered().startEdit;
    if (routine == nullptr)
        return false;
    routine(editChoice);
    // True says only that the routine was called; it returns nothing that could tell how the edit
    // went.
    return true;
}

}  // namespace tarvo::routeedit
