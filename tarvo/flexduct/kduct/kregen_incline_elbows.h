// The incline elbows of the flexible-duct engine, where a route turns vertically: in plan a box
// or circle at the corner and one arm line along the horizontal run. Their in-place updaters
// reshape the block definition (open for write) about the corner at its origin and complete
// what is missing; their redraw functions run them in the regeneration frame. shape 1
// rectangular, 0 round; angles in degrees. Main thread only.
#pragma once

#include "host/geom/fwd.h"

namespace host {
class BlockRecord;
class Entity;
}  // namespace host

// The downward elbow: the arm line from the symbol's edge E ((100, 0) rectangular, (80, 0)
// round) to F (the symbol length rectangular, the 90-degree bend leg of the engine's bend radius
// round) on the drawing's current layer, its band 100 wide as four hidden edges (lines already
// parked on KXSHELTER_LAYER taken back first), one whisker tick at F; arcs, ellipses and circles
// parked. Existing connection points move to F and the corner; missing ones are made at E, then
// F. A missing arm line is made on layer when one is given. end1, end2 get E and F. branchForm
// and unused are not read. 0; -1 when the record is not open for write.
int KDuctCore_UpdateInclineDownElbowBlockArms(host::BlockRecord& record, int shape, int branchForm,
                                              int whisker, double armDeg, host::Point3d& end1,
                                              host::Point3d& end2, const void* unused,
                                              const wchar_t* layer);

// The upward elbow: rectangular the box open 100 wide at the arm, the arm line from the corner
// and eight hidden edges; round the arm line and the section arc of radius 80 open 60 degrees
// towards the arm. One whisker tick at the arm end F; connection points as the downward elbow's
// (E is the corner). end1, end2 get E and F. 0; -1 as above.
int KDuctCore_UpdateInclineUpElbowBlockArms(host::BlockRecord& record, int shape, int branchForm,
                                            int whisker, double armDeg, host::Point3d& end1,
                                            host::Point3d& end2);

// The redraw functions: the reference moved to corner and turned by 0; the parameter list
// emptied and written afresh with the incline angle rule's rotation. World arm ends: the local
// ends times the display factor plus the corner. The downward elbow's arm line, when made, goes
// on the reference's layer. A rebuild flag takes the elbow's rebuilder, whose
// rotation turns the reference. unused is not read. 0; -1 when reference is null, no block reference,
// or its definition cannot be opened for write.
int KDuctCore_RedrawInclineDownElbowBlock(host::Entity* reference, int unused, int shape,
                                          int branchForm, int whisker, const host::Point3d& corner,
                                          double armDeg, host::Point3d& out1, host::Point3d& out2,
                                          int rebuild, int material, int upDown, int swhType,
                                          int side);
int KDuctCore_RedrawInclineUpElbowBlock(host::Entity* reference, int unused, int shape,
                                        int branchForm, int whisker, const host::Point3d& corner,
                                        double armDeg, host::Point3d& out1, host::Point3d& out2,
                                        int rebuild, int material, int upDown, int swhType,
                                        int side);

// The same from arm points: the direction from the corner to arm point 2 when upDown is set,
// to arm point 1 otherwise (the upward elbow the other way round).
void KDuctCore_RedrawInclineDownElbowAtPoints(
    host::Entity* reference, int unused, int shape, int branchForm, int whisker, int upDown,
    const host::Point3d& arm1, const host::Point3d& corner, const host::Point3d& arm2,
    host::Point3d& out1, host::Point3d& out2, int rebuild, int material, int swhType, int side);
void KDuctCore_RedrawInclineUpElbowAtPoints(host::Entity* reference, int unused, int shape,
                                            int branchForm, int whisker, int upDown,
                                            const host::Point3d& arm1, const host::Point3d& corner,
                                            const host::Point3d& arm2, host::Point3d& out1,
                                            host::Point3d& out2, int rebuild, int material,
                                            int swhType, int side);
