// Modeless dialogs that are up (a palette's content, a tool dialog), found by caption so that a
// queued window action reaches them as a user's click reaches a palette: at the command prompt,
// where no modal dialog waits for it.
#pragma once

#include "host/base/status.h"
#include "host/export.h"
#include "host/ui/input_events.h"
#include "host/ui/window_handle.h"

#include <string>
#include <vector>

namespace host {

class Dialog;

// Dialogs made with Dialog::CreateModeless whose windows are still there, oldest first. The
// objects stay their owners'.
HOST_API std::vector<Dialog*> ModelessDialogs();

// The modeless dialog a user can see that the action names, the newest first: by its template id
// when the action gives one (#id), and by caption when it gives one, matching the dialog's own or
// that of any window hosting it up to its top-level window (the palette set it sits in, the tool
// frame it floats in). Hidden dialogs are out of reach. Null when none matches.
HOST_API Dialog* FindModelessDialog(const UiAction& action);

// The window a user sees the dialog in: the outermost control bar or tool frame hosting it, else
// the dialog itself.
HOST_API WindowHandle HostingWindow(const Dialog& dialog);

// Carries out the action on the dialog FindModelessDialog names, then delivers the messages that
// posted. Set, check and select as on a modal dialog; click sends the control's notification to
// its parent; close ok is the dialog's OK path; close cancel is the close box of the window the
// dialog shows in (itself, or the palette set or tool frame hosting it): its close query decides,
// then the window closes as it does for a user (a dialog ends and is destroyed, a palette set
// hides or destroys itself). KeyNotFound when no dialog matches; Refused, with problem set
// ("dialog \"Caption\": no control 1001"), when the control is missing or refuses.
HOST_API Status ActOnModelessDialog(const UiAction& action, std::wstring* problem = nullptr);

}  // namespace host
