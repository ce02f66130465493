// The calculation add-in's application object: at load the command table, the module state, the
// language and the menu; at unload the command group and the language module taken back.
#pragma once

#include "host/editor/plugin.h"

class CKxCalApp : public host::PlugInApp {
public:
    ~CKxCalApp() override;
    host::EntryResult OnInit(void* appId) override;
    host::EntryResult OnUnload(void* appId) override;
};

namespace kxcal {

// The start-up after the host's registration calls, in its order: commands, module-wide
// switches, language, menu.
void StartAddIn();

}  // namespace kxcal
