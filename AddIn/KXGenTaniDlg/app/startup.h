// The add-in's load and unload: the seven commands, the language, the main settings file and the
// customer variant's commands; at unload the group, the windows and the language module go.
#pragma once

#include "host/editor/plugin.h"

namespace gentani {

// The registration of the initialisation message; false when a command cannot be added.
bool RegisterAddIn();

class GenTaniApp : public host::PlugInApp {
public:
    host::EntryResult OnInit(void* appId) override;
    host::EntryResult OnUnload(void* appId) override;
};

// Puts every process-wide value of the add-in back to its state before load (for tests).
void ResetProcessState();

}  // namespace gentani
