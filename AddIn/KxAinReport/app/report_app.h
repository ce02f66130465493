// The take-off add-in's application object: at load it binds the main plug-in, registers the
// eight commands and chooses the language; at unload it takes back only its own commands.
#pragma once

#include "host/editor/plugin.h"

class CKxAinReportApp : public host::PlugInApp {
public:
    ~CKxAinReportApp() override;
    // Error (3), registering nothing, when Tarvo.arx is not loaded or lacks KXAddinGetIniFile.
    host::EntryResult OnInit(void* appId) override;
    host::EntryResult OnUnload(void* appId) override;
};
