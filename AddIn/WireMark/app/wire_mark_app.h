// The wire-count add-in's application object: at load the command group "WIRETOOL" and the
// language choice; at unload the group and the language module taken back.
#pragma once

#include "host/editor/plugin.h"

class CWireMarkApp : public host::PlugInApp {
public:
    ~CWireMarkApp() override;
    host::EntryResult OnInit(void* appId) override;
    host::EntryResult OnUnload(void* appId) override;
};
