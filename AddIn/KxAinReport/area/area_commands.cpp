/*
 * Runs the area commands with the add-in's resource module current for each command's whole
 * length.
 */
#include "AddIn/KxAinReport/area/area_commands.h"

#include "AddIn/KxAinReport/app/addin_state.h"
#include "AddIn/KxAinReport/area/area_apply.h"
#include "AddIn/KxAinReport/area/area_builder.h"
#include "AddIn/KxAinReport/area/area_create.h"
#include "AddIn/KxAinReport/area/area_dialog.h"
#include "AddIn/KxAinReport/area/area_state.h"

#include "host/base/resources.h"

namespace kxreport {

void AreaDialogCommand()
{
    host::ScopedResourceModule resources(ResourceModule());
    (void)ShowAreaDialog();
}

void AreaCreateCommand()
{
    host::ScopedResourceModule resources(ResourceModule());
    EnsureAreaLayer();
    // With no dialog to show, the kind chosen earlier stays in force.
    if (CAinArea* dialog = ShowAreaDialog())
        dialog->TakeKindChoice();
    // Cleared before the prompts, so a run that builds nothing leaves no earlier area here.
    Areas().lastArea = {};
    RunAreaCreation();
}

void AreaInformationCommand()
{
    host::ScopedResourceModule resources(ResourceModule());
    ApplyAreasToParts();
}

}  // namespace kxreport
