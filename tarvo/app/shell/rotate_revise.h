// KX_ROTATREVISE: repairs the scale and mirroring of every route part of the drawing and
// re-aligns its duct fittings, under the status-bar progress meter. Main thread only.
#pragma once

namespace tarvo {

// The command. Escape stops it after the part in hand, with a command-line line.
void RotateRevise();

}  // namespace tarvo
