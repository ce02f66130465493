#include "AddIn/KXIfc/app/command_table.h"

#include "AddIn/KXIfc/export/export_commands.h"
#include "AddIn/KXIfc/import/cloud_command.h"
#include "AddIn/KXIfc/import/import_command.h"
#include "AddIn/KXIfc/import/sync_command.h"
#include "AddIn/KXIfc/rebuild/equipment_codes.h"
#include "AddIn/KXIfc/routines/group_check.h"
#include "AddIn/KXIfc/ui/ifc_dialog.h"

#include "host/editor/command_stack.h"

namespace kxifc {

namespace {

using host::CommandFlags;

// KX_IFC_CGRYCODE: the equipment codes of the parts library written out as a code table.
void WriteEquipmentCodeListCommand()
{
    (void)WriteEquipmentCodeList();
}

struct IfcCommand {
    const wchar_t* name;
    CommandFlags flags;
    void (*run)();
};

constexpr CommandFlags kTransparent = CommandFlags::Transparent;
constexpr CommandFlags kOutOfHistory = CommandFlags::Transparent | CommandFlags::NoHistory;

const IfcCommand kCommands[] = {
    {L"KX_IFC", kTransparent, ShowIfcDialog},
    {L"KX_IFC_IN", CommandFlags::Transparent | CommandFlags::Redraw, ImportIfcFile},
    {L"KX_IFC_OUT", kTransparent, ExportIfcFile},
    {L"KX_IFC_SYNC", kTransparent, SynchroniseImport},
    {L"KX_IFC_GRH", kTransparent, SelectGroupsOfPickedEntities},
    {L"KX_IFC_GRC", kTransparent, ListEntitiesInSeveralGroups},
    {L"KX_IFC_AA", kOutOfHistory, RewriteChosenIfcFile},
    {L"KX_IFC_CLOUD", kOutOfHistory, MarkObjectsWithClouds},
    {L"KX_IFC_CGRYCODE", kOutOfHistory, WriteEquipmentCodeListCommand},
};

}  // namespace

std::vector<std::wstring> CommandNames()
{
    std::vector<std::wstring> names;
    for (const IfcCommand& command : kCommands)
        names.emplace_back(command.name);
    return names;
}

bool RegisterIfcCommands()
{
    for (const IfcCommand& command : kCommands)
        if (host::CommandStack::Get().Add(kCommandGroup, command.name, command.name,
                                          command.flags, command.run) != host::Status::Ok)
            return false;
    return true;
}

void UnregisterIfcCommands()
{
    for (const IfcCommand& command : kCommands)
        (void)host::CommandStack::Get().Remove(kCommandGroup, command.name);
}

}  // namespace kxifc
