// The in-place redraws of fitting block references along a route: the fitting's own block
// definition is redrawn (with the representation flag set from the fitting geometry through the
// family's regenerator, which falls back to the plan drawer itself; clear as the single-line
// symbol), the fitting's parameter list is written again into the engine's current list, and the
// reference gets its position and rotation (three decimals). The connection points come back in
// drawing coordinates: single-line ones scaled by the display factor (when it is not 0), all
// moved by the insertion point (z kept). Each returns 0, or -1 when the entity is null, no block
// reference or its definition cannot be opened for write (then nothing changes). The fitting's
// flags, kinds and options are handed to the regenerator, drawer and writer unchanged
// (fitting_block_regen.h and the parameter writers give their meaning). Angles are degrees.
// Main thread only.
#pragma once

#include "host/db/fwd.h"
#include "host/geom/fwd.h"

// The transition at position along directionDeg: sideFlag is the shape flag of the writer and
// the side flag of the symbol, kind its conversion kind; offset (null for none) the eccentric
// offset. Rotation: the regenerator's, or 0 for the symbol.
int DuctCore_RedrawSquareCircleBlock(host::Entity* reference, int sideFlag, int branchForm,
                                     int whisker, int kind, const host::Point3d& position,
                                     double directionDeg, host::Point3d& out1, host::Point3d& out2,
                                     int representation, int option1, int option2,
                                     const double* offset);

// The reducer at position along arm1Deg from the engine's current sizes. The symbol (kind hflg,
// stem hle1, fitting length hle2, incline hle3) is drawn with mode 1 when the second size is not
// the smaller one (W2 x H2 >= W1 x H1, round D1 <= D2); the regenerator takes reve as its
// direction flag. offsetVector (null for none) moves the insertion point back with the
// representation flag 1 and offset mode 0, forward with the flag clear and offset mode 1 (no
// offset mode given: 0).
int DuctCore_RedrawHopperBlock(host::Entity* reference, int shape, int branchForm, int whisker,
                               int reve, const host::Point3d& position, double arm1Deg,
                               host::Point3d& out1, host::Point3d& out2, int representation,
                               int material, int ptcg, int hflg, double hle1, double hle2,
                               double hle3, double arm2Deg, const host::Point3d* offsetVector,
                               const int* offsetMode);

// The offset piece at position along directionDeg; the regenerator takes reve as its direction
// flag.
int DuctCore_RedrawSModelBlock(host::Entity* reference, int shape, int branchForm, int whisker,
                               int reve, const host::Point3d& position, double directionDeg,
                               host::Point3d& out1, host::Point3d& out2, int representation,
                               int material, int offsetOption, int ptcg, int hflg, double hle1,
                               double hle2, double hle3);

// The riser elbow along armDeg; the reference keeps its position.
int DuctCore_RedrawRiserElbowBlock(host::Entity* reference, int shape, int branchForm, int whisker,
                                   int material, int upDown, int elbowOption, double armDeg,
                                   host::Point3d& out1, host::Point3d& out2, int representation);

// The tee of a route at a vertical duct along armDeg; the regenerator compares armDeg with the
// reference's current rotation. The reference keeps its position.
int DuctCore_RedrawRouteTeeBlock(host::Entity* reference, int shape, int branchForm, int whisker,
                                 int material, int upDown, double armDeg, host::Point3d& out1,
                                 host::Point3d& out2, host::Point3d& out3, int representation,
                                 int riserOption);

// The riser elbow rising (upDown 0) or falling (upDown not 0) along directionDeg rounded to whole
// degrees. The regenerators get a size-change flag as their last option: 2 when the direction
// is the drag's start direction or its opposite (both rounded), else 1 when W1 != W2 or
// H1 != H2, else 0. The symbol is drawn on the reference's layer. The reference keeps its
// position.
int DuctCore_RedrawInclineElbowBlock(host::Entity* reference, int shape, int branchForm,
                                     int whisker, int upDown, double directionDeg,
                                     host::Point3d& out1, host::Point3d& out2, int representation,
                                     int material, int swhType);

// The riser tee turning down at position with its three arm directions; the symbol on the
// reference's layer.
int DuctCore_RedrawRiserDownTeeBlock(host::Entity* reference, int shape, int branchForm,
                                     int whisker, int upDown, const host::Point3d& position,
                                     double arm1Deg, double arm2Deg, double arm3Deg,
                                     host::Point3d& out1, host::Point3d& out2, host::Point3d& out3,
                                     int representation, int material, int riserOption1,
                                     int riserOption2, int swhType);
// The same from a centre and three arm points: arm k runs from the centre to point k.
void DuctCore_RedrawRiserDownTeeFromPoints(host::Entity* reference, int shape, int branchForm,
                                           int whisker, int upDown, const host::Point3d& centre,
                                           const host::Point3d& arm1, const host::Point3d& arm2,
                                           const host::Point3d& arm3, host::Point3d& out1,
                                           host::Point3d& out2, host::Point3d& out3,
                                           int representation, int material, int riserOption1,
                                           int riserOption2, int swhType);

// The elbow turning down into a riser at position along directionDeg. The symbol form turns by 0
// and writes DuctCore_GetInclineDownAngle of the direction as the list's angle; it is drawn on
// the reference's layer.
int DuctCore_RedrawRiserDownElbowBlock(host::Entity* reference, int shape, int branchForm,
                                       int whisker, int upDown, const host::Point3d& position,
                                       double directionDeg, host::Point3d& out1,
                                       host::Point3d& out2, int representation, int material,
                                       int swhType, int inclineOption);
// The same from a centre and two arm points: the direction to the second point with sideFlag
// set, else to the first.
void DuctCore_RedrawRiserDownElbowFromPoints(host::Entity* reference, int shape, int branchForm,
                                             int whisker, int upDown, int sideFlag,
                                             const host::Point3d& centre, const host::Point3d& arm1,
                                             const host::Point3d& arm2, host::Point3d& out1,
                                             host::Point3d& out2, int representation, int material,
                                             int swhType, int inclineOption);

// The vertical duct at position. Representation set: the bare section, or with single placement
// the framed symbol of standPattern on the reference's layer, facing doubleAngleDeg; clear: the
// single-line square or circle turned by arm1Deg, or with single placement the plain symbol of
// standPattern on the reference's layer. Rotation: singleAngleDeg for the single-line square or
// circle, doubleAngleDeg otherwise.
int DuctCore_RedrawStandDuctBlock(host::Entity* reference, int representation, int shape,
                                  int branchForm, int material, double arm1Deg,
                                  double singleAngleDeg, double doubleAngleDeg,
                                  const host::Point3d& position, int singlePlacement,
                                  int standPattern, host::Point3d& out1, host::Point3d& out2);

// The joint between two routes at position along directionDeg, always the joint symbol. mode set
// (the double-line route): the band at duct size, the reference turned by directionDeg and the
// connection points not scaled; clear: the band turned inside the block, rotation 0, points
// scaled.
int DuctCore_RedrawRouteJointBlock(host::Entity* reference, int shape, int branchForm, int whisker,
                                   const host::Point3d& position, double directionDeg,
                                   host::Point3d& out1, host::Point3d& out2, int mode,
                                   int material);
