// The add-in interface's own plug-in-wide state.
#include "tarvo/addin/addin_state.h"

#include "tarvo/addin/autoroute/autoroute_state.h"

#include "host/ui/painting.h"

namespace tarvo::addin {
namespace {

struct OwnedState {
    AddinState values;
    host::FontSpec distanceFont;
};

OwnedState& State()
{
    static OwnedState state;
    return state;
}

}  // namespace

AddinState& AddinValues()
{
    return State().values;
}

host::FontSpec& DistanceFontRecord()
{
    return State().distanceFont;
}

void ResetAddinState()
{
    State() = OwnedState{};
    autoroute::ResetAutoRouteState();
}

}  // namespace tarvo::addin
