// The plug-in's application: what it does for each message of the host, in order.
#pragma once

#include "host/editor/plugin.h"

namespace tarvo {

class TarvoApp : public host::PlugInApp {
public:
    ~TarvoApp() override;
    // Language module, settings file, common library, load settings, registration as MDI-aware
    // (not when [ｵﾌﾟｼｮﾝ] MDI is exactly "OFF"), commands, shell, then the last hidden-line
    // conditions. A refusal shows its message as an error box and answers Error.
    host::EntryResult OnInit(void* appId) override;
    // The unload routine, the double-click message filter, the language module.
    host::EntryResult OnUnload(void* appId) override;
    host::EntryResult OnLoadDrawing(void* appId) override;
    host::EntryResult OnUnloadDrawing(void* appId) override;
    host::EntryResult OnPreQuit(void* appId) override;
};

// Shows a refusal's message (with the system error number for the one that has it) as an error
// message box.
void ShowRefusal(unsigned messageId, int systemError = 0);

}  // namespace tarvo
