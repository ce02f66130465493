// The walk of a catch-basin section: from the start basin over the selected parts, basin, pipe,
// basin, keeping straight on at junctions. Main thread only.
#pragma once

#include "host/db/ids.h"
#include "host/geom/point_vector.h"

// Appends to ordered the start basin, then alternately the pipe taken and the basin behind it,
// for at most as many steps as there are candidates. The walk stops where the current basin has
// no pipe left among the candidates, at the end of the run, where no basin lies behind a pipe
// (ordered then ends with that pipe) and where a junction offers no branch.
void WalkBasinRoute(host::ObjectId startBasin, const host::ObjectIdList& candidates,
                    host::ObjectIdList& ordered);
// The basin among the candidates at the pipe's connection point farthest from reference: true
// with it in basin, false (basin untouched) when there is none.
bool FindFarBasin(const host::ObjectIdList& candidates, host::ObjectId pipe,
                  const host::Point3d& reference, host::ObjectId& basin);
// The angle between two directions in degrees, 0 to 180.
double AngleBetween(double aDeg, double bDeg);
