// The duct route engine's one state object: the values the engine keeps between commands (the
// reference angle of the route being drawn, ...). Main thread only; reset with the plug-in's
// process state.
#pragma once

#include "tarvo/duct/core/part_table_values.h"

#include "host/geom/point_vector.h"

#include <string>

namespace tarvo::duct {

// The reference axis the engines measure routes against, and the route's offset from it.
struct RouteFrame {
    host::Point3d origin;   // a point of the axis
    double angleDeg = 0.0;  // the axis direction; the route palettes keep the route angle here
    double spacing = 0.0;   // perpendicular distance of the route from the axis, last measured
    int side = 0;           // 0 on the axis, 1 right of it, 2 left of it
};

struct DuctEngineState {
    // The reference angle (基準角) of the current route line, in degrees; an arbitrary ("F")
    // section is cut along it.
    double baseAngleDeg = 0.0;
    RouteFrame routeFrame;
    // Set while a route holds its height: the palette's height lists stay locked.
    bool routeHeightHeld = false;

    // Part record readers and connection queries: the last part-table read, the current route
    // folder of the parts library, and the level search of the route-edit connection search.
    PartTableValues partTable;
    std::wstring currentRouteFolder;
    ConnectLevelSearch connectLevelSearch;
};

DuctEngineState& DuctEngine();
void ResetDuctEngineState();

}  // namespace tarvo::duct
