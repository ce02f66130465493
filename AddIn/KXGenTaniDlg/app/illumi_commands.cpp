#include "AddIn/KXGenTaniDlg/app/illumi_commands.h"

#include "hostutil/commands_core.h"

#include "host/editor/command_stack.h"

namespace gentani {

bool SendIllumiCommand(const wchar_t* command)
{
    if (host::CommandStack::Get().Find(command) == nullptr)
        return false;
    return hostutil::SendCommandLine(command, true, false, true);
}

}  // namespace gentani
