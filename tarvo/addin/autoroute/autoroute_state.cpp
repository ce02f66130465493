// The owner of automatic routing's process-wide state.
#include "tarvo/addin/autoroute/autoroute_state.h"

#include "tarvo/addin/autoroute/autoroute_dialog.h"

namespace tarvo::addin::autoroute {

// Holds the remembered settings and the run's context in function-local statics, built on first
// use; the reset assigns fresh values into them, so references already handed out stay valid.
AutoRouteSettings& RememberedAutoRouteSettings()
{
    static AutoRouteSettings settings;
    return settings;
}

AutoRouteContext& AutoRouteState()
{
    static AutoRouteContext context;
    return context;
}

void ResetAutoRouteState()
{
    CloseAutoRouteDialog();
    RememberedAutoRouteSettings() = {};
    AutoRouteState() = {};
}

}  // namespace tarvo::addin::autoroute
