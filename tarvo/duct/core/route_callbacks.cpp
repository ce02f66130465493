// The route callback list and one round of it.
#include "tarvo/duct/core/route_callbacks.h"

#include "tarvo/duct/state/duct_engine_state.h"

#include <algorithm>
#include <cstddef>

namespace tarvo::duct {

namespace {

constexpr int kRefusedUpdate = -2;  // the update notification is answered with 0
constexpr int kFirstRouteEnd = 1;
constexpr int kLastRouteEnd = 4;

DuctRouteCallbackList& List()
{
    return DuctEngine().routeCallbacks;
}

}  // namespace

void ClearRouteCallbacks()
{
    List().clear();
}

void AppendRouteCallback(DuctRouteCallback callback)
{
    List().push_back(callback);
}

void RemoveFirstRouteCallback()
{
    if (!List().empty())
        List().erase(List().begin());
}

void ReplaceRouteCallbacks(DuctRouteCallback callback)
{
    List().assign(1, callback);
}

bool HasRouteCallback(DuctRouteCallback callback)
{
    return std::find(List().begin(), List().end(), callback) != List().end();
}

const DuctRouteCallbackList& RouteCallbacks()
{
    return List();
}

RouteCallbackRound RunRouteCallbacks(dragdata* drag, host::ObjectIdList& routeObjects,
                                     tarvo::duct::DuctPaletteModel* palette, int accepted)
{
    RouteCallbackRound round;
    for (std::size_t index = 0; index < List().size(); ++index) {
        // Copied first: the callback may rewrite the list it stands in.
        const DuctRouteCallback callback = List()[index];
        if (callback == nullptr)
            continue;
        round.lastResult = callback(drag, routeObjects, palette, accepted);
        ++round.callsMade;
        if (round.lastResult == 0)
            break;
        if (accepted != 0 && round.lastResult >= kFirstRouteEnd &&
            round.lastResult <= kLastRouteEnd) {
            round.routeEnd = round.lastResult;
            break;
        }
    }
    if (accepted == 0 && round.callsMade > 0 && round.lastResult == kRefusedUpdate)
        round.updateReply = 0;
    return round;
}

}  // namespace tarvo::duct
