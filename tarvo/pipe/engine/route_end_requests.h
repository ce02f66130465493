// What the pipe drag's menu asks of the route beyond the palette's own state: the cleanout of an
// upward riser end and the two-part connection switch. One owner; the process reset empties it.
// Main thread only.
#pragma once

namespace tarvo::pipe {

struct RouteEndRequests {
    int cleanout = 0;  // of an upward riser end: 0 none, 1 COA, 2 COB
    bool twoPartConnection = true;  // on until the drag menu turns it off
};
RouteEndRequests& RouteEnds();
void ResetRouteEnds();

}  // namespace tarvo::pipe
