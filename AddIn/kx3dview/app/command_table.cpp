/*
 * Lists the add-in's commands as constant rows, each joining a command name to its flags, its body
 * and the stage at which it is registered. The code only describes the commands; whoever reads the
 * span from CommandRows does the registering. Row order matters, because the command map is
 * registered in table order.
 */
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

// Fills the fields that are the same for all rows, so an entry states only its name, flags, body
// and part. Being constexpr, it lets the whole table be built at compile time.
constexpr CommandRow Row(const wchar_t* name, CommandFlags flags, void (*run)(), int part)
{
    return {kCommandGroup, name, flags, run, nullptr, 0, nullptr, part};
}

// The part, not the flag, decides when a row is registered: makePartsFromXML and kx_mngLayer are
// modal yet belong to the command map. The late rows are not all at the end either, since attPlane
// stands before those two, so a reader has to test the part of each row and cannot split the table
// at one index. The add-in's menu refers to insert3dParts, delete3dlayer, toggleRealTime and
// showDisp by text, so renaming one of these means changing both places.
constexpr CommandRow kRows[] = {
    Row(L"print2dParts", CommandFlags::Transparent, Print2dPartsCommand, kCommandMap),
    Row(L"insert3dParts", CommandFlags::Transparent, Insert3dPartsCommand, kCommandMap),
    Row(L"insert3dPartsAll", CommandFlags::Transparent, Insert3dPartsAllCommand, kCommandMap),
    Row(L"kx_create3dParts", CommandFlags::Transparent, Create3dPartsCommand, kCommandMap),
    Row(L"kx_interfere3d", CommandFlags::Transparent, Interfere3dCommand, kCommandMap),
    Row(L"insert3dPartsIdentity", CommandFlags::Transparent, Insert3dPartsIdentityCommand,
        kCommandMap),
    Row(L"delete3dParts", CommandFlags::Transparent, Delete3dPartsCommand, kCommandMap),
    Row(L"toggleRealTime", CommandFlags::Transparent, ToggleRealTimeCommand, kCommandMap),
    Row(L"toggleRealTimeOn", CommandFlags::Transparent, SwitchRealTimeOn, kCommandMap),
    Row(L"showDisp", CommandFlags::Transparent, ShowDispCommand, kCommandMap),
    Row(L"toggleFlush", CommandFlags::Transparent, ToggleFlushCommand, kCommandMap),
    Row(L"toggleViewSelect", CommandFlags::Transparent, ToggleViewSelectCommand, kCommandMap),
    Row(L"delete3dlayer", CommandFlags::Transparent, Delete3dLayerCommand, kCommandMap),
    Row(L"delete3dPartsAll", CommandFlags::Transparent, Delete3dPartsAllCommand, kCommandMap),
    Row(L"refresh", CommandFlags::Transparent, Refresh3dBlocks, kCommandMap),
    Row(L"makeElement", CommandFlags::Transparent, MakeElementCommand, kCommandMap),
    Row(L"fusedModel", CommandFlags::Session, FusedModelCommand, kCommandMap),
    Row(L"modelStep1", CommandFlags::Transparent, ModelStep1Command, kCommandMap),
    Row(L"modelStep2", CommandFlags::Transparent, ModelStep2Command, kCommandMap),
    Row(L"modelStep3", CommandFlags::Transparent, ModelStep3Command, kCommandMap),
    Row(L"modelStep4", CommandFlags::Transparent, ModelStep4Command, kCommandMap),
    Row(L"attPlane", CommandFlags::Modal, SelectInPlan, kLateModal),
    Row(L"makePartsFromXML", CommandFlags::Modal, MakePartsFromXmlCommand, kCommandMap),
    Row(L"kx_mngLayer", CommandFlags::Modal, ManageLayersCommand, kCommandMap),
    Row(L"makeMDocument", CommandFlags::Modal, Open3dDocument, kLateModal),
    Row(L"mdiTile", CommandFlags::Modal, Tile3dWindows, kLateModal),
};

}  // namespace

std::span<const CommandRow> CommandRows()
{
    // The span views an array with static storage, so it stays valid after the return, and its
    // length follows the table when rows are added.
    return kRows;
}

}  // namespace kx3d
