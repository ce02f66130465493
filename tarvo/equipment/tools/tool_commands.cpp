// The table of the equipment tools' commands.
#include "tarvo/equipment/tools/tool_commands.h"

#include "tarvo/equipment/tools/kiki_batch_move.h"
#include "tarvo/equipment/tools/kiki_connect_command.h"
#include "tarvo/equipment/tools/kiki_copy_commands.h"
#include "tarvo/equipment/tools/kiki_equality_command.h"
#include "tarvo/equipment/tools/equal_spacing_chain.h"
#include "tarvo/equipment/tools/root_equality_command.h"
#include "tarvo/equipment/tools/root_smallest_width_command.h"
#include "tarvo/equipment/tools/ligth_num_command.h"

#include <string_view>

namespace tarvo::equipment::tools {
namespace {

// Maps a command's global name to the function that runs it. Each row of the constant table pairs
// a name with a plain function pointer, and EquipmentToolHandler scans the rows and hands the
// pointer back wrapped as a ToolCommandRoutine. It runs nothing itself, so the caller decides when
// the command starts.
struct ToolCommand {
    std::wstring_view name;
    void (*run)();
};

// The first equal name wins, so a second row with the same name would never be reached.
constexpr ToolCommand kToolCommands[] = {
    {L"KX_KIKI_CONNECT", &RunKikiConnectCommand},
    {L"KX_KKJOINT", &RunKikiJointCommand},
    {L"KX_LIGTH_NUM", &RunLigthNumCommand},
    {L"KX_KIKI_COPY", &RunKikiCopyCommand},
    {L"KX_KIKI_IDOU", &RunKikiMoveOneCommand},
    {L"KX_GEN_KIKI_IDOU", &RunRepeatedKikiMoveOneCommand},
    {L"KX_KIKI_MOVE", &RunKikiBatchMoveCommand},
    {L"KX_GEN_KIKI_MOVE", &RunRepeatedKikiBatchMoveCommand},
    {L"KX_KIKI_EQUALITY", &RunKikiEqualityCommand},
    {L"KX_STEP_EQUALITY", &RunStepEqualityCommand},
    {L"KX_ROOT_EQUALITY", &RunRootEqualityCommand},
    {L"KX_ROOT_SMALLEST_WIDTH", &RunRootSmallestWidthCommand},
};

}  // namespace

// The name must be a null-terminated string, not null, because the comparison reads it up to its
// terminator. Case counts: "kx_kkjoint" finds nothing.
ToolCommandRoutine EquipmentToolHandler(const wchar_t* globalName)
{
    for (const ToolCommand& command : kToolCommands)
        if (command.name == globalName)
            return command.run;
    // An empty std::function throws when called, so callers must test the result first.
    return {};
}

}  // namespace tarvo::equipment::tools
