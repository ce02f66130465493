// The in-place updaters of the flexible-duct riser tee blocks, turning down and turning up. Each
// reshapes the block definition (open for write) about its origin by a role table: the entities
// it holds keep their ids and order; the downward tee creates nothing, the upward one completes
// what is missing. Angles in degrees, points in block units. Main thread only.
#pragma once

#include "host/geom/fwd.h"

namespace host {
class BlockRecord;
}  // namespace host

// The downward riser tee (shape 1 rectangular, 0 round): outline lines reshaped, further lines
// whisker ticks of arms 1 and 2 while whisker is set and fewer than two are made, the rest
// weight 0.00 mm on KXSHELTER_LAYER; hidden and recover lines collapsed there. The round form also
// reshapes two arcs and three connection points (arm 1 end, arm 2 end, centre). Nothing is
// created and the end points are neither read nor written. 0; -1 when the record is not open for
// write.
int KDuctCore_UpdateRiserDownTeeBlockArms(host::BlockRecord& record, int shape, int whisker,
                                          int upDown, double arm1Deg, double arm2Deg,
                                          double arm3Deg, host::Point3d& end1, host::Point3d& end2,
                                          host::Point3d& end3, const void* unused);

// The upward riser tee. Outline lines, whisker ticks (arm 1 at the second connection point, arm 2
// at the third) and, round, two section arcs and three connection points are reshaped in drawing
// order and created where the block has none; ticks of an earlier regeneration are reused, so a
// block regenerated with the same values keeps every id and its entity count. A surplus line is
// parked (weight 0.00 mm, KXSHELTER_LAYER) when it is round or a whisker tick, left otherwise.
// end1..end3 get the three connection points. 0; -1 as above.
int KDuctCore_UpdateRiserUpTeeBlockArms(host::BlockRecord& record, int shape, int whisker,
                                        int upDown, double arm1Deg, double arm2Deg, double arm3Deg,
                                        host::Point3d& end1, host::Point3d& end2,
                                        host::Point3d& end3);
