// The duct route engine's set-up before a route drawing: the route folder of the route kind, the
// data root below the standard-parts folder, the display factor for the drawing scale and the
// route callback list. Main thread only.
#pragma once

#include <string>

namespace tarvo::duct {

// The route folder the set-up takes: the duct palette's own route-folder text when the palette
// exists (empty when it has none), else "\経路\バスダクト" while bus ducts are enabled and the
// palette works on them, else "\経路\ダクト".
std::wstring SetupRouteFolder();

// The standard-parts folder joined with the route folder, ending in exactly one "\".
std::wstring RouteDataRoot(const std::wstring& partsFolder, const std::wstring& routeFolder);

// The set-up itself (DuctCore_PrepareRouteEngine): a non-empty route folder becomes the route
// state's; the callback list is emptied; without a standard-parts folder in the main settings
// file nothing more is done, so no route can start; otherwise the start callback is entered,
// the display factors follow the drawing scale and the palette's magnification (the factor is
// handed to the route-line rules), and the data root is set.
void PrepareRouteEngine();

}  // namespace tarvo::duct
