// Each family of host commands adds its commands to the stack it is given.
#pragma once

namespace host {
class CommandStack;
}

namespace host::commands {

void AddDrawCommands(CommandStack& stack);
void AddModifyCommands(CommandStack& stack);
void AddTrimExtendCommands(CommandStack& stack);
void AddClipboardCommands(CommandStack& stack);
void AddInsertCommands(CommandStack& stack);
void AddFileCommands(CommandStack& stack);
void AddPurgeCommand(CommandStack& stack);
void AddScriptCommand(CommandStack& stack);
void AddUndoCommands(CommandStack& stack);
void AddViewCommands(CommandStack& stack);
void AddLayoutCommands(CommandStack& stack);
void AddReferenceEditCommands(CommandStack& stack);
void AddWindowModuleCommands(CommandStack& stack);
void AddIfcExportCommand(CommandStack& stack);
void AddIfcImportCommand(CommandStack& stack);
void AddRevisionCloudCommand(CommandStack& stack);

// Every family, for the stack's first use (the stack cannot be asked for itself then).
void AddAllHostCommands(CommandStack& stack);

}  // namespace host::commands
