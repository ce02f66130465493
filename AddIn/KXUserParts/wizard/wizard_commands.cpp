/*
 * Resumes the wizard's jobs from host commands. Each continuation looks up the active wizard
 * afresh and hands its state and window to the job at a fixed entry step.
 */
#include "AddIn/KXUserParts/wizard/wizard_commands.h"

#include "AddIn/KXUserParts/maker/maker_job.h"
#include "AddIn/KXUserParts/wizard/active_wizard.h"
#include "AddIn/KXUserParts/wizard/attribute_palette.h"
#include "AddIn/KXUserParts/wizard/individual_job.h"
#include "AddIn/KXUserParts/wizard/wizard_drawing.h"
#include "AddIn/KXUserParts/wizard/wizard_window.h"

namespace kxup {

namespace {

// The job at the entry step on the wizard, with its window's marks when it has one.
bool Continue(int entryStep)
{
    UserPartsWizardState* state = ActiveWizard();
    if (state == nullptr)
        return false;
    (void)JobUser(*state, entryStep, WizardWindow());
    // True says only that a wizard exists; the result of JobUser is dropped.
    return true;
}

}  // namespace

void OpenWizardCommand()
{
    (void)OpenWizard();
}

void StartIndividualJobCommand()
{
    (void)Continue(kEntryStart);
}

void AttributesConfirmedCommand()
{
    // Tested before anything is touched, so the palette and the point display stay as they are
    // without a wizard.
    if (ActiveWizard() == nullptr)
        return;
    HideAttributePalette();
    SetPointDisplay(3, 1.0);
    if (Continue(kEntryConfirmed))
        ShowWizard(true);
}

void AttributesBackCommand()
{
    if (ActiveWizard() == nullptr)
        return;
    HideAttributePalette();
    // REGEN is queued ahead of KX_USERPARTSR2, so the points are redrawn at the new size before
    // the job goes on.
    SetPointDisplay(3, 50.0);
    (void)SendWizardCommand(L"REGEN");
    (void)SendWizardCommand(L"KX_USERPARTSR2");
}

void PointsAgainCommand()
{
    if (Continue(kEntryPoints))
        ShowWizard(true);
}

template <int Step>
void MakerJobCommand()
{
    if (UserPartsWizardState* state = ActiveWizard())
        (void)JobMaker(*state, Step, WizardWindow());
}

// The template body is visible only in this file, so a step used elsewhere must be instantiated
// here to link.
template void MakerJobCommand<0>();
template void MakerJobCommand<3>();
template void MakerJobCommand<4>();
template void MakerJobCommand<5>();
template void MakerJobCommand<6>();
template void MakerJobCommand<7>();

}  // namespace kxup
