// The route offset: how far a point lies from the duct engine's reference axis, and on which side.
// Main thread only.
#pragma once

#include "host/geom/fwd.h"

// Measures the point's perpendicular distance from the reference axis of the route frame and
// stores it, with the side, in the frame. spacing gets the distance, 0 when it is 1e-8 or less
// (the frame keeps the measured value). Returns the side: 0 on the axis, 1 right of the axis,
// 2 left of it or on the directed line through it.
int DuctCore_SetOffsetFromPoint(const host::Point3d& point, double& spacing);
