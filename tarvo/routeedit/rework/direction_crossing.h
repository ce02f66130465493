// Whether two route parts run in crossing directions. Main thread only.
#pragma once

#include "host/db/ids.h"

// 1 when the two parts' directions are not on one line, 0 when they are (equal or opposite
// after rounding half up to whole degrees in one turn), -1 when a duct part (route kind 2) lacks
// its KX_DUCTPARA item "複線角度:" (outputs untouched then). Ducts compare that item, other
// route kinds the block rotations. angleA and angleB (either may be null) get the two whole-
// degree directions.
int AreDirectionsCrossing(int routeKind, host::ObjectId partA, host::ObjectId partB,
                          double* angleA, double* angleB);
