// The registry of the option dialogs behind the main dialog bar's "OP" button.
#include "tarvo/common/windows/option_dialog_registry.h"

#include <tuple>
#include <utility>

namespace tarvo::bar {

namespace {

// Keeps one runner slot per option dialog in a static tuple and picks the slot by its value type
// at compile time, so no run-time key is needed. RegisterOptionDialog moves a runner in,
// FindOptionDialog answers a pointer to the slot or null while it is empty, and ClearOptionDialogs
// empties them together.
struct OptionDialogSlots {
    std::tuple<OptionDialogRunner<PipeOptionValues>, OptionDialogRunner<DuctOptionValues>,
               OptionDialogRunner<WireOptionValues>, OptionDialogRunner<CrackOptionValues>,
               OptionDialogRunner<MasuOptionValues>, OptionDialogRunner<KikiOptionValues>>
        runners;
};

// Main thread only.
OptionDialogSlots& Slots()
{
    static OptionDialogSlots slots;
    return slots;
}

}  // namespace

template <class Values>
void RegisterOptionDialog(OptionDialogRunner<Values> runner)
{
    // Getting a slot by type compiles only while each runner type occurs once in the tuple, so
    // every dialog needs its own Values struct.
    std::get<OptionDialogRunner<Values>>(Slots().runners) = std::move(runner);
}

template <class Values>
const OptionDialogRunner<Values>* FindOptionDialog()
{
    const auto& runner = std::get<OptionDialogRunner<Values>>(Slots().runners);
    // The pointer leads to the slot itself, so a later registration or clear changes the runner
    // behind it.
    return runner ? &runner : nullptr;
}

void ClearOptionDialogs()
{
    Slots() = {};
}

// The templates are defined in this source file, so a new dialog needs a tuple element and both
// instantiations before other files can link to it.
template void RegisterOptionDialog<PipeOptionValues>(OptionDialogRunner<PipeOptionValues>);
template void RegisterOptionDialog<DuctOptionValues>(OptionDialogRunner<DuctOptionValues>);
template void RegisterOptionDialog<WireOptionValues>(OptionDialogRunner<WireOptionValues>);
template void RegisterOptionDialog<CrackOptionValues>(OptionDialogRunner<CrackOptionValues>);
template void RegisterOptionDialog<MasuOptionValues>(OptionDialogRunner<MasuOptionValues>);
template void RegisterOptionDialog<KikiOptionValues>(OptionDialogRunner<KikiOptionValues>);
template const OptionDialogRunner<PipeOptionValues>* FindOptionDialog<PipeOptionValues>();
template const OptionDialogRunner<DuctOptionValues>* FindOptionDialog<DuctOptionValues>();
template const OptionDialogRunner<WireOptionValues>* FindOptionDialog<WireOptionValues>();
template const OptionDialogRunner<CrackOptionValues>* FindOptionDialog<CrackOptionValues>();
template const OptionDialogRunner<MasuOptionValues>* FindOptionDialog<MasuOptionValues>();
template const OptionDialogRunner<KikiOptionValues>* FindOptionDialog<KikiOptionValues>();

}  // namespace tarvo::bar
