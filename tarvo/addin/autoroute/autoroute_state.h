// What automatic routing keeps for as long as the host runs: the dialog's remembered settings
// (in memory only, shared by every drawing) and the run's working lists. Main thread only; the
// plug-in's process reset calls ResetAutoRouteState.
#pragma once

#include "host/db/ids.h"
#include "host/geom/point_vector.h"
#include "host/ui/geometry_px.h"

#include <string>
#include <vector>

namespace tarvo::addin::autoroute {

// The settings the dialog reopens with.
struct AutoRouteSettings {
    int pattern = 1;
    std::vector<int> distances;
    int priority = 0;  // 0 pipe height, 1 fixture height
    double scale = 1.0;
    host::RectPx window{};  // all zero: no position remembered
    int vertical = 0;       // 0 with vertical pipe, 1 without
};

// The equipment of a run and where its branches start.
struct AutoRouteContext {
    host::ObjectIdList equipment;
    std::vector<host::Point3d> equipmentPoints;
    std::vector<int> equipmentHeights, equipmentDiameters;
    // The working copies a run takes and shortens as it connects.
    host::ObjectIdList workingEquipment;
    std::vector<host::Point3d> workingPoints;
    std::vector<int> runHeights, runDiameters;
    host::ObjectIdList createdParts;
    host::ObjectId routePiece;
    host::Handle routeHandle;
    double routeAngle = 0.0;  // whole degrees in [0, 180)
    bool directionFlag = false;
    int routeDiameter = 0;
    bool firstPhase = false;
    int currentIndex = 0;
    bool paletteWasVisible = false;
};

AutoRouteSettings& RememberedAutoRouteSettings();
AutoRouteContext& AutoRouteState();

// The dialog closed and forgotten, the settings and the run state back to their first values.
void ResetAutoRouteState();

}  // namespace tarvo::addin::autoroute
