#include "AddIn/KXUserParts/wizard/active_wizard.h"

#include "AddIn/KXUserParts/points/point_step.h"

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

int ContinueAtPointStep()
{
    UserPartsWizardState* wizard = ActiveWizard();
    if (wizard == nullptr)
        return 1;
    for (;;) {
        const int result = EditPointElements(*wizard);
        if (result == 0 || result == 2 || result == -1)
            return result;
    }
}

}  // namespace kxup
