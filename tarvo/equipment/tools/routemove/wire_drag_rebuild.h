// The rebuild of an accepted wiring drag step. Main thread only.
#pragma once

#include "tarvo/equipment/tools/routemove/wire_drag_state.h"

#include "host/geom/point_vector.h"

namespace tarvo::equipment {

// A plain bend moved to corner between its legs' far ends: the new bend and new leg lines go to
// the state's new slots. False, with nothing made, when the corner is within 1.0 of the bend's
// place or no bend fits between the legs.
bool RebuildBentBend(WireDragState& state, const host::Point3d& farEnd0,
                     const host::Point3d& corner, const host::Point3d& farEnd1);

// A plain bend whose legs were laid on one line: one straight route line between the legs' far
// ends takes the place of both leg lines and the bend. False, with nothing made, when the bend
// is within 1.0 of far end 0 or no line can be made.
bool StraightenBend(WireDragState& state, const host::Point3d& farEnd0,
                    const host::Point3d& farEnd1);

// A tee slid along its run to corner: a new tee (a dot tee for a dot tee, else a bend between the
// branch and the run leg of the state's bend pair index, with a line to its origin for the other
// run leg) and a new route line per leg go to the state's new slots. False, with nothing made,
// when the corner is within 1.0 of the tee's place or the new tee cannot be made.
bool RebuildTee(WireDragState& state, const host::Point3d& runFar0, const host::Point3d& corner,
                const host::Point3d& branchFar, const host::Point3d& runFar2);

// A hop arc moved to the state's last hop-arc step: a new arc-bend block at the step's apex and a
// new route line per leg (a leg that had no line gets one, without the $PAW items) go to the
// state's new slots; the saved step is cleared. False, with nothing made, when there is no saved
// step, the apex is within 1.0 of the hop arc's place, a leg has no length or no block is made.
bool RebuildHopArc(WireDragState& state);
// Rewrites the piece's KX_ATTR without the items whose text, leading blanks trimmed, begins with
// "$PAW" (any case), with the count of element 0 lowered to match.
void RemovePawAttribute(host::ObjectId piece);

}  // namespace tarvo::equipment
