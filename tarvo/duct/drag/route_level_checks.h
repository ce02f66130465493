// Level checks of the duct route being drawn: whether the part the route continues from lies at
// another level than the route, whether a level change leaves room for the fittings it needs,
// and which leg section height a junction leg must have. They read the route record of the duct
// engine (DuctEngine().route).
#pragma once

#include "host/geom/fwd.h"

// 1 when the part (partRectangular 1 rectangular, 0 round; partHeight its section height,
// partLevel its level) lies at another level than the route: levels are compared at the bottom,
// centre or top as the two shapes and the route's height reference (1 top, 2 centre, others
// bottom) ask; else 0.
int DuctCore_LevelDiffers(int partRectangular, double partHeight, double partLevel);

// For a rectangular route only: tooClose becomes 1 when the change to newLevel is smaller than
// the section height, tooShort when it leaves no room for two elbows of the default radius.
// Outputs are only ever set to 1; a round route changes nothing.
void DuctCore_CheckLevelChange(double newLevel, int& tooClose, int& tooShort);

// The direction from centre to p4 turned by x + 180 degrees, to a whole degree in [0, 360): in
// the middle half (90 < a <= 270 with flag 0, 90 <= a < 270 with flag 1) 1 when the route's
// section height equals the first leg section height, outside it 1 when it differs from the
// fourth; else 0. p2 and p3 take no part.
int DuctCore_CheckLegHeight(int flag, double x, const host::Point3d& centre, const host::Point3d& p2,
                            const host::Point3d& p3, const host::Point3d& p4);
