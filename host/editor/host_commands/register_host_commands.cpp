/*
 * Puts the host's commands on a command stack by calling one Add function per family.
 * RegisterHostCommands does this for the stack that CommandStack::Get() returns, while
 * AddAllHostCommands fills whichever stack it is given. A new family needs its call in that list.
 */
#include "host/editor/command_stack.h"
#include "host/editor/host_commands/command_families.h"
#include "host/editor/host_commands/host_commands.h"

namespace host {

namespace commands {
void AddAllHostCommands(CommandStack& stack)
{
    AddDrawCommands(stack);
    AddModifyCommands(stack);
    AddTrimExtendCommands(stack);
    AddClipboardCommands(stack);
    AddInsertCommands(stack);
    AddFileCommands(stack);
    AddPurgeCommand(stack);
    AddScriptCommand(stack);
    AddUndoCommands(stack);
    AddViewCommands(stack);
    AddLayoutCommands(stack);
    AddReferenceEditCommands(stack);
    AddWindowModuleCommands(stack);
    AddIfcExportCommand(stack);
    AddIfcImportCommand(stack);
    AddRevisionCloudCommand(stack);
}
}  // namespace commands

void RegisterHostCommands()
{
    // Commands already there answer DuplicateKey and stay as they are.
    commands::AddAllHostCommands(CommandStack::Get());
}

}  // namespace host
