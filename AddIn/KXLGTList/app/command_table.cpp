// KXLGTList.arx's record on the add-in frame: it refuses to load without Tarvo.arx and its
// KXAddinGetIniFile; one command, KX_LGTLIST, in the main plug-in's group, removed alone at the
// unload, which also closes an open table dialog.
#include "AddIn/KXLGTList/common/symboltable/table_session.h"
#include "AddIn/shared/frame_policy.h"

namespace kxaddin {

namespace {

constexpr unsigned kModal = 0;
constexpr char kFile[] = "AddIn/KXLGTList/app/command_table.cpp";

void ElectricalTableCommand()
{
    symboltable::RunTableCommand(symboltable::ElectricalTable());
}

constexpr FrameCommand kCommands[] = {
    {kMainGroup, L"KX_LGTLIST", kModal, &ElectricalTableCommand, "", 0},
};

const AddInHooks kHooks = {.unload = &symboltable::CloseTableDialog};

}  // namespace

const AddInPolicy& ThisAddInPolicy()
{
    static const AddInPolicy policy = {
        .moduleName = L"KXLGTList.arx",
        .binding = MainBinding::Required,
        .lookUp = MainLookUp::AttachHandle,
        .keepsSettingsPath = true,
        .commands = kCommands,
        .commandFile = kFile,
        .hooks = &kHooks,
    };
    return policy;
}

}  // namespace kxaddin
