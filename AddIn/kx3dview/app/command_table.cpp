#include "AddIn/kx3dview/app/command_table.h"

#include "AddIn/kx3dview/app/att_plane.h"
#include "AddIn/kx3dview/app/mode_state.h"
#include "AddIn/kx3dview/blocks/part_blocks.h"
#include "AddIn/kx3dview/layers/manager_dialog.h"

namespace kx3d {

namespace {

using host::CommandFlags;

constexpr CommandRow kRows[] = {
    {L"toggleRealTimeOn", CommandFlags::Transparent, SwitchRealTimeOn, false},
    {L"attPlane", CommandFlags::Modal, SelectInPlan, true},
    {L"makePartsFromXML", CommandFlags::Modal, MakePartsFromXmlCommand, false},
    {L"kx_mngLayer", CommandFlags::Modal, ManageLayersCommand, false},
};

}  // namespace

std::span<const CommandRow> CommandRows()
{
    return kRows;
}

bool RegisterCommands(bool late)
{
    host::CommandStack& commands = host::CommandStack::Get();
    for (const CommandRow& row : kRows) {
        if (row.lateModal != late)
            continue;
        if (commands.Add(kCommandGroup, row.name, row.name, row.flags, row.run) != host::Status::Ok)
            return false;
    }
    return true;
}

void UnregisterCommands()
{
    host::CommandStack& commands = host::CommandStack::Get();
    for (const CommandRow& row : kRows)
        (void)commands.Remove(kCommandGroup, row.name);
}

}  // namespace kx3d
