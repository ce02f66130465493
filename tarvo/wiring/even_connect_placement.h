// Where the evenly connected routes of one equipment side end: the records ordered (left-turning
// routes shortest first, straight ones, right-turning ones longest first) and each given its new
// point on the side line, its crossing with the side and whether it has to be re-routed; and the
// parallel test of the routes that take part. Reads the routes' connection points; changes
// nothing in the drawing. Main thread only.
#pragma once

#include "tarvo/duct/connect/even_branch_records.h"
#include "tarvo/duct/connect/even_conn_sides.h"

namespace tarvo::wiring {

// Whether two route directions (degrees) run together: each less 180 when 180 or more, then at
// most 1 apart, counted across the fold as well (0.5 and 179.8 are 0.7 apart).
bool RunTogether(double aDeg, double bDeg);

}  // namespace tarvo::wiring

// Orders the records and gives each its new point on side. Equal division (steps of L / (n + 1)
// from the side's start) when EqualDivisionFlag is set, the pitch is 0 or less, or the routes at
// the pitch would not fit (int(L + 0.5) <= int((n - 1) * pitch + 0.5)); else the pitch, centred on
// the side's midpoint. Each record's crossing is the first meeting of its route with the side
// (its first connection point when none), and it is marked moved when the new point lies off the
// line through its route's connection points.
void PlaceEvenConnectPoints(ConnectRecordVector& records, const tarvo::wiring::SideLine& side,
                            double pitch);
