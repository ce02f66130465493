// What the isometric add-in keeps from its load to its unload beyond the frame's state: its
// palette, once made, and whether an interactive dimension or hidden-line drag is running (the
// palette's closing then cancels it). Main thread only.
#pragma once

#include <memory>

class CViewInfDlg;

namespace kxisopipe {

struct IsoState {
    std::unique_ptr<CViewInfDlg> palette;  // made by the first KX_ISO_PIPE
    bool dragRunning = false;
};

IsoState& Iso();

// Destroys the palette and clears the flags (the unload and the tests).
void ResetIsoState();

}  // namespace kxisopipe
