// The foot of the perpendicular from a point onto a pipe axis, found in the drawing's XY plane:
// the normal through C is the line at right angles to A-B, 100 long from C, and the two lines
// meet as the host's intersection of two lines does under an extend mode.
#pragma once

#include "host/geom/point_vector.h"

namespace kxisopipe {

// Which of the two lines may be extended beyond its ends.
enum class FootExtend {
    Neither = 0,    // the foot lies on A-B and within 100 of C, on the normal's side
    Normal = 1,     // the normal is a whole line: the foot lies on the segment A-B
    Axis = 2,       // A-B is a whole line, the normal a segment
    Both = 3,       // both are whole lines: the foot may lie on the extension of A-B
};

// 0 with foot set when the lines meet; 1 with foot = c when they do not (also for A and B at
// one place in plan). The foot's height is that of A-B at the foot.
int PerpendicularFoot(const host::Point3d& a, const host::Point3d& b, const host::Point3d& c,
                      FootExtend extend, host::Point3d& foot);

}  // namespace kxisopipe
