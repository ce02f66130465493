// The one pending relay of the rework commands.
#include "tarvo/routeedit/rework/rework_relay.h"

#include "tarvo/routeedit/rework/rework_plan_relay.h"

namespace tarvo::routeedit {

ReworkRelay& PendingReworkRelay()
{
    static ReworkRelay relay;
    return relay;
}

void ResetReworkRelay()
{
    PendingReworkRelay() = ReworkRelay{};
}

bool TakeRelayedPick(ReworkPick& pick)
{
    const ReworkRelay& relay = PendingReworkRelay();
    if (relay.part.IsNull())
        return false;
    pick.part = relay.part;
    pick.point = {relay.point.x, relay.point.y, 0.0};
    pick.routeKind = relay.routeKind;
    pick.shapeFlag = relay.shapeFlag;
    pick.flexible = relay.flexibleFlag;
    ResetReworkRelay();
    return true;
}

bool ReworkGoesOnHere(const ReworkPick& pick, const std::wstring& command)
{
    if (RouteEdit_RelayToPlan(pick.part, command, pick.point, pick.routeKind, pick.shapeFlag) ==
        -1) {
        ReworkRelay& relay = PendingReworkRelay();
        if (!relay.part.IsNull())
            relay.flexibleFlag = pick.flexible;
        return false;
    }
    ResetReworkRelay();
    return true;
}

}  // namespace tarvo::routeedit
