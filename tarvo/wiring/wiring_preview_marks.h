// What the wiring drag's preview shows at a corner and at a branch: the corner arc fitted between
// the previous and the current segment, and the branch marks (the branch centre, three points at
// the branch distance along its arms, a filled disc) with the entities the commit builds the
// branch from. Main thread only.
#pragma once

#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <array>
#include <memory>

class CWiringView;
struct dragdata;

namespace host {
class Entity;
}

namespace tarvo::wiring {

// A, B, C, D: at a corner A-B the previous segment and C-D the current one; at a branch A and B
// the ends of the run, C the branch centre and D the end of the branch arm.
using SegmentFrame = std::array<host::Point3d, 4>;

// [環境設定] 配線分岐 of the main settings file; 5 when missing.
double BranchDistance();
// The filled disc of a branch: a non-associative SOLID hatch of one circle, normal +Z, elevation 0.
std::unique_ptr<host::Entity> SolidDisc(const host::Point3d& centre, double radius);

}  // namespace tarvo::wiring

// The drag's first arc fitted between A-B and C-D from the palette's bend radius, the corner
// hint taken from Q's side; D moves to the arc's end on C-D. 0; -1 without an arc or a fillet
// (D unchanged).
int FitWiringCornerArc(dragdata& drag, const CWiringView& palette,
                       tarvo::wiring::SegmentFrame& frame, const host::Point3d& q);
// The branch marks at C for the part the branch leaves ("Tees0", "Tees1", "Tees2" and the disc),
// drawn when final is set or the part is a wiring piece; without final, the one-sided branch arc
// "RBT" after a piece (shown in place of the dot only with the palette's R-branch switch in use
// and ticked), or the "RB2"/"RB3 <id>" entities after a symbol. D moves to "Tees2".
void DrawTeeMarks(dragdata& drag, tarvo::wiring::SegmentFrame& frame, CWiringView& palette,
                  host::ObjectId part, bool final);
