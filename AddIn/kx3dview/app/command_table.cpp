#include "AddIn/kx3dview/app/command_table.h"

#include "AddIn/kx3dview/app/att_plane.h"
#include "AddIn/kx3dview/app/mode_state.h"
#include "AddIn/kx3dview/blocks/part_blocks.h"
#include "AddIn/kx3dview/commands/element_trial.h"
#include "AddIn/kx3dview/commands/model_commands.h"
#include "AddIn/kx3dview/dialogs/conversion_dialog.h"
#include "AddIn/kx3dview/dialogs/interference_dialog.h"
#include "AddIn/kx3dview/document/model_document.h"
#include "AddIn/kx3dview/frame/frame_window.h"
#include "AddIn/kx3dview/fused/model_steps.h"
#include "AddIn/kx3dview/layers/manager_dialog.h"

namespace kx3d {

namespace {

using host::CommandFlags;

constexpr CommandRow kRows[] = {
    {L"print2dParts", CommandFlags::Transparent, Print2dPartsCommand, false},
    {L"insert3dParts", CommandFlags::Transparent, Insert3dPartsCommand, false},
    {L"insert3dPartsAll", CommandFlags::Transparent, Insert3dPartsAllCommand, false},
    {L"kx_create3dParts", CommandFlags::Transparent, Create3dPartsCommand, false},
    {L"kx_interfere3d", CommandFlags::Transparent, Interfere3dCommand, false},
    {L"insert3dPartsIdentity", CommandFlags::Transparent, Insert3dPartsIdentityCommand, false},
    {L"delete3dParts", CommandFlags::Transparent, Delete3dPartsCommand, false},
    {L"toggleRealTime", CommandFlags::Transparent, ToggleRealTimeCommand, false},
    {L"toggleRealTimeOn", CommandFlags::Transparent, SwitchRealTimeOn, false},
    {L"showDisp", CommandFlags::Transparent, ShowDispCommand, false},
    {L"toggleFlush", CommandFlags::Transparent, ToggleFlushCommand, false},
    {L"toggleViewSelect", CommandFlags::Transparent, ToggleViewSelectCommand, false},
    {L"delete3dlayer", CommandFlags::Transparent, Delete3dLayerCommand, false},
    {L"delete3dPartsAll", CommandFlags::Transparent, Delete3dPartsAllCommand, false},
    {L"refresh", CommandFlags::Transparent, Refresh3dBlocks, false},
    {L"makeElement", CommandFlags::Transparent, MakeElementCommand, false},
    {L"fusedModel", CommandFlags::Session, FusedModelCommand, false},
    {L"modelStep1", CommandFlags::Transparent, ModelStep1Command, false},
    {L"modelStep2", CommandFlags::Transparent, ModelStep2Command, false},
    {L"modelStep3", CommandFlags::Transparent, ModelStep3Command, false},
    {L"modelStep4", CommandFlags::Transparent, ModelStep4Command, false},
    {L"attPlane", CommandFlags::Modal, SelectInPlan, true},
    {L"makePartsFromXML", CommandFlags::Modal, MakePartsFromXmlCommand, false},
    {L"kx_mngLayer", CommandFlags::Modal, ManageLayersCommand, false},
    {L"makeMDocument", CommandFlags::Modal, Open3dDocument, true},
    {L"mdiTile", CommandFlags::Modal, Tile3dWindows, true},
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
