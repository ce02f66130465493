// The user-parts add-in's application object: at load the binding to the main plug-in, the
// command table and the language; at unload all taken back.
#pragma once

#include "host/editor/plugin.h"

class CKXUserPartsApp : public host::PlugInApp {
public:
    ~CKXUserPartsApp() override;
    host::EntryResult OnInit(void* appId) override;
    host::EntryResult OnUnload(void* appId) override;
};
