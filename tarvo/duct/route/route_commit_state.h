// What the duct route commit keeps from one commit to the next while one route is drawn: the
// route group, the last route record, and the level and elevations of the last straight piece.
// A member of the duct engine state; the route start clears it. Main thread only.
#pragma once

#include "host/base/text.h"
#include "host/db/ids.h"

#include <string>

namespace tarvo::duct {

struct RouteCommitState {
    host::ObjectId routeGroup;        // found or made at the first committed object
    std::wstring lastRouteRecord;     // the last KX_LINK record written; empty: none
    double lastPieceLevel = 0.0;      // S401 of the last straight piece committed
    bool lastPieceLevelKnown = false;
    std::wstring lastPieceElevation;  // its SELV and SFLN
    std::wstring lastPieceFloor;
    int slopeDirection = 0;  // -1 or 1 after a sloped piece, 0 otherwise; reset at every commit
};

// Back to the state of a route that has committed nothing.
void ResetRouteCommitState();

}  // namespace tarvo::duct
