// The add-in's load and unload: the settings (language, kx3denv.xml, menu) first, then the
// command map, the main plug-in check, the late commands and the editor reactor; the unload
// deletes the reactors first.
#pragma once

#include "host/editor/plugin.h"

namespace kx3d {

// Language, settings file and menu; on a failed read shows message 105 and answers false. An
// error raised inside answers false as well.
bool Init3dView(const host::ModuleHandle& module);

class Kx3dViewApp : public host::PlugInApp {
public:
    host::EntryResult OnInit(void* appId) override;
    host::EntryResult OnUnload(void* appId) override;
    // Tells the editor reactor of the drawing now current, so that it is watched.
    host::EntryResult OnLoadDrawing(void* appId) override;
};

// Puts every process-wide value of the add-in back to its state before load (for tests).
void ResetProcessState();

}  // namespace kx3d
