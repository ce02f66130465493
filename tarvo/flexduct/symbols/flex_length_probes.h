// The lengths a flexible-duct tee and reducer will take for the engine's current sizes, found
// before the piece exists by drawing the fitting once with the shape programs and measuring its
// connection points; a fixed length times the symbol scale when the shape cannot be made. The
// drawn groups are freed here. Main thread only.
#pragma once

#include "tarvo/duct/core/fitting_size_set.h"

#include <string>

struct KXGroup;

// The shape drawing the probes ask: code, representation, the parameter vector; 0 when drawn.
// The engine's own dispatch unless one is set (null sets it back).
using KDuctProbeShapeDrawer = int (*)(const std::wstring& code, int representation,
                                      tarvo::duct::FittingSizeRecord& record, KXGroup*& groups);
void KDuctCore_SetProbeShapeDrawer(KDuctProbeShapeDrawer drawer);

// The shortest distance from the origin to a connection point (never more than 10000) of the tee
// the tee calculator makes with arms at 0, 180 and 90 degrees; 0 when it has no connection
// point; symbolScale x symbolLength when no tee is made. 0.
int KDuctCore_GetTeeInnerLength(int rectangular, int material, double& length);
// The longest distance from the origin to a connection point of the incline elbow the engine's
// calculator makes (its option flags 0); 0 without connection points; symbolScale x
// symbolLength when no elbow is made. 0.
int KDuctCore_GetInclineElbowLength(int rectangular, int material, double& length);

// The tee for the current sizes (representation 3): round "LJD440", rectangular "LJD141", or
// "LJD140" with the branch flag; length := the distance from the origin to its second
// connection point (0 with fewer), symbolScale x 200 when it cannot be drawn, -1 in modes other
// than 0 and 3 (nothing drawn). 0.
int KDuctCore_ProbeTeeLength(int rectangular, int branch, int mode, double& length);

// The reducer for the current sizes (representation 1): rectangular "LJD110", round "LJD410";
// length := the distance between its first two connection points (0 with fewer), symbolScale x
// 138.564064606 when it cannot be drawn or the round diameters are equal (nothing drawn then),
// -1 in modes other than 0 and 3. 0.
int KDuctCore_ProbeReducerLength(int rectangular, int mode, double& length);
// The same probe under the name the route reworks call it by.
int KDuctCore_CalcReducerLength(int rectangular, int mode, double& length);
