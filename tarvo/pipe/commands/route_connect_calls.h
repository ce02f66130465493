// Fills the route drawing's slot of the route connection: a part and its copy at another height
// rejoined while a route is drawn. Called once at load.
#pragma once

namespace tarvo::pipe {

void InstallRouteConnectCalls();

}  // namespace tarvo::pipe
