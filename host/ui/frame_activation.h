// Whether a frame shows itself active. A mini-frame created with the sync-active style shares
// its owner's activation look: while either of the two is the active window, both captions show
// active, so a pop-up that takes the activation does not make the palette under it look idle.
#pragma once

#include "host/export.h"
#include "host/ui/window_handle.h"

namespace host {

namespace style {
// A mini-frame's style bit: its activation look follows its owner's, and the owner's follows it.
constexpr unsigned kMiniFrameSyncActive = 0x0100;
}  // namespace style

// True when frame is the active window, when the active window is a sync-active window owned
// (directly or through other sync-active windows) by frame, or when frame is sync-active and its
// owner shows active. False for a null or dead window.
HOST_API bool ShowsActive(WindowHandle frame);

}  // namespace host
