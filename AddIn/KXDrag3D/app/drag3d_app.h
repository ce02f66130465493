// The add-in's application object: at load the command group, the hidden companion as the drag
// notify window; at drawing load the selection filter of KX3DCOM.csv; at unload all of it goes.
#pragma once

#include "host/editor/plugin.h"

namespace kxdrag3d {

class CDrag3DApp : public host::PlugInApp {
public:
    ~CDrag3DApp() override;
    host::EntryResult OnInit(void* appId) override;
    host::EntryResult OnUnload(void* appId) override;
    host::EntryResult OnLoadDrawing(void* appId) override;
    host::EntryResult OnUnloadDrawing(void* appId) override;
};

// The companion of the current settings, made and registered as the drag notify window; false
// when the host refused its window.
bool StartCompanion();
// Attaches the selection filter of "<system folder>\KX3D\KX3DCOM.csv" to the current drawing
// when the table holds a command; false when there is none.
bool AttachSelectionFilter();

}  // namespace kxdrag3d
