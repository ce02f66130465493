// The single-line plan shapes of riser elbows and riser tees: the section of the vertical duct
// (the 200 square or the circle of radius 80 about the block origin) with the horizontal arms
// leaving it. Angles in degrees; lengths in symbol units.
#pragma once

#include "tarvo/duct/plan/plan_symbol_shapes.h"

namespace tarvo::duct::plan {


// The riser elbow refitted to an arm along directionDeg of length armLength (the riser tee with
// tee set). Drawn lines in role order: rectangular the square (open between y = 50 and -50 on the
// arm's side for an elbow with updown 0) and the arm; round the arm only, none with branch set.
// Round with updown 0: one arc (each arc found takes it) from direction + 30 to direction + 330,
// 60 degrees open towards the arm. Connection points: elbow the arm end, the origin; tee the
// origin, the arm end, the origin.
PlanSymbolShape RiserElbowRefitShape(bool rectangular, int branch, int updown, double directionDeg,
                                     double armLength, bool tee);

// The riser tee symbols, turning down (up false) or up. Drawn lines in role order: arms first,
// then the square's sides as the form gives them; arcs: the round symbol's two section arcs.
// Connection points in the tee's order: down arm 1 end, arm 2 end, origin; up origin, arm 1 end,
// arm 2 end.
PlanSymbolShape RiserTeeShape(bool up, bool rectangular, int updown, double angle1Deg,
                              double angle2Deg, double angle3Deg, double armLength);

}  // namespace tarvo::duct::plan
