// The add-in's windows: the parts pane and the unit-rate dialog bar inside it. They are made on
// first use and must not outlive the module: the unload destroys them.
#pragma once

#include "host/ui/window_handle.h"

namespace gentani {

struct AddInWindows {
    host::WindowHandle pane{};  // the docked parts pane, the bar's top-level parent
    host::WindowHandle bar{};   // the unit-rate dialog bar, a child of the pane's frame window
};

// The windows of this load; main thread only.
AddInWindows& Windows();
// Destroys the bar and the pane when they exist and forgets both.
void DestroyAddInWindows();

}  // namespace gentani
