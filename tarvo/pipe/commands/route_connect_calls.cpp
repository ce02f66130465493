// The route drawing's slot that the route connection fills.
#include "tarvo/pipe/commands/route_connect_calls.h"

#include "tarvo/pipe/commands/connect_to_part.h"
#include "tarvo/pipe/commands/flange_insert.h"
#include "tarvo/pipe/commands/oblique_start.h"
#include "tarvo/pipe/commands/route_connect.h"
#include "tarvo/pipe/palette/pipe_palette_owner.h"
#include "tarvo/pipe/engine/route_drawing_calls.h"
#include "tarvo/pipe/engine/route_end_requests.h"

namespace tarvo::pipe {

void InstallRouteConnectCalls()
{
    RouteDrawingCalls calls = DrawingCalls();
    // While drawing the connection runs in R mode and hands the rebuilt ids back.
    calls.rejoinPair = [](host::ObjectId& first, host::ObjectId& second,
                          host::ObjectIdList& made) {
        return PipeComn_RouteConnectWhileDrawing(1, 1, first, second, &made) == 0;
    };
    // The automatic bends run only while the drawing is the user's own (not the two-part
    // connection's run over its automatic points) and the drag menu's two-part switch is on.
    calls.autoRouteToPart = [](CPipeView& palette, host::ObjectId start, host::ObjectId picked,
                               const host::Point3d& from, const host::Point3d& pick,
                               host::Line& band) {
        if (!pipePaletteInteractive || !RouteEnds().twoPartConnection)
            return -1;
        return CPipeView_ConnectToPart(palette, start, picked, from, pick, band, 1);
    };
    calls.autoRouteDiagonal = [](CPipeView& palette, host::ObjectId start,
                                 const host::Point3d& from, const host::Point3d& to,
                                 host::Line& band) {
        if (!pipePaletteInteractive || !RouteEnds().twoPartConnection)
            return -1;
        return CPipeView_ConnectObliqueStart(palette, start, from, to, band);
    };
    calls.insertPortFlanges = &CPipeView_InsertFlangeAndGasket;
    SetDrawingCalls(calls);
}

}  // namespace tarvo::pipe
