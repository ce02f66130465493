// Where a drawing goes when it is fitted into a picture: scaled alike on both axes to a share of
// the picture (0.9 leaves a margin of a twentieth on each side of the tighter axis) and centred,
// as part previews place their drawings.
#pragma once

#include "host/export.h"
#include "host/ui/geometry_px.h"

namespace host {

// The box a drawing of widthUnits by heightUnits takes, fitted isotropically into share times
// target and centred in target (edges rounded to the nearest pixel). A drawing without extent
// on an axis counts as one unit there; an empty target or a share not above 0 gives an empty
// box.
HOST_API RectPx CentredFit(const RectPx& target, double widthUnits, double heightUnits,
                           double share);

}  // namespace host
