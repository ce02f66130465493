// The append steps the flexible-duct hand-drawn symbols share beyond the duct's
// (symbol_entities.h): the whisker mark and the fine connection point.
#pragma once

#include "host/geom/fwd.h"

namespace host {
class BlockRecord;
}

namespace tarvo::flexduct {

// The whisker mark across directionDeg at the point (its own layer and style).
void AppendWhisker(host::BlockRecord& block, double directionDeg, const host::Point3d& at);
// A point entity on KXCONECT_LAYER with line weight 0.00 mm.
void AppendConnectPointFine(host::BlockRecord& block, const host::Point3d& at);
// The arc of the riser outline about the origin, counter-clockwise from fromDeg to toDeg (each
// less 360 once when 360 or more, then at whole degrees), ByBlock; with slender it goes on the
// fine-line layer.
void AppendOutlineArc(host::BlockRecord& block, double radius, double fromDeg, double toDeg,
                      bool slender);

}  // namespace tarvo::flexduct
