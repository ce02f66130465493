// Shared by the modal and the modeless paths of window actions: one action carried out on a
// dialog's or a window's controls, and the record of which modeless dialogs are up.
#pragma once

#include "host/ui/input_events.h"
#include "host/ui/message.h"
#include "host/ui/window_handle.h"

#include <string>

namespace host {
class Dialog;
}

namespace host::detail {

// Carries out the action on the dialog's controls as Dialog::ApplyAction describes; empty when
// done, else the problem ("dialog \"Caption\": no control 1001"), not reported anywhere yet.
std::wstring CarryOutDialogAction(Dialog& dialog, const UiAction& action);

// One action on one control (set, click, check, select, ...) as a dialog's controls take it;
// false when the control refuses it. Close is not a control's action.
bool ActOnControl(WindowHandle control, const UiAction& action);

// The control of the window the action names: by id among its descendants (shown ones first),
// else the first shown descendant with the action's text. Null when there is none.
WindowHandle FindWindowControl(WindowHandle window, const UiAction& action);

// Dialog keeps the record: up when its modeless window was made, down when it runs modal or the
// object goes. A dialog whose window was destroyed counts as down without being told.
void NoteModelessDialog(Dialog& dialog, bool up);

// The pump's last step before a key-down reaches its window, when no PreTranslate took it: Enter
// or Escape aimed at a modeless dialog or a control inside it acts as the dialog's keys (see
// Dialog). True when it did, the key and the character it typed then being used up.
bool PressModelessDialogKey(const Message& keyDown);

}  // namespace host::detail
