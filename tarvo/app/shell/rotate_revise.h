// KX_ROTATREVISE: repairs the scale and mirroring of every route part of the drawing and
// re-aligns its duct fittings, under the status-bar progress meter. Main thread only.
#pragma once

namespace tarvo {

// The command. Escape stops it after the part in hand, with a command-line line.
void RotateRevise();
// The same repair as the drawing set-up runs it: to its end, as an Esc then waiting in the input
// is the first key meant for the drawing's window, not a stop of a set-up the user never asked.
void RotateReviseAtSetUp();

}  // namespace tarvo
