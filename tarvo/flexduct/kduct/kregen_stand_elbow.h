// The standing elbow of the flexible-duct engine (a run turning up or down, recorded as
// "SUElbow"): its in-place updater and the redraw function the route drag calls. Angles in
// degrees. Main thread only.
#pragma once

#include "host/geom/fwd.h"

namespace host {
class BlockRecord;
class Entity;
}  // namespace host

// Reshapes the definition (open for write) about the origin, turned by directionDeg; `ARML` is
// set to 200 first when 0 or less. Rectangular: lines off the hide and recover layers become the
// box's top, left and right side (to the opening at (100, 50), or closed down to (100, -100) with
// upDown 1, which skips the lower right part), the lower right part, the bottom and the arm line
// (from (100, 0) with upDown 1, else from the centre, to `ARML`), ByBlock with the layer kept.
// Round: with upDown 0 every arc off the reserved layers becomes the arc of radius 80 from 30 to
// 330 degrees; in the direct form the first line off them is the arm line (from (80, 0) with
// upDown 1) on the drawing's current layer. The next line becomes the whisker tick at the arm end
// when whiskers are on; every further line is erased: this member alone erases its surplus.
// Connection points: the first to the arm end, the second to the centre. Nothing is created.
// first, second: the centre and the arm end. 0; -1 when the record cannot be walked.
int KDuctCore_UpdateStandElbowBlockLines(host::BlockRecord& record, int shape, int branchForm,
                                         int whisker, int upDown, double directionDeg,
                                         host::Point3d& first, host::Point3d& second);

// The redraw: the updater, or with the rebuild flag the rebuilder and its rotation, the vertical
// elbow writer with overwrite 1, rotation 0 in place, outputs from the reference's own position.
// 0; -1 when the entity is no block reference or its definition cannot be opened for write.
int KDuctCore_RedrawStandElbowBlock(host::Entity* reference, int shape, int branchForm,
                                    int whisker, int upDown, int material, double directionDeg,
                                    host::Point3d& out1, host::Point3d& out2, int rebuild,
                                    int secondFlag);
