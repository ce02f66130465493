// The dimension dialog of variable parts as the variable-part commands use it.
#include "tarvo/equipment/engine/variable_part_dialog.h"

namespace tarvo::equipment {
namespace {

// The dialog before the shell registers the real one at load: no window can be made.
class WindowlessVariablePartDialog final : public VariablePartDialog {
public:
    bool Create(const VariablePartDialogOpening& /*opening*/) override { return false; }
    bool HasWindow() const override { return false; }
    void Destroy() override {}
    VariablePartDialogValues Values() const override { return {}; }
    void PutBack(const VariablePartDialogValues& /*values*/) override {}
};

std::unique_ptr<VariablePartDialog>& RegisteredVariablePartDialog()
{
    static std::unique_ptr<VariablePartDialog> dialog;
    return dialog;
}

}  // namespace

void SetVariablePartDialog(std::unique_ptr<VariablePartDialog> dialog)
{
    RegisteredVariablePartDialog() = std::move(dialog);
}

VariablePartDialog& CurrentVariablePartDialog()
{
    static WindowlessVariablePartDialog windowless;
    VariablePartDialog* registered = RegisteredVariablePartDialog().get();
    return registered != nullptr ? *registered : windowless;
}

}  // namespace tarvo::equipment
