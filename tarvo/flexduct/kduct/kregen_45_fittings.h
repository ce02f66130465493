// The in-place updaters of the flexible-duct 45-degree elbow and 45-degree tee blocks: a box
// (rectangular duct) or an ellipse of 80 by 40 (round) where the duct leaves the plane, with arm
// lines along the horizontal runs. Both reshape what the block definition (open for write) holds
// and create nothing. shape 1 rectangular, 0 round; upDown and swingNo read as zero or not;
// angles in degrees; points in block units about the origin. Main thread only.
#pragma once

#include "host/geom/fwd.h"

namespace host {
class BlockRecord;
class Entity;
}  // namespace host

// The elbow. Rectangular: six outline lines (the box with its opening and the arm line), one
// further line the whisker tick at the arm end when whisker is set, the other further lines
// erased; arcs and ellipses left alone. Round: the arm line (on the drawing's current layer),
// one tick, the other lines parked as they are; the first ellipse the symbol's part, arcs and
// other ellipses parked. The round arm runs out to the bend leg of the engine's bend radius.
// Hidden and recover lines collapse onto KXSHELTER_LAYER. end1, end2 get the connection points.
// branchForm and unused are not read. 0; -1 when the record is not open for write.
int KDuctCore_Update45ElbowBlockArms(host::BlockRecord& record, int shape, int branchForm,
                                     int whisker, int upDown, int swingNo, double arm1Deg,
                                     double arm2Deg, host::Point3d& end1, host::Point3d& end2,
                                     const void* unused);

// The tee. Round: its one or two ellipse parts and three arm lines, further ones parked as they
// are; rectangular: only its connection points. With swingNo set nothing is turned and every
// connection point is the origin. end1..end3 get the connection points. branchForm, whisker and
// unused are not read. 0; -1 as above.
int KDuctCore_Update45TeeBlockArms(host::BlockRecord& record, int shape, int branchForm,
                                   int whisker, int upDown, int swingNo, double arm1Deg,
                                   double arm2Deg, double arm3Deg, host::Point3d& end1,
                                   host::Point3d& end2, host::Point3d& end3, const void* unused);

// The 45-degree elbow's redraw function (the regeneration frame): the reference moved to centre
// and turned by 0 on the in-place path; the parameter list's items overwritten by the swing
// elbow writer with material and swhType. World arm ends: the local ends times the display factor
// plus the centre. A rebuild flag takes the elbow's rebuilder, whose rotation turns the
// reference. 0; -1 when reference is null, no block reference, or its definition cannot be opened for
// write.
int KDuctCore_Redraw45ElbowBlock(host::Entity* reference, int shape, int branchForm, int whisker,
                                 int upDown, int swingNo, const host::Point3d& centre,
                                 double arm1Deg, double arm2Deg, host::Point3d& out1,
                                 host::Point3d& out2, int rebuild, int material, int swhType);

// The 45-degree tee's: no parameter writer, rotation 0, the reference moved to centre. rebuild
// set leaves the definition as it is and gives the values passed in plus the centre (not
// scaled). unused1 and unused2 are not read. 0; -1 as above.
int KDuctCore_Redraw45TeeBlock(host::Entity* reference, int shape, int branchForm, int whisker,
                               int upDown, int swingNo, double arm1Deg, double arm2Deg,
                               double arm3Deg, const host::Point3d& centre, host::Point3d& out1,
                               host::Point3d& out2, host::Point3d& out3, int rebuild, int unused1,
                               int unused2);
