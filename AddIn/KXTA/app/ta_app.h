// The interference add-in's application object: at load the command table, the menu records
// and the binding to the main plug-in; per drawing its LISP functions; at unload all taken back.
#pragma once

#include "host/editor/plugin.h"

class CKXTAApp : public host::PlugInApp {
public:
    ~CKXTAApp() override;
    host::EntryResult OnInit(void* appId) override;
    host::EntryResult OnUnload(void* appId) override;
    host::EntryResult OnLoadDrawing(void* appId) override;
    host::EntryResult OnUnloadDrawing(void* appId) override;
    host::EntryResult OnInvokeFunction(void* appId) override;
};
