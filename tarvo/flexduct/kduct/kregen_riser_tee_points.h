// The single-line shapes of the flexible-duct riser tees, turning down and up, in block units
// about the block origin: drawn lines in slot order, the section arcs and the connection points.
// Pure values; angles in degrees. The downward tee is the duct plan's riser tee turning down;
// the upward one differs where its rectangular form shows one arm through the square.
#pragma once

#include "tarvo/duct/plan/plan_symbol_shapes.h"

namespace tarvo::duct::flex {

// The downward riser tee: rectangular with upDown set the two arms from the origin and the square
// (turned by arm 1) with both sides across arm 1 split at +-50; with upDown 0 the two arms from
// where they leave the square turned by arm 3. Round: the two arms (from the circle of radius 80
// with upDown 0) and two section arcs. Connection points arm 1 end, arm 2 end, origin.
plan::PlanSymbolShape KRegenRiserDownTeeShape(bool rectangular, int upDown, double arm1Deg,
                                              double arm2Deg, double arm3Deg, double armLength);

// The upward riser tee. Rectangular with upDown set: the arm along arm 3 from where it leaves the
// square turned by arm 1, then the square's top and bottom and its four side pieces to the
// thirds (100 - 200 / 3 from the centre line); with upDown 0: the arm along arm 3 from the origin
// and the square turned by arm 3 open between +-50 on the arm's side. Connection points origin,
// arm end, origin. Round: the two arms from the origin and two section arcs; connection points
// origin, arm 1 end, arm 2 end.
plan::PlanSymbolShape KRegenRiserUpTeeShape(bool rectangular, int upDown, double arm1Deg,
                                            double arm2Deg, double arm3Deg, double armLength);

}  // namespace tarvo::duct::flex
