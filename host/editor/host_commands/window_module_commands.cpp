// SYSWINDOWS, which arranges the drawing windows, and NETLOAD, which loads a module by path
// through the plug-in loader. Both are transparent so that a plug-in can run them from inside its
// own command, as start-up commands do.
#include "host/base/format.h"
#include "host/editor/command_line.h"
#include "host/editor/command_loop.h"
#include "host/editor/document_view.h"
#include "host/editor/host_commands/command_families.h"
#include "host/editor/host_commands/command_support.h"
#include "host/editor/plugin.h"
#include "host/editor/prompts.h"

namespace host::commands {

namespace {

// Every arrangement the option offers lays the windows side by side: the host has one tiling.
// The command ends normally whatever was chosen, so that watchers of its end carry on.
void RunSysWindows()
{
    PromptOptions options;
    options.prompt =
        L"Enter an option [Cascade/tile Horizontal/tile Vertical/Arrange icons] "
        L"<Vertical>: ";
    options.keywords = L"Cascade Horizontal Vertical Arrange";
    const auto answer = PromptKeyword(options);
    if (Ended(answer.status))
        return;
    (void)TileMdiChildren();
}

// The file name is one answer (blanks included), so a caller hands a path over as a single token
// and never inside a command text.
void RunNetLoad()
{
    const auto found = AskExistingFile(L"Assembly file name: ", L"Module file");
    if (!found)
        return;
    auto loaded = LoadPlugIn(*found);
    if (!loaded) {
        Print(Format(L"Cannot load the module: %s", loaded.error().message));
        MarkCommandFailed();
    }
}

}  // namespace

void AddWindowModuleCommands(CommandStack& stack)
{
    AddHostCommand(stack, L"SYSWINDOWS", CommandFlags::Transparent, RunSysWindows);
    AddHostCommand(stack, L"NETLOAD", CommandFlags::Transparent, RunNetLoad);
}

}  // namespace host::commands
