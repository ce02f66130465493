#include "AddIn/KXGenTaniDlg/app/command_table.h"

#include "AddIn/KXGenTaniDlg/app/pane_commands.h"
#include "AddIn/KXGenTaniDlg/app/section_check.h"
#include "AddIn/KXGenTaniDlg/app/strings.h"
#include "AddIn/KXGenTaniDlg/commands/section_commands.h"
#include "AddIn/KXGenTaniDlg/manager/management_dialog.h"
#include "AddIn/KXGenTaniDlg/sections/room_sections.h"

#include "hostutil/files_core.h"

namespace gentani {

namespace {

// KX_CAL_GENTANI_TAREA: the rooms the manager left pending, with the pane hidden meanwhile.
void CreateSectionsOfPendingRooms()
{
    CreatePendingSections(true);
}

constexpr CommandRow Row(const wchar_t* name, void (*run)(), int part)
{
    return {kCommandGroup, name, host::CommandFlags::Modal, run, nullptr, 0, nullptr, part};
}

constexpr CommandRow kRows[] = {
    Row(L"KX_CAL_GENTANI_INIT", InitBar, kCommonRows),
    Row(L"KX_CAL_GENTANI_AREAPARTS", OpenPartsPane, kCommonRows),
    Row(L"KX_CAL_GENTANI_B1E", CreateInputSection, kCommonRows),
    Row(L"KX_CAL_GENTANI_B2E", TakeSection, kCommonRows),
    Row(L"KX_CAL_GENTANI_B3E", ReplaceSectionParts, kCommonRows),
    Row(L"KX_CAL_GENTANIHAITI", PlaceCurrentSection, kCommonRows),
    Row(L"KX_CAL_GENTANI_HEYA", TakeRoomName, kCommonRows),
    Row(L"KX_CAL_GENTANI_TAREA", CreateSectionsOfPendingRooms, kCustomerRows),
    Row(L"KX_CAL_GENTANI_ADRAW", PlaceManySections, kCustomerRows),
    Row(L"KX_CAL_GENTANI_MNGMT", OpenRoomManager, kCustomerRows),
};

}  // namespace

std::span<const CommandRow> CommandRows()
{
    return kRows;
}

bool IsCustomerVariant(const std::wstring& settingsFile)
{
    if (settingsFile.empty())
        return false;
    const auto name = hostutil::ReadEnvText(settingsFile, L"CUSTOM", L"CUSTOMNAME");
    return name && *name == LoadText(res::kCustomerName);
}

}  // namespace gentani
