// The route drawing's slot that the route connection fills.
#include "tarvo/pipe/commands/route_connect_calls.h"

#include "tarvo/pipe/commands/route_connect.h"
#include "tarvo/pipe/engine/route_drawing_calls.h"

namespace tarvo::pipe {

void InstallRouteConnectCalls()
{
    RouteDrawingCalls calls = DrawingCalls();
    // While drawing the connection runs in R mode and hands the rebuilt ids back.
    calls.rejoinPair = [](host::ObjectId& first, host::ObjectId& second,
                          host::ObjectIdList& made) {
        return PipeComn_RouteConnectWhileDrawing(1, 1, first, second, &made) == 0;
    };
    SetDrawingCalls(calls);
}

}  // namespace tarvo::pipe
