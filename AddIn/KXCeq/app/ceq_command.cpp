/*
 * Runs the exchange dialog's command and ties the add-in to the main plug-in at load. The command
 * row table serves both registration and removal, so the two stay in step. The dialog and the
 * settings file's name live in the shared module state, which has to outlast a single command
 * because the dialog is modeless.
 */
#include "AddIn/KXCeq/app/ceq_command.h"

#include "AddIn/KXCeq/app/module_state.h"
#include "AddIn/KXCeq/ui/ceq_dialog.h"
#include "AddIn/shared/command_rows.h"
#include "AddIn/shared/main_plugin_binder.h"

#include "host/base/modules.h"
#include "host/base/resources.h"
#include "host/ui/frame_window.h"
#include "host/ui/icon.h"

#include <cstdint>
#include <vector>

namespace kxceq {

namespace {

using kxaddin::exports::AddMenuFn;
using GetIniFileFn = const wchar_t* (*)() noexcept;

// The add-in's one command.
constexpr kxaddin::CommandRow kCeqCommand[] = {
    {kCommandGroup, kCommandName, host::CommandFlags::Transparent | host::CommandFlags::UsePickSet,
     ShowCeqDialog},
};

void OfferMenuRecord()
{
    const auto add = kxaddin::MainExportAs<AddMenuFn>(L"KXAddinAddMenu");
    if (add == nullptr)
        return;
    // The add-in carries no icon of its own: 201 is looked for in the current resources.
    std::vector<KXMenuParam> items = {
        {L"CEQ機能", L"KX_CEQDLG", 7779, host::LoadIconResource(host::CurrentResourceModule(), 201)}};
    add(&items, L"管理");
    // The icon handles were loaded here and are released here, after add has returned, because the
    // records passed to it carry them.
    for (const KXMenuParam& item : items)
        (void)host::DestroyIcon(item.icon);
}

}  // namespace

void ShowCeqDialog()
{
    CeqModuleState& state = ModuleState();
    // The dialog object can outlive its window, so a non-null pointer is not enough; an object
    // whose window is gone is replaced below.
    if (state.dialog && state.dialog->Handle().Exists()) {
        (void)state.dialog->Handle().TakeFocus();
        return;
    }
    {
        // The dialog template is looked up in this module's resources only while this object
        // lives, so the window must be created inside the block.
        const host::ScopedResourceModule resources(host::ThisModule());
        state.dialog = std::make_unique<CCeqDlg>(*state.exchange, &host::MainFrame());
        if (!state.dialog->CreateModeless()) {
            // Without the reset, a dialog object that never got a window would stay in the module
            // state.
            state.dialog.reset();
            return;
        }
    }
    (void)state.dialog->Handle().Show(host::ShowCommand::Normal);
    (void)state.dialog->Handle().TakeFocus();
}

bool RegisterCeqCommand()
{
    return kxaddin::AddCommandRows(kCeqCommand);
}

void UnregisterCeqCommand()
{
    kxaddin::RemoveCommandRows(kCeqCommand);
}

void BindMainPlugIn()
{
    if (!kxaddin::MainPlugIn())
        return;
    OfferMenuRecord();
    // Looked up apart from the menu export, so either step works without the other. The text is
    // copied into the state, and a null name becomes an empty one.
    if (const auto get = kxaddin::MainExportAs<GetIniFileFn>(L"KXAddinGetIniFile")) {
        const wchar_t* name = get();
        ModuleState().iniFile = name != nullptr ? name : L"";
    }
}

}  // namespace kxceq
