// The 16 x 16 pictures of the P&ID palette's mode buttons, drawn here: a stepped route line, a
// rectangle (polylines made symbols), a circle on a line (a placed symbol), and the two turning
// arrows. The caller owns each icon and destroys it with host::DestroyIcon.
#pragma once

#include "host/ui/icon.h"

namespace kxpid {

enum class PidIcon { Route, LineSymbol, PointSymbol, TurnLeft, TurnRight };

// kNoIcon when the picture cannot be made.
host::IconHandle MakePidIcon(PidIcon icon);

}  // namespace kxpid
