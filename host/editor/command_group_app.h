// The application object of a plug-in whose whole job is a set of commands: loading adds a table of
// commands under one group, unloading removes the group.
#pragma once

#include "host/editor/plugin.h"
#include "host/export.h"

#include <string>
#include <vector>

namespace host {

// One command of the table: its name, used as both its global and its local name, and what it
// runs. Every command is modal.
struct GroupCommand {
    const wchar_t* name = nullptr;
    void (*run)() = nullptr;
};

class HOST_API CommandGroupApp : public PlugInApp {
public:
    CommandGroupApp(std::wstring group, std::vector<GroupCommand> commands);
    ~CommandGroupApp() override;

    // Adds the commands in table order, then marks the plug-in unloadable and aware of several
    // documents. Error at the first command that cannot be added (a taken name, a missing
    // function); the commands added before it stay until the group is removed.
    EntryResult OnInit(void* appId) override;
    // Removes the group, whatever of it is there; always Ok.
    EntryResult OnUnload(void* appId) override;

private:
    std::wstring m_group;
    std::vector<GroupCommand> m_commands;
};

}  // namespace host
