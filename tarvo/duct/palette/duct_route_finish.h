// What the duct palette does when an accepted point ends the route being drawn: the even
// connection the route's end result asks for, the route made one group, the palette's id lists
// and drag reset, and the route drawing command sent again when the user keeps drawing routes.
// Main thread only.
#pragma once

#include "host/db/ids.h"

class CDuctView;

// The end of a route by the result of the route callbacks at an accepted point. 1 to 4 end the
// route; 2 first evenly connects the last equipment and the last straight piece of routeObjects,
// 3 its first two objects (both through DuctCore_EvenConnectLastPair, so only with the palette's
// "均等接続" switch checked), 1 and 4 connect nothing. Then routeObjects with the palette's
// route groups become one group (CDuctView::EndRouteDrawing), routeObjects and the palette's
// route-object, step and route-group lists are emptied and its drag is forgotten, and
// "KX_MAKE_DUCT" is queued when the main settings option 経路継続 is "ON". True when the route
// ended; any other result changes nothing and gives false.
bool DuctView_FinishRoute(CDuctView& palette, host::ObjectIdList& routeObjects, int result);

namespace tarvo::duct {

// The pair the even connection of end result 2 or 3 works on: for 2 the last equipment and the
// last straight piece of routeObjects, for 3 its first two objects; empty when routeObjects lacks
// them or for any other result.
host::ObjectIdList RouteEndEvenPair(const host::ObjectIdList& routeObjects, int result);

// Whether the main settings option 経路継続 is "ON".
bool RouteContinuationOn();

}  // namespace tarvo::duct
