#include "AddIn/KXGenTaniDlg/app/command_table.h"

#include "AddIn/KXGenTaniDlg/app/pane_commands.h"
#include "AddIn/KXGenTaniDlg/app/section_check.h"
#include "AddIn/KXGenTaniDlg/app/strings.h"
#include "AddIn/KXGenTaniDlg/commands/section_commands.h"
#include "AddIn/KXGenTaniDlg/manager/management_dialog.h"
#include "AddIn/KXGenTaniDlg/sections/room_sections.h"

#include "hostutil/files_core.h"

#include "host/editor/command_stack.h"

namespace gentani {

namespace {

// KX_CAL_GENTANI_TAREA: the rooms the manager left pending, with the pane hidden meanwhile.
void CreateSectionsOfPendingRooms()
{
    CreatePendingSections(true);
}

constexpr CommandRow kRows[] = {
    {L"KX_CAL_GENTANI_INIT", InitBar, false},
    {L"KX_CAL_GENTANI_AREAPARTS", OpenPartsPane, false},
    {L"KX_CAL_GENTANI_B1E", CreateInputSection, false},
    {L"KX_CAL_GENTANI_B2E", TakeSection, false},
    {L"KX_CAL_GENTANI_B3E", ReplaceSectionParts, false},
    {L"KX_CAL_GENTANIHAITI", PlaceCurrentSection, false},
    {L"KX_CAL_GENTANI_HEYA", TakeRoomName, false},
    {L"KX_CAL_GENTANI_TAREA", CreateSectionsOfPendingRooms, true},
    {L"KX_CAL_GENTANI_ADRAW", PlaceManySections, true},
    {L"KX_CAL_GENTANI_MNGMT", OpenRoomManager, true},
};

}  // namespace

std::span<const CommandRow> CommandRows()
{
    return kRows;
}

bool RegisterCommands(bool customer)
{
    host::CommandStack& commands = host::CommandStack::Get();
    for (const CommandRow& row : kRows) {
        if (row.customerOnly != customer)
            continue;
        if (commands.Add(kCommandGroup, row.name, row.name, host::CommandFlags::Modal, row.run) !=
            host::Status::Ok)
            return false;
    }
    return true;
}

void UnregisterCommands()
{
    (void)host::CommandStack::Get().RemoveGroup(kCommandGroup);
}

bool IsCustomerVariant(const std::wstring& settingsFile)
{
    if (settingsFile.empty())
        return false;
    const auto name = hostutil::ReadEnvText(settingsFile, L"CUSTOM", L"CUSTOMNAME");
    return name && *name == LoadText(res::kCustomerName);
}

}  // namespace gentani
