// The application object every add-in of the family runs on: the load binds Tarvo.arx as the
// add-in's record asks (refusing, with nothing registered, when it must and cannot), registers
// the commands, adds the menu entry and chooses the language; the unload takes all of it back.
#pragma once

#include "AddIn/shared/frame_policy.h"

#include "host/editor/plugin.h"

namespace kxaddin {

class CAddInFrameApp : public host::PlugInApp {
public:
    explicit CAddInFrameApp(const AddInPolicy& policy);
    ~CAddInFrameApp() override;
    host::EntryResult OnInit(void* appId) override;
    host::EntryResult OnUnload(void* appId) override;
    host::EntryResult OnLoadDrawing(void* appId) override;
    host::EntryResult OnUnloadDrawing(void* appId) override;

private:
    void AddExtras();
    host::EntryResult Refuse();

    const AddInPolicy& m_policy;
};

}  // namespace kxaddin
