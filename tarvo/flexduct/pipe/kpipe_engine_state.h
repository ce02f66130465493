// The flexible-pipe route engine's state of one drawing, reset at each KX_MAKE_KPIPE. Main thread
// only.
#pragma once

#include "tarvo/flexduct/pipe/kpipe_route_engine.h"

#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <string>
#include <vector>

namespace tarvo::flexpipe {

struct KPipeEngineState {
    host::ObjectId endEntity;     // the located entity the route will end at
    host::ObjectId runGroup;      // the route group of the pieces drawn in this drawing
    host::ObjectId pendingStart;  // a located start part not yet in the drawn pieces
    bool teeStart = false;        // the route starts in the middle of a route line
    std::wstring teeFolder;       // the bend/tee folder the tee previews were built from
    host::Point3d teeBase;
    host::Point3d correctedCorner;  // a corrected end at equipment: the corner on the last piece
    host::Point3d equipmentPoint;   // and the equipment's connection point
    double drawingScale = 100.0;
};

KPipeEngineState& KPipeEngine();
// The route callback list (KPipeCore_RouteCallbacks).
std::vector<KPipeRouteCallback>& KPipeRouteCallbacks();

}  // namespace tarvo::flexpipe
