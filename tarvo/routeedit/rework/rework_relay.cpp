// The one pending relay of the rework commands.
#include "tarvo/routeedit/rework/rework_relay.h"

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

}  // namespace tarvo::routeedit
