// The redraw functions of the flexible-duct route joint (single-line programme "RtToRtParts"), S
// offset and shape transition ("SquareCircle"): the shared regeneration frame around the inline
// updaters. Angles in degrees. Each returns 0, or -1 when the entity is no block reference or its
// definition cannot be opened for write (then nothing changes). Main thread only.
#pragma once

#include "host/geom/fwd.h"

namespace host {
class Entity;
}  // namespace host

// The joint at position along directionDeg. Symbol size (trueSize 0): the band turned inside the
// block, the reference at rotation 0, the ends scaled by the display factor. True size: the band
// as wide as the shown diameter, the reference turned by directionDeg, the ends unscaled. The
// writer empties the engine's current parameter list first, so it holds the joint's items alone.
int KDuctCore_RedrawRouteJointBlock(host::Entity* reference, int shape, int branchForm, int whisker,
                                    const host::Point3d& position, double directionDeg,
                                    host::Point3d& out1, host::Point3d& out2, int trueSize);

// The transition of type 0 to 3 at position along directionDeg (offset: null for none). The
// rebuild flag takes the rebuilder, whose rotation turns the reference. The reducer writer gets the
// type as its conversion kind, material, centring and side, and overwrites the items.
int KDuctCore_RedrawSquareCircleBlock(host::Entity* reference, int shape, int branchForm,
                                      int whisker, int type, const host::Point3d& position,
                                      double directionDeg, host::Point3d& out1, host::Point3d& out2,
                                      int rebuild, int material, int centring, int side,
                                      const double* offset);

// The S offset at position along directionDeg, which the route code alone redraws. The rebuild
// flag takes the rebuilder, whose rotation turns the reference. The offset writer gets the
// remaining values and overwrites the items.
int KDuctCore_RedrawSModelBlock(host::Entity* reference, int shape, int branchForm, int whisker,
                                int reve, const host::Point3d& position, double directionDeg,
                                host::Point3d& out1, host::Point3d& out2, int rebuild, int material,
                                int sameSize, int ptcg, int hflg, double hle1, double hle2,
                                double hle3);
