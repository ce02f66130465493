// The element record of the calculation object: one route piece or part of the route being
// calculated, linked into a tree from the start piece towards the terminals, with the values the
// calculations keep for it.
#pragma once

#include "host/db/ids.h"

#include <array>
#include <string>

struct CalElement {
    host::ObjectId id{};              // the piece or part
    int routeKind = 0;                // first KX_LINK field: 0 equipment or part, 1 pipe, 2 duct
    int threePipe = 0;                // building-multi: 1 for a three-pipe section
    double width = 0.0;               // width or diameter [mm]
    double height = 0.0;              // [mm]; 0 for circular sizes
    std::array<double, 8> numbers{};  // kind-specific values
    std::array<std::wstring, 10> texts{};  // kind-specific texts (the result texts)
    host::ObjectId parent{};        // the element nearer to the start piece; null for the root
    host::ObjectIdList children{};  // the elements reached from it; an id may repeat
    int processed = 0;              // set once a walk has passed it
    int branchPoint = 0;            // more than two linked objects: never starts a walk
    int failed = 0;                 // set when a walk stopped at it
    int extra = 0;                  // kind-specific
    std::array<double, 2> sums{};   // water-supply sums
    std::array<int, 2> counts{};    // water-supply and drainage counts
    double drainageUnits = 0.0;
    double airVolume = 0.0;     // duct load [m³/h]
    double velocity = 0.0;      // [m/s]
    double unitLoss = 0.0;      // unit pressure loss [Pa/m]
    double pressureLoss = 0.0;  // [Pa]
    double capacity = 0.0;      // refrigerant capacity [kW]
    std::wstring text{};        // kind-specific
    int branchFlag = 0;         // set by the refrigerant branch walk
};

// The values the duct check shows for one sized duct, and the size of its check text [mm].
struct DuctCheckValues {
    double airVolume = 0.0;     // [m³/h]
    double velocity = 0.0;      // [m/s]
    double unitLoss = 0.0;      // [Pa/m]
    double pressureLoss = 0.0;  // [Pa]
    double textHeight = 2.0;
    double textWidth = 1.6;
};

// The duct calculator's sizing limits: allowed unit friction loss [Pa/m], allowed velocity [m/s],
// duct height limit [mm], the air volume [m³/h] and two flags of its dialog.
struct DuctSizingParams {
    double allowedUnitLoss = 0.0;
    double allowedVelocity = 0.0;
    double heightLimit = 0.0;
    double airVolume = 0.0;
    int flags[2] = {0, 0};
};
