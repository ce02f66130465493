/*
 * Holds the process's one hand-over block in a function-local static, built on first use; a reset
 * assigns over it, so references stay valid.
 */
#include "AddIn/WireMark/commands/wire_count_handover.h"

namespace wiremark {

WireCountHandover& Handover()
{
    static WireCountHandover handover;
    return handover;
}

double HeldClearance()
{
    return Handover().clearance;
}

void ResetHandover()
{
    Handover() = WireCountHandover{};
}

}  // namespace wiremark
