// The tee placed into a flexible-duct route where it meets a riser: in plan a box (rectangular)
// or a circle of radius 80 (round) at the riser with one branch line leaving it. Its in-place
// updater reshapes the block definition (open for write) about its origin; its redraw function
// runs it in the regeneration frame. Angles in degrees. Main thread only.
#pragma once

#include "host/geom/fwd.h"

namespace host {
class BlockRecord;
class Entity;
}  // namespace host

// Rectangular: the box's four sides and the branch line from the box edge to the symbol length
// along armDeg; the sixth outline line collapsed at the origin (weight 0.00 mm, KXSHELTER_LAYER),
// one further line the whisker tick at the branch end when whisker is set, the others collapsed
// the same way. Round: the branch line from the circle (branch form 0 only), one tick, further
// lines erased; every circle to radius 80 at the origin (on KXSLENDER_LAYER with whiskers), one
// created on the branch line's layer when the block has none. Hidden and recover lines are left
// alone. Connection points: origin, branch end, origin; nothing else is created. end1..end3 get
// them. circleForm is not read (every caller draws the round tee with a circle). 0; -1 when the
// record is not open for write.
int KDuctCore_UpdateRouteTeeBlockArms(host::BlockRecord& record, int shape, int branchForm,
                                      int whisker, int circleForm, double armDeg,
                                      host::Point3d& end1, host::Point3d& end2,
                                      host::Point3d& end3);

// The redraw function: the reference keeps its position and turns by 0 on the in-place path; the
// tee writer overwrites the list's items with material, circleForm, value7, armDeg, a copy of
// singleAngleDeg (which it may change) and ptcg. World arm ends: the local ends times the display
// factor plus the reference's own position. A rebuild flag takes the rebuilder, started
// from singleAngleDeg, whose rotation turns the reference. unused and point are not read. 0; -1 when reference is null,
// no block reference, or its definition cannot be opened for write.
int KDuctCore_RedrawTeeBlock(host::Entity* reference, int unused, int shape, int branchForm,
                             int whisker, int circleForm, int value7, const host::Point3d& point,
                             double armDeg, host::Point3d& out1, host::Point3d& out2,
                             host::Point3d& out3, int rebuild, int material, double singleAngleDeg,
                             int ptcg);
