// The duct drawing command's cancel request.
#include "tarvo/duct/state/duct_cancel_request.h"

#include "hostutil/commands_core.h"
#include "tarvo/duct/state/duct_palette_state.h"

namespace tarvo::duct {

// Setting, taking and resetting the request all touch one int in the palette globals, reached by
// reference.
int& DuctCancelRequest()
{
    return DuctPaletteGlobals().cancelRequest;
}

bool TakeDuctCancelRequest()
{
    int& request = DuctCancelRequest();
    if (request != 1)
        return false;
    // Cleared before the send, so a call made during it finds nothing pending.
    request = 0;
    (void)hostutil::SendCommandLine(L"CANCELCMD", false, false, false);
    return true;
}

}  // namespace tarvo::duct
