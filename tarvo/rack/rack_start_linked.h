// A rack route begun on a straight piece in a drawing of a linked plan/section pair: the route
// can go on in the other drawing from the piece's counterpart there. Main thread only.
#pragma once

#include "host/db/ids.h"
#include "host/geom/point_vector.h"

class CCRackView;

namespace tarvo::rack {

// After a start on piece at start point s (nothing outside a linked pair, or without a
// counterpart): the counterpart in the linked drawing (locked for the look-up) becomes the
// palette's continuation target at its link point, and the section controller's continuation
// record gets piece and s. One coordinate of the target point follows the view letter (element 1
// of a KX_PLANE record, "A" when absent): in a plan, the counterpart's record, "A" x = s.x,
// "B" x = s.y, "C" x = -s.x, "D" x = -s.y; in a section drawing, the piece's own record, "A"
// x = s.x, "B" y = s.x, "C" x = -s.x, "D" y = -s.x, "F" the origin. "F" in a plan keeps the link
// point (no route offset is kept to convert s with).
void FollowRackStartInLinkedDrawing(host::ObjectId piece, const host::Point3d& start,
                                    CCRackView& palette);

}  // namespace tarvo::rack
