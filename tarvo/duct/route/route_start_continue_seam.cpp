// The route continuation as the route start hands over to it. Until the route drawing provides
// the continuation, each call is recorded with the preview recorder (preview_redraw_seams.h) and
// ends the round (0); the file goes when the real continuation is defined.
#include "tarvo/duct/route/route_start.h"

#include "tarvo/duct/drag/preview_redraw_seams.h"

#include <utility>

int DuctCore_ContinueRoute(dragdata* /*drag*/, host::ObjectIdList& routeObjects,
                           CDuctView* /*palette*/, int accepted)
{
    tarvo::duct::RecordedRedraw call;
    call.routine = "ContinueRoute";
    call.flags = {accepted, static_cast<int>(routeObjects.size())};
    tarvo::duct::AppendRecordedRedraw(std::move(call));
    return 0;
}
