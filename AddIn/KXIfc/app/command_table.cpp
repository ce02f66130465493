/*
 * Ties command names to the functions that run them and adds or removes them as one set.
 * Registration, removal and the name list all read the same table, so a new row reaches all three
 * without further changes. Registration belongs to the load and removal to the unload.
 */
#include "AddIn/KXIfc/app/command_table.h"

#include "AddIn/KXIfc/export/export_commands.h"
#include "AddIn/KXIfc/import/cloud_command.h"
#include "AddIn/KXIfc/import/import_command.h"
#include "AddIn/KXIfc/import/sync_command.h"
#include "AddIn/KXIfc/rebuild/equipment_codes.h"
#include "AddIn/KXIfc/routines/group_check.h"
#include "AddIn/KXIfc/ui/ifc_dialog.h"
#include "AddIn/shared/command_rows.h"

namespace kxifc {

namespace {

using host::CommandFlags;

// KX_IFC_CGRYCODE: the equipment codes of the parts library written out as a code table.
void WriteEquipmentCodeListCommand()
{
    (void)WriteEquipmentCodeList();
}

constexpr CommandFlags kTransparent = CommandFlags::Transparent;
constexpr CommandFlags kOutOfHistory = CommandFlags::Transparent | CommandFlags::NoHistory;

// KX_IFC_IN alone asks for a redraw, and the last three rows stay out of the command history. The
// last row uses a wrapper that drops the result of WriteEquipmentCodeList.
const kxaddin::CommandRow kCommands[] = {
    {kCommandGroup, L"KX_IFC", kTransparent, ShowIfcDialog},
    {kCommandGroup, L"KX_IFC_IN", CommandFlags::Transparent | CommandFlags::Redraw, ImportIfcFile},
    {kCommandGroup, L"KX_IFC_OUT", kTransparent, ExportIfcFile},
    {kCommandGroup, L"KX_IFC_SYNC", kTransparent, SynchroniseImport},
    {kCommandGroup, L"KX_IFC_GRH", kTransparent, SelectGroupsOfPickedEntities},
    {kCommandGroup, L"KX_IFC_GRC", kTransparent, ListEntitiesInSeveralGroups},
    {kCommandGroup, L"KX_IFC_AA", kOutOfHistory, RewriteChosenIfcFile},
    {kCommandGroup, L"KX_IFC_CLOUD", kOutOfHistory, MarkObjectsWithClouds},
    {kCommandGroup, L"KX_IFC_CGRYCODE", kOutOfHistory, WriteEquipmentCodeListCommand},
};

}  // namespace

std::vector<std::wstring> CommandNames()
{
    std::vector<std::wstring> names;
    // The names are copied into strings, so the caller's list does not depend on the table.
    for (const kxaddin::CommandRow& command : kCommands)
        names.emplace_back(command.name);
    return names;
}

bool RegisterIfcCommands()
{
    return kxaddin::AddCommandRows(kCommands);
}

void UnregisterIfcCommands()
{
    // The load also calls this after a failed registration, so it can run when the rows were not
    // all added.
    kxaddin::RemoveCommandRows(kCommands);
}

}  // namespace kxifc
