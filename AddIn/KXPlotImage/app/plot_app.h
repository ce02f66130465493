// The plot add-in's application object: at load it registers the command table and binds the
// main plug-in; at unload it takes the commands back and forgets its state.
#pragma once

#include "host/editor/plugin.h"

class CKXPlotImageApp : public host::PlugInApp {
public:
    ~CKXPlotImageApp() override;
    // Error (3), with no message, when Tarvo.arx is not loaded or lacks KXAddinGetIniFile.
    host::EntryResult OnInit(void* appId) override;
    host::EntryResult OnUnload(void* appId) override;
};
