// Loading and unloading a plug-in that only adds a group of commands.
#include "host/editor/command_group_app.h"

#include "host/base/status.h"
#include "host/editor/command_stack.h"

#include <utility>

namespace host {

CommandGroupApp::CommandGroupApp(std::wstring group, std::vector<GroupCommand> commands)
    : m_group(std::move(group)), m_commands(std::move(commands))
{
}

CommandGroupApp::~CommandGroupApp() = default;

EntryResult CommandGroupApp::OnInit(void* appId)
{
    for (const GroupCommand& command : m_commands) {
        if (CommandStack::Get().Add(m_group, command.name, command.name, CommandFlags::Modal,
                                    command.run) != Status::Ok)
            return EntryResult::Error;
    }
    // A refusal returns before these two calls, so the plug-in is marked unloadable and
    // multi-document aware only after the whole table went in.
    SetUnloadable(appId);
    SetMultiDocumentAware(appId);
    return EntryResult::Ok;
}

// The stack was given bare function pointers into the plug-in, so the group must be gone before
// that code is unloaded.
EntryResult CommandGroupApp::OnUnload(void*)
{
    (void)CommandStack::Get().RemoveGroup(m_group);
    return EntryResult::Ok;
}

}  // namespace host
