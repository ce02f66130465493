// An angle snapped to the nearest multiple of a step, as the leader commands turn a segment
// while it is dragged. Degrees; C export; does not throw.
#pragma once

#include "kxcomn/export.h"

extern "C" {

// The angle itself when step is not positive. Otherwise the angle is brought into 0 to 360 by
// one turn and taken to the nearest multiple of step (kxcomn::RoundToMultiple): halves go down.
KXCOMN_API double KxComn_SnapAngle(double step, double angleDeg) noexcept;

}  // extern "C"
