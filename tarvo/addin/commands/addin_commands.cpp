// The add-in subsystem's commands by name.
#include "tarvo/addin/commands/addin_commands.h"

#include "tarvo/addin/autoroute/autoroute_run.h"
#include "tarvo/addin/commands/attribute_set_command.h"
#include "tarvo/addin/commands/autoroute_commands.h"
#include "tarvo/addin/commands/guideline_command.h"

namespace tarvo::addin {
namespace {

// Finds the routine for a command name by searching a constant table from the top. A command can
// be reached through this lookup only if it has a row here, and its routine must take no arguments
// and return nothing.
struct AddInCommand {
    const wchar_t* name;
    AddInCommandRoutine run;
};

constexpr AddInCommand kAddInCommands[] = {
    {L"KX_ADD_ATT1", &AddInCmd_AttributeSet},
    {L"KX_PIPE_AUTOROUTE", &AddInCmd_PipeAutoRoute},
    {L"KX_AUTOPIPE", &AddInCmd_AutoPipe},
    {L"KX_AUTOROUTE_RUN", &autoroute::AutoRouteCmd_Run},
    {L"KX_AUTOROUTE_REDRAW", &autoroute::AutoRouteCmd_Redraw},
    {L"KX_KIKI_GUIDELINE", &AddInCmd_KikiGuideline},
};

}  // namespace

AddInCommandRoutine AddInCommandHandler(std::wstring_view globalName)
{
    // The whole name is compared, case included, so a lower-case spelling finds nothing.
    for (const AddInCommand& command : kAddInCommands)
        if (globalName == command.name)
            return command.run;
    return nullptr;
}

}  // namespace tarvo::addin
