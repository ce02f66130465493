// How far the two legs of a route joint turn away from a straight line, in whole degrees: the
// route preview uses it to tell a corner from a straight run or a small turn drawn as a hopper.
#pragma once

#include "host/geom/fwd.h"

// a = the direction from joint to first, rounded to whole degrees and turned by 180; b = the
// direction from joint to second, rounded; d = |a - b| (both within 0 to below 360). 360 - d
// when d is 345 or more, else d: 0 when the legs are in line.
int DuctCore_GetTurnAngle(const host::Point3d& joint, const host::Point3d& first,
                          const host::Point3d& second);
