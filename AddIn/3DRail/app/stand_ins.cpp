#include "AddIn/3DRail/app/stand_ins.h"

#include "hostutil/stand_in_line.h"

#include "host/editor/command_line.h"

namespace rail {

std::vector<std::string> RailStandInLines()
{
    return {hostutil::StandInLine("command", "KX_3DRAIL_DRAG", "AddIn/3DRail/app/stand_ins.cpp",
                                  "the handrail's placement dialog, drag and generation")};
}

void PrintDragStandIn()
{
    host::Print(L"\nKX_3DRAIL_DRAG is not available yet\n");
}

}  // namespace rail
