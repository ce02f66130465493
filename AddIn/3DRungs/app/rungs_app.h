// The ladder plug-in's application object: its commands registered at initialisation and taken
// back at unload. A plain static object; nothing happens in its constructor.
#pragma once

#include "host/editor/plugin.h"

class CMy3DRungsApp : public host::PlugInApp {
public:
    ~CMy3DRungsApp() override;
    host::EntryResult OnInit(void* appId) override;
    host::EntryResult OnUnload(void* appId) override;
};
