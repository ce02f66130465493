// The in-place redraws of the riser-up tee and elbow and the 45-degree elbow and tee block
// references, as the fitting rebuild and the route drag hand them the fitting's stored values:
// with the path flag set the definition is redrawn through the fitting geometry (the family's
// regenerator, which also gives the reference's rotation), clear as the plan symbol (rotation
// 0); the parameter list is written again and the reference moved to position and turned (three
// decimals). The out points come back in drawing coordinates: plan-symbol points scaled by the
// display factor (when it is not 0), all moved by position (z kept). Each returns 0, or -1 when
// the entity is null, no block reference or its definition cannot be opened for write (then
// nothing changes and the out points are untouched). branchForm is the list's "直付二又" value
// and endTick its "髭有無"; the options are handed on unchanged. Angles are degrees. Main thread
// only.
#pragma once

#include "host/db/fwd.h"
#include "host/geom/fwd.h"

// The riser-up tee ("単線PG:SUCheese") with its three arms.
int DuctCore_RedrawRiserUpTeeBlock(host::Entity* reference, int shape, int branchForm, int endTick,
                                   int upDown, const host::Point3d& position, double arm1Deg,
                                   double arm2Deg, double arm3Deg, host::Point3d& out1,
                                   host::Point3d& out2, host::Point3d& out3, int pathFlag,
                                   int material, int riserOption1, int riserOption2, int swhType);
// The same from the arm end points: arm k runs from centre to arm k's end; centre is the position.
void DuctCore_RedrawRiserUpTeeFromPoints(host::Entity* reference, int shape, int branchForm,
                                         int endTick, int upDown, const host::Point3d& arm1End,
                                         const host::Point3d& centre, const host::Point3d& arm2End,
                                         const host::Point3d& arm3End, host::Point3d& out1,
                                         host::Point3d& out2, host::Point3d& out3, int pathFlag,
                                         int material, int riserOption1, int riserOption2,
                                         int swhType);

// The riser-up elbow ("単線PG:SUElbow") along armDeg. The list's angle is the shape path's
// rotation, or on the symbol path DuctCore_GetInclineUpAngle of armDeg.
int DuctCore_RedrawRiserUpElbowBlock(host::Entity* reference, int shape, int branchForm,
                                     int endTick, const host::Point3d& position, double armDeg,
                                     host::Point3d& out1, host::Point3d& out2, int pathFlag,
                                     int material, int upDown, int swhType, int inclineOption);
// The same from the arm end points: the direction from centre to arm 1's end with selector set,
// to arm 2's end otherwise; the selector is handed on as the up/down flag.
void DuctCore_RedrawRiserUpElbowFromPoints(host::Entity* reference, int shape, int branchForm,
                                           int endTick, int selector, const host::Point3d& arm1End,
                                           const host::Point3d& centre,
                                           const host::Point3d& arm2End, host::Point3d& out1,
                                           host::Point3d& out2, int pathFlag, int material,
                                           int swhType, int inclineOption);

// The 45-degree elbow ("単線PG:S4Elbow"); its symbol is drawn on the reference's layer.
int DuctCore_Redraw45ElbowBlock(host::Entity* reference, int shape, int branchForm, int endTick,
                                int upDown, int swingNo, const host::Point3d& position,
                                double arm1Deg, double arm2Deg, host::Point3d& out1,
                                host::Point3d& out2, int pathFlag, int material, int swhType);

// The 45-degree tee ("単線PG:S4Cheese"): with the path flag clear its symbol is refitted, with
// it set the definition is left as it is. No parameter list is written; the rotation is always 0.
int DuctCore_Redraw45TeeBlock(host::Entity* reference, int shape, int branchForm, int endTick,
                              int upDown, int swingNo, double arm1Deg, double arm2Deg,
                              double arm3Deg, const host::Point3d& position, host::Point3d& out1,
                              host::Point3d& out2, host::Point3d& out3, int pathFlag);
