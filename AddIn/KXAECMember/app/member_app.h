// The steel-member plug-in's application object CKXAECMemberApp: its six commands registered at
// initialisation and taken back at unload. A plain static object; nothing happens in its
// constructor.
#pragma once

#include "host/editor/plugin.h"

class CKXAECMemberApp : public host::PlugInApp {
public:
    ~CKXAECMemberApp() override;
    host::EntryResult OnInit(void* appId) override;
    host::EntryResult OnUnload(void* appId) override;
};
