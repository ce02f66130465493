// Measures of a flexible-duct part's connection and length points. Main thread only.
#pragma once

#include "host/db/ids.h"

// The distance between the first two points on the connection layer (onConnect non-zero) or the
// length layer; 0 with fewer than two.
double KDuctCore_GetConnectPointDistance(int onConnect, host::ObjectId id);
// (y2 - y1) / |x2 - x1| of the first two connection points; 0 with fewer than two, for equal x,
// or when the rise or the slope is within 1e-5 of 0.
double KDuctCore_GetConnectSlope(host::ObjectId id);
