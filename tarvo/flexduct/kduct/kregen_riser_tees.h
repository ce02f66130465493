// The in-place updaters of the flexible-duct riser tee blocks, turning down and turning up. Each
// reshapes the block definition (open for write) about its origin by a role table: the entities
// it holds keep their ids and order; the downward tee creates nothing, the upward one completes
// what is missing. Angles in degrees, points in block units. Main thread only.
#pragma once

#include "host/geom/fwd.h"

namespace host {
class BlockRecord;
class Entity;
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

// The redraw functions of the riser tees (the regeneration frame): the reference moved to centre
// and turned by 0 on the in-place path; the parameter list's items overwritten by the member's
// writer with material, the three directions, the rotation, firstFlag, ptcg and swhType. World
// arm ends: the local ends (for the downward tee, which computes none, the values passed in)
// times the display factor plus the centre. A rebuild flag takes the rebuilder: its rotation
// turns the reference and its ends are not scaled. 0; -1 when reference is null, no block reference, or its
// definition cannot be opened for write.
int KDuctCore_RedrawRiserDownTeeBlock(host::Entity* reference, int shape, int branchForm,
                                      int whisker, int upDown, const host::Point3d& centre,
                                      double arm1Deg, double arm2Deg, double arm3Deg,
                                      host::Point3d& out1, host::Point3d& out2, host::Point3d& out3,
                                      int rebuild, int material, int firstFlag, int ptcg,
                                      int swhType);
int KDuctCore_RedrawRiserUpTeeBlock(host::Entity* reference, int shape, int branchForm, int whisker,
                                    int upDown, const host::Point3d& centre, double arm1Deg,
                                    double arm2Deg, double arm3Deg, host::Point3d& out1,
                                    host::Point3d& out2, host::Point3d& out3, int rebuild,
                                    int material, int firstFlag, int ptcg, int swhType);

// The same from arm points: arm k runs from the centre to point k (degrees in one turn, not
// rounded); the whisker flag is the engine's own (KDuctCore_WhiskerFlag). unused is not read.
void KDuctCore_RedrawRiserDownTeeAtPoints(host::Entity* reference, int shape, int branchForm,
                                          int unused, int upDown, const host::Point3d& arm1,
                                          const host::Point3d& centre, const host::Point3d& arm2,
                                          const host::Point3d& arm3, host::Point3d& out1,
                                          host::Point3d& out2, host::Point3d& out3, int rebuild,
                                          int material, int firstFlag, int ptcg, int swhType);
void KDuctCore_RedrawRiserUpTeeAtPoints(host::Entity* reference, int shape, int branchForm,
                                        int unused, int upDown, const host::Point3d& arm1,
                                        const host::Point3d& centre, const host::Point3d& arm2,
                                        const host::Point3d& arm3, host::Point3d& out1,
                                        host::Point3d& out2, host::Point3d& out3, int rebuild,
                                        int material, int firstFlag, int ptcg, int swhType);
