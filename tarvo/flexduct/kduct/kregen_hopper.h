// The hopper of the flexible-duct engine (single-line programme "Hopper", a reducer or straight
// fitting): its in-place updater over the fixed-size flow symbol and its redraw function.
// Angles in degrees. Main thread only.
#pragma once

#include "host/geom/fwd.h"

namespace host {
class BlockRecord;
class Entity;
}  // namespace host

// Reshapes the hopper's definition (open for write) about the origin, which becomes the
// definition's origin: the flow symbol's triangle (base 160 across, apex 138.564064606 along)
// and, for forms 1, 2, 4 and 5, the stem and its 120-long end bar, shifted along x (forms 0 and
// 3 by -69.282032303, the others by minus half the centring length, which forms 1 and 2 with
// reverse 0 take divided by the display factor), the stem forms turned by bendDeg about the
// apex (reverse 1) or the stem end (reverse 0), then all turned by directionDeg. outlineLength
// is divided by the display factor when that is not 0. Lines off the hide and recover layers
// take base, sides, stem and bar in order, the rest collapse onto the centre with weight 0 on
// "_KX_TEMP"; hide and recover lines collapse there too. The first two connection points take
// the arm ends (the second end first with reverse 1); missing lines and points are created.
// Form codes outside 0 to 5 are drawn as form 0. first, second: the base middle (forms 0 and 3)
// or the stem end, and the apex. 0; -1 when the record cannot be walked.
int KDuctCore_UpdateHopperBlockLines(host::BlockRecord& record, int formCode, int reverse,
                                     double outlineLength, double centringLength, double bendDeg,
                                     double directionDeg, host::Point3d& first,
                                     host::Point3d& second);

// The redraw function. In place (rebuildMode 0) reverse is recomputed from the engine sizes: 1
// when the current section (width x height rectangular, diameter round) is smaller than the
// palette's shown one. The straight writer records reverse, material, ptcg and hflg with
// overwrite 1. With an offset and a link kind the position is moved by the offset (in place,
// link kind 1) or back (rebuildMode 1, link kind 0). The reference moves to the position and
// turns to 0; outs are the local ends times the display factor plus the position. No rebuilder
// is wired: a rebuild mode redraws in place too. 0; -1 when the entity is no block reference
// or its definition cannot be opened for write.
int KDuctCore_RedrawHopperBlock(host::Entity* reference, int shape, int branchForm, int whisker,
                                int reverse, const host::Point3d& position, double directionDeg,
                                host::Point3d& out1, host::Point3d& out2, int rebuildMode,
                                int material, int ptcg, int formCode, double outlineLength,
                                double centringLength, int hflg, double bendDeg,
                                const host::Point3d* offset, const int* linkKind);
