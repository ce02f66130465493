// The add-in's windows: the unit-rate pane with its frame, bar and preview. They are made on
// first use and must not outlive the module: the unload destroys them.
#pragma once

namespace gentani {

// Destroys the pane and every window in it and forgets what the bar handed the preview.
void DestroyAddInWindows();

}  // namespace gentani
