// The parts-library folder of the route being drawn. Main thread only.
#pragma once

#include <string>

namespace tarvo::duct {
// The parts-library folder of the current route: the duct palette's route folder when there is
// a palette, else "\経路\ダクト", or "\経路\バスダクト" in bus-duct mode. A non-empty one also
// becomes the engine's current route folder.
std::wstring CurrentRouteFolder();

}  // namespace tarvo::duct
