#include "AddIn/KXGenTaniDlg/app/command_table.h"

#include "AddIn/KXGenTaniDlg/app/pane_commands.h"
#include "AddIn/KXGenTaniDlg/app/section_check.h"
#include "AddIn/KXGenTaniDlg/app/strings.h"
#include "AddIn/KXGenTaniDlg/manager/management_dialog.h"
#include "AddIn/KXGenTaniDlg/sections/room_sections.h"

#include "hostutil/files_core.h"

#include "host/editor/command_line.h"
#include "host/editor/command_stack.h"

namespace gentani {

namespace {

// KX_CAL_GENTANI_TAREA: the rooms the manager left pending, with the pane hidden meanwhile.
void CreateSectionsOfPendingRooms()
{
    CreatePendingSections(true);
}

// Commands whose work comes with the add-in's section commands: until then each says so on the
// command line. Owners: the section commands of the bar (KX_CAL_GENTANI_B1E drawing a section,
// _B2E taking one from the drawing, _B3E placing again, _ADRAW many sections).
template <const wchar_t* Name>
void NotAvailableYet()
{
    host::Print(std::wstring(Name) + L" is not available yet");
}

constexpr wchar_t kDrawSection[] = L"KX_CAL_GENTANI_B1E";
constexpr wchar_t kTakeSection[] = L"KX_CAL_GENTANI_B2E";
constexpr wchar_t kPlaceAgain[] = L"KX_CAL_GENTANI_B3E";
constexpr wchar_t kManySections[] = L"KX_CAL_GENTANI_ADRAW";

constexpr CommandRow kRows[] = {
    {L"KX_CAL_GENTANI_INIT", InitBar, false},
    {L"KX_CAL_GENTANI_AREAPARTS", OpenPartsPane, false},
    {kDrawSection, NotAvailableYet<kDrawSection>, false},
    {kTakeSection, NotAvailableYet<kTakeSection>, false},
    {kPlaceAgain, NotAvailableYet<kPlaceAgain>, false},
    {L"KX_CAL_GENTANIHAITI", PlaceCurrentSection, false},
    {L"KX_CAL_GENTANI_HEYA", TakeRoomName, false},
    {L"KX_CAL_GENTANI_TAREA", CreateSectionsOfPendingRooms, true},
    {kManySections, NotAvailableYet<kManySections>, true},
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
