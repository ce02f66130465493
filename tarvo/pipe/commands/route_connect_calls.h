// Fills the route drawing's slots of the connections: a part and its copy at another height
// rejoined while a route is drawn, the automatic bends to a picked second part and the oblique
// start from a part, and the gasket and flange at a flanged port where a route starts or ends.
// Called once at load.
#pragma once

namespace tarvo::pipe {

void InstallRouteConnectCalls();

}  // namespace tarvo::pipe
