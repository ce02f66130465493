/*
 * Formats one listing entry of the kind "refusal" from the two constants below and prints one
 * fixed command-line message; neither function reads or changes the ladder settings.
 */
#include "AddIn/3DRungs/app/stand_ins.h"

#include "hostutil/stand_in_line.h"

#include "host/base/text.h"
#include "host/editor/command_line.h"

namespace rungs {

namespace {

constexpr char kRungsCommandFile[] = "AddIn/3DRungs/app/rungs_commands.cpp";
constexpr char kLadderDialogOwner[] =
    "A user places a steel ladder: the placement dialog and drag, rails, rungs, cage hoops and "
    "bars and wall plates built as one ladder block with their KX_STEEL records";

}  // namespace

std::vector<std::string> RungsStandInLines()
{
    return {hostutil::StandInLine("refusal", host::ToUtf8(L"梯子配置"), kRungsCommandFile,
                                  kLadderDialogOwner)};
}

void RunLadderPlacementStandIn()
{
    // The leading line break sets the message apart from what the command line already shows.
    host::Print(L"\n梯子配置 is not available yet\n");
}

}  // namespace rungs
