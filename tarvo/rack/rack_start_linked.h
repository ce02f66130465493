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
// record gets piece and s (a plan's last piece and point; in a section drawing, that drawing's
// entry). With a section route's frame set, s is converted for the look-up: in a section drawing
// into plan coordinates, in a plan into route coordinates with the palette's FL as height. One
// coordinate of the target point follows the view letter (element 1 of a KX_PLANE record, "A"
// when absent): in a plan, the counterpart's record, "A" x = s.x, "B" x = s.y, "C" x = -s.x,
// "D" x = -s.y; in a section drawing, the piece's own record, "A" x = s.x, "B" y = s.x, "C" x =
// -s.x, "D" y = -s.x. "F" takes the converted point whole; without a frame a section drawing
// gives the origin and a plan keeps the link point.
void FollowRackStartInLinkedDrawing(host::ObjectId piece, const host::Point3d& start,
                                    CCRackView& palette);

// After a start on a riser section at s in a plan with linked sections: when the riser's
// counterpart in the section drawing (locked for the look-up) is a riser section, it becomes
// the palette's continuation target at its link point, x replaced by s.x unless the
// counterpart's view letter (element 1 of its KX_PLANE record, "A" when absent) is "F"; at
// linkedPoint instead when one is given (the counterpart's point the riser's sizes came from).
// Nothing elsewhere or without such a counterpart.
void FollowRackRiserStartInLinkedSection(host::ObjectId riser, const host::Point3d& start,
                                         CCRackView& palette,
                                         const host::Point3d* linkedPoint = nullptr);

// After a start that goes on in a sloped piece's slope from its free end: when the duct
// palette's plan/section switch is off and the part joined to the piece at farEnd has a
// counterpart in the linked drawing (locked for the look-up), that counterpart's connection
// point nearest farEnd along its view's horizontal becomes the section route start point.
// Nothing (the point stays as it was) without a linked drawing, a joined part or a counterpart.
void StoreSlopeFarEndSectionStart(host::ObjectId piece, const host::Point3d& farEnd);

}  // namespace tarvo::rack
