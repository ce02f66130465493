// Window actions on a plug-in's own top-level window (a viewer with a toolbar): what a user's
// click on one of its buttons does, for a script at the command prompt. Dialogs are reached
// through modeless_dialogs.h; this is the way to the windows that are not dialogs.
#pragma once

#include "host/base/status.h"
#include "host/export.h"
#include "host/ui/input_events.h"
#include "host/ui/window_handle.h"

#include <string>
#include <string_view>

namespace host {

// The shown top-level window owned by the main frame whose text is the caption (caseless), the
// newest on top first; null when none is. Dialogs count too, but are reached as dialogs first.
HOST_API WindowHandle FindShownOwnedWindow(std::wstring_view caption);

// The shown control bar (docked on the main frame or floating over it) with the id, or when id
// is 0 with the text (caseless); null when none is.
HOST_API WindowHandle FindShownControlBar(int id, std::wstring_view caption);

// Carries out the action on a control anywhere inside the window FindShownOwnedWindow names by
// the action's caption (a button on its toolbar, a list in its pane), else inside the control
// bar FindShownControlBar names by the action's id or caption (a switch on a status bar): click,
// check, set, select as on a dialog's control, the control's notification going to its parent,
// which hands it on as the window's own code does; close sends the window its close message.
// Then the messages that posted are delivered. KeyNotFound when no such window or bar is shown;
// Refused, with problem set ("window \"Caption\": no control 1001", "window #59393: ..."),
// when the control is missing or refuses.
HOST_API Status ActOnShownWindow(const UiAction& action, std::wstring* problem = nullptr);

}  // namespace host
