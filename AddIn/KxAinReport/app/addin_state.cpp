/*
 * Holds the add-in's single state object and the reset that takes everything process-wide back to
 * its start. The reset frees the language module, replaces the state by a fresh one, then destroys
 * the dialogs and the palette before it clears the area state and the work record they belong to.
 */
#include "AddIn/KxAinReport/app/addin_state.h"

#include "AddIn/KxAinReport/area/area_dialog.h"
#include "AddIn/KxAinReport/area/area_state.h"
#include "AddIn/KxAinReport/area/auto_area_dialog.h"
#include "AddIn/KxAinReport/area/room_objects.h"
#include "AddIn/KxAinReport/check/info_check_dialog.h"
#include "AddIn/KxAinReport/check/parts_check_dialog.h"
#include "AddIn/KxAinReport/takeoff/work_record.h"
#include "AddIn/KxAinReport/ui/takeoff_palette.h"
#include "AddIn/shared/language_texts.h"

namespace kxreport {

ReportAddInState& AddInState()
{
    // Built at the first call; references to it stay valid across a reset, which assigns new
    // values to the same object.
    static ReportAddInState state;
    return state;
}

host::ModuleHandle ResourceModule()
{
    return kxaddin::SelectedResourceModule();
}

void ResetProcessState()
{
    kxaddin::FreeLanguage();
    AddInState() = ReportAddInState{};
    DestroyAreaDialog();
    DestroyAutoAreaDialog();
    ResetRoomDrawings();
    DestroyPartsCheckDialog();
    DestroyInfoCheckDialog();
    DestroyTakeOffPalette();
    ResetAreaState();
    ResetTakeOffWork();
}

}  // namespace kxreport
