// KX_PACK_MOVE and KX_PACK_ROTATION: several equipment parts moved and/or turned at once. The
// drag shows one clone per part while the parts themselves are hidden; OK hands the clones'
// placement to the parts, cancel leaves them as they were.
#pragma once

#include "host/db/ids.h"

namespace tarvo {

// The equipment among the picked program objects (pickfirst set, else the user selects), in
// selection order; empty when none was picked or the selection was cancelled.
host::ObjectIdList PickedEquipment();

// KX_PACK_MOVE: asks for the base point, then drags the clones with it. Options IR (type an
// angle in degrees) and LR (take the angle of a picked line or polyline segment) turn every
// clone; an OK with SHIFT held turns them by a further 90 degrees and goes on.
void PackMove();
// KX_PACK_ROTATION: as KX_PACK_MOVE without the base point and without moving.
void PackRotation();

}  // namespace tarvo
