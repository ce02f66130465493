/*
 * Keeps one shared set of route-end requests, which a reset returns to defaults.
 */
#include "tarvo/pipe/engine/route_end_requests.h"

namespace tarvo::pipe {

RouteEndRequests& RouteEnds()
{
    static RouteEndRequests requests;
    return requests;
}

void ResetRouteEnds()
{
    RouteEnds() = RouteEndRequests{};
}

}  // namespace tarvo::pipe
