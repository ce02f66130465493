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

}  // namespace tarvo::routeedit
