// The duct route engine's set-up and the route callbacks that begin a route drawing: the set-up
// fixes the route folder, the display factor of the drawing scale and the callback list; the
// start callback decides where and how the route begins and hands over to the continuation; the
// route-end callback moves a located route's end to the snapped corner before the continuation
// runs. Every callback has the signature of DuctRouteCallback (duct_route_state.h) and its
// result is read by RunRouteCallbacks (route_callbacks.h). Main thread only.
#pragma once

#include "host/base/text.h"
#include "host/db/ids.h"

namespace tarvo::duct {
struct DuctPaletteModel;
}
struct dragdata;

// Run by the duct route command before its drag is created: the route folder and data root, the
// scale band and display factors, and the callback list (emptied; the start callback entered
// unless the standard-parts folder is missing from the main settings file).
void DuctCore_PrepareRouteEngine();
// The same set-up under the name the palette's command uses, exported for the add-ins; a failure
// inside is logged and leaves the engine as far as it got.
extern "C" [[gnu::visibility("default")]] void DuctCore_PrepareRouteDrawing() noexcept;

// The route-start callback. 0: the start was taken (the callback then stands no more in the list,
// the continuation does), or it was refused with a message while the drag goes on; 1: no start
// was taken; -2: the located route is a 3D special rise route, which no branch can start from.
int DuctCore_StartRoute(dragdata* drag, host::ObjectIdList& routeObjects,
                        tarvo::duct::DuctPaletteModel* palette, int accepted);

// The route-continuation callback: every drag update and accepted point after the start, until
// the route is committed.
int DuctCore_ContinueRoute(dragdata* drag, host::ObjectIdList& routeObjects,
                           tarvo::duct::DuctPaletteModel* palette, int accepted);

// The route-end callback the snap onto a route end enters alone in the list: at an accepted point
// the last route object's line is moved to the snapped corner and the list gets the continuation
// back; in every case the call is passed on to the continuation and its result returned.
int DuctCore_ExtendRouteEnd(dragdata* drag, host::ObjectIdList& routeObjects,
                            tarvo::duct::DuctPaletteModel* palette, int accepted);

namespace tarvo::duct {

// The attribute rows the route start took for the route (KX_ATTR form): the route-start rows of
// the palette at an equipment start, the located part's relocation rows at other starts; empty
// while route-attribute transfer is off. The commit carries them into the route's parts.
host::StringList& RouteStartAttrRows();

}  // namespace tarvo::duct
