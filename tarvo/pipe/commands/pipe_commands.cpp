// The pipe commands by name.
#include "tarvo/pipe/commands/pipe_commands.h"

#include "tarvo/pipe/commands/line_number_pick.h"
#include "tarvo/pipe/commands/pipe_change.h"
#include "tarvo/pipe/commands/pipe_direction_change.h"
#include "tarvo/pipe/commands/pipe_edit_commands.h"
#include "tarvo/pipe/commands/pipe_insulation.h"
#include "tarvo/pipe/commands/pipe_make_route.h"
#include "tarvo/pipe/commands/pipe_palette_host.h"
#include "tarvo/pipe/commands/partition_change.h"
#include "tarvo/pipe/commands/parts_connect.h"
#include "tarvo/pipe/commands/pipe_partition.h"
#include "tarvo/pipe/commands/pipe_sections.h"
#include "tarvo/pipe/commands/route_connect_command.h"
#include "tarvo/pipe/edit/crossing_fittings.h"
#include "tarvo/pipe/edit/slope_labels.h"

namespace tarvo::pipe {
namespace {

// Maps a command's global name to the routine that runs it. A constant table pairs the two, and
// the lookup walks it from the top and hands back the plain function pointer without calling it,
// so running the command is left to the caller. Nothing is built or changed at run time, so
// lookups need no earlier setup call.
struct PipeCommand {
    // Must be a null-terminated, non-null literal: the lookup's comparison measures its length.
    const wchar_t* name;
    PipeCommandRoutine run;
};

// Names must stay unique, since the first matching row wins and a later duplicate would never be
// reached.
constexpr PipeCommand kPipeCommands[] = {
    {L"KX_VIEW_PIPE", &PipeView_ViewPipe},     {L"KX_VIEW_WPIPE", &PipeView_ViewConduit},
    {L"KX_VIEW_PLANT", &PipeView_ViewPlant},   {L"KX_ROOT_PIPE", &PipeView_RootPipe},
    {L"KX_ROOT_WPIPE", &PipeView_RootConduit}, {L"KX_ROOT_PLANT", &PipeView_RootPlant},
    {L"KX_PIPE_HEIGHT", &PipeView_PickHeight}, {L"KX_MAKE_PIPE", &PipeView_MakePipe},
    {L"KX_PIPE_CONST", &PipeView_MakeLinkedSections},
    {L"KX_PIPE_RECONST", &PipeView_RebuildLinkedSections},
    {L"KX_PIPE_CURSEC", &PipeView_SectionOfLastRoute},
    {L"CHHT", &PipeComn_CmdHeightChange},      {L"CHSZ", &PipeComn_CmdSizeChange},
    {L"KX_SLOPE_HEIGHT", &PipeComn_SlopeHeightText},
    {L"KX_SLOPE_DELTEXT", &PipeComn_DeleteSlopeTexts},
    {L"KX_PIPE_CHANGE", &PipeView_ChangePipes},
    {L"KX_SPPIPE_CONNECT", &PipeComn_ConnectCrossingPipes},
    {L"KX_PIPE_DIRCHG", &PipeComn_ChangeDirection},
    {L"KX_LINE_NO", &PipeView_TakeLineNumber},
    {L"KX_MAKE_INSULATION", &PipeView_MakeInsulation},
    {L"KX_DEL_INSULATION", &PipeView_DeleteInsulation},
    {L"KX_RCONNECT", &PipeView_RouteConnect},
    {L"KX_PIPE_PARTITION", &PipeView_PipePartition},
    {L"KX_PARTITION_CHANGE", &PipeView_PartitionChange},
    {L"KX_PARTS_CONNECT", &PipeView_PartsConnect},
};

}  // namespace

// The match is exact and case-sensitive: "KX_PIPE_CONST" finds its row, while "kx_pipe_const" or
// the shorter "KX_PIPE" falls through to null. Check the result before calling it.
PipeCommandRoutine PipeCommandHandler(std::wstring_view globalName)
{
    for (const PipeCommand& command : kPipeCommands)
        if (globalName == command.name)
            return command.run;
    return nullptr;
}

}  // namespace tarvo::pipe
