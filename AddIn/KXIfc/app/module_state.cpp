/*
 * Holds the add-in's single state object, created at the first call, and brings it back to its
 * start values at unload together with the import and property value state.
 */
#include "AddIn/KXIfc/app/module_state.h"

#include "AddIn/KXIfc/import/import_state.h"
#include "AddIn/KXIfc/import/import_watchdog.h"
#include "AddIn/KXIfc/values/export_piece_state.h"
#include "AddIn/shared/language_texts.h"

namespace kxifc {

IfcModuleState& ModuleState()
{
    static IfcModuleState state;
    return state;
}

host::ModuleHandle ResourceModule()
{
    return kxaddin::SelectedResourceModule();
}

void ResetModuleState()
{
    kxaddin::FreeLanguage();
    // Assigns into the existing object, so references obtained from ModuleState() stay valid and
    // see the start values.
    ModuleState() = IfcModuleState{};
    ClearPropertyValueState();
    ReleaseImportWatchdog();
    ResetImportState();
}

}  // namespace kxifc
