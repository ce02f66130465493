// Cursor resources of modules, and the set-cursor message that lets a window choose the cursor
// shown over it. A module registers its cursors by id; loading one gives the shape number that
// SetCursorShape (input_messages.h) takes, distinct from the platform's own cursor ids. The pump
// sends no set-cursor of its own: whatever moves the cursor over a window asks it with
// SendSetCursor.
#pragma once

#include "host/base/modules.h"
#include "host/export.h"
#include "host/ui/message.h"
#include "host/ui/window_handle.h"

namespace host {

// Gives the module a cursor under id (registering it again keeps its shape number). False for a
// null module.
HOST_API bool RegisterModuleCursor(ModuleHandle module, unsigned id);
// The shape number of the module's cursor with this id; 0 when the module has none.
HOST_API int LoadModuleCursor(ModuleHandle module, unsigned id);

// The hit-test code set-cursor carries in the low word of its lParam for the client area.
constexpr unsigned kHitClient = 1;

// Sends the set-cursor message to window (wParam: window; lParam: MakeLParam(kHitClient,
// mouseMessage)). When the window leaves it unanswered (0), the cursor of its class is shown (the
// arrow when the class names none). Returns the window's answer; 0 for a dead window.
HOST_API LResult SendSetCursor(WindowHandle window, MessageId mouseMessage);

}  // namespace host
