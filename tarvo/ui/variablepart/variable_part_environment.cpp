// The registry of the plug-in's answers to the variable-part dimension dialog.
#include "tarvo/ui/variablepart/variable_part_environment.h"

namespace tarvo::ui::variablepart {
namespace {

VariablePartHooks& Hooks()
{
    static VariablePartHooks hooks;
    return hooks;
}

}  // namespace

void SetVariablePartHooks(VariablePartHooks hooks)
{
    Hooks() = std::move(hooks);
}

const VariablePartHooks& CurrentVariablePartHooks()
{
    return Hooks();
}

VariablePartEnvironment CurrentVariablePartEnvironment()
{
    const VariablePartHooks& hooks = Hooks();
    return hooks.environment ? hooks.environment() : VariablePartEnvironment{};
}

}  // namespace tarvo::ui::variablepart
