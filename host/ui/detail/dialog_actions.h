// Shared by the modal and the modeless paths of window actions: one action carried out on a
// dialog's controls, and the record of which modeless dialogs are up.
#pragma once

#include "host/ui/input_events.h"

#include <string>

namespace host {
class Dialog;
}

namespace host::detail {

// Carries out the action on the dialog's controls as Dialog::ApplyAction describes; empty when
// done, else the problem ("dialog \"Caption\": no control 1001"), not reported anywhere yet.
std::wstring CarryOutDialogAction(Dialog& dialog, const UiAction& action);

// Dialog keeps the record: up when its modeless window was made, down when it runs modal or the
// object goes. A dialog whose window was destroyed counts as down without being told.
void NoteModelessDialog(Dialog& dialog, bool up);

}  // namespace host::detail
