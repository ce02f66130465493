// KXEQPList.arx's record on the add-in frame: it refuses to load without Tarvo.arx and its
// KXAddinGetIniFile; KX_EQPLIST opens the table dialog and KX_MAKEEQP places the table, both in
// the main plug-in's group, removed one by one at the unload, which also closes the dialog.
#include "AddIn/KXLGTList/common/symboltable/table_session.h"
#include "AddIn/shared/frame_policy.h"

namespace kxaddin {

namespace {

constexpr unsigned kModal = 0;
constexpr char kFile[] = "AddIn/KXEQPList/app/command_table.cpp";

void SanitaryTableCommand()
{
    symboltable::RunTableCommand(symboltable::SanitaryTable());
}

constexpr FrameCommand kCommands[] = {
    {kMainGroup, L"KX_EQPLIST", kModal, &SanitaryTableCommand, "", 0},
    {kMainGroup, L"KX_MAKEEQP", kModal, &symboltable::RunMakeTableCommand, "", 0},
};

const AddInHooks kHooks = {.unload = &symboltable::CloseTableDialog};

}  // namespace

const AddInPolicy& ThisAddInPolicy()
{
    static const AddInPolicy policy = {
        .moduleName = L"KXEQPList.arx",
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
