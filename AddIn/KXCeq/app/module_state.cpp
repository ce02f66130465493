#include "AddIn/KXCeq/app/module_state.h"

#include "AddIn/KXCeq/exchange_state.h"
#include "AddIn/KXCeq/ui/ceq_dialog.h"

namespace kxceq {

CeqModuleState::CeqModuleState() : exchange(std::make_unique<ExchangeState>()) {}

CeqModuleState::~CeqModuleState() = default;

CeqModuleState& ModuleState()
{
    static CeqModuleState state;
    return state;
}

ExchangeState& ModuleExchangeState()
{
    return *ModuleState().exchange;
}

void ResetModuleState()
{
    CeqModuleState& state = ModuleState();
    // The dialog's window goes first: no message may reach it once the module is released.
    if (state.dialog && state.dialog->Handle().Exists())
        state.dialog->End(0);
    state.dialog.reset();
    ResetExchangeState(*state.exchange);
    state.iniFile.clear();
}

}  // namespace kxceq
