// The commands that open the automatic routing dialog.
#include "tarvo/addin/commands/autoroute_commands.h"

#include "tarvo/addin/autoroute/autoroute_dialog.h"

// Both commands call the same dialog opener and differ only in the mode passed; its result is
// dropped, so neither command reports a failure.
void AddInCmd_PipeAutoRoute()
{
    (void)tarvo::addin::autoroute::OpenAutoRouteDialog(
        tarvo::addin::autoroute::CAutoRoute::Mode::Full);
}

void AddInCmd_AutoPipe()
{
    (void)tarvo::addin::autoroute::OpenAutoRouteDialog(
        tarvo::addin::autoroute::CAutoRoute::Mode::Compact);
}
