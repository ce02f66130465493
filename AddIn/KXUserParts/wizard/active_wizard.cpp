/*
 * Keeps the wizard state in one function-local static pointer; CreateWizard replaces the object
 * and DestroyWizard frees it, so pointers and references obtained earlier then dangle.
 */
#include "AddIn/KXUserParts/wizard/active_wizard.h"

#include <memory>

namespace kxup {

namespace {

std::unique_ptr<UserPartsWizardState>& Holder()
{
    static std::unique_ptr<UserPartsWizardState> wizard;
    return wizard;
}

}  // namespace

UserPartsWizardState* ActiveWizard()
{
    return Holder().get();
}

UserPartsWizardState& CreateWizard()
{
    Holder() = std::make_unique<UserPartsWizardState>();
    return *Holder();
}

void DestroyWizard()
{
    Holder().reset();
}

}  // namespace kxup
