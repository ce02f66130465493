// What the isometric add-in keeps from its load to its unload beyond the frame's state: its
// palette, once made, the pending edit of a KX_ISO_EDIT in progress, and whether an interactive
// dimension or hidden-line drag is running (the palette's closing then cancels it). Main thread
// only.
#pragma once

#include <memory>

class CIsoSSGetFilter;
class CViewInfDlg;

namespace kxisopipe {

struct IsoState {
    std::unique_ptr<CViewInfDlg> palette;          // made by the first KX_ISO_PIPE
    std::unique_ptr<CIsoSSGetFilter> pendingEdit;  // at most one
    bool dragRunning = false;
    double hideWidth = 100.0;  // the hidden-line gap's width, as KX_ISO_HIDE last used it
};

IsoState& Iso();

// Destroys the palette, withdraws and deletes a pending edit and clears the flags (the unload
// and the tests).
void ResetIsoState();

}  // namespace kxisopipe
