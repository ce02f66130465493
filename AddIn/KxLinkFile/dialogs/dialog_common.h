// What every dialog of the file-link add-in does alike: a command started from a button (the
// host's cancel posted first, then the command queued for the current drawing), the dialog moved
// to the top-left corner of the active drawing view, and the registration with the main plug-in
// that hides the window when another program command starts. Main thread only.
#pragma once

#include "host/ui/window_handle.h"

namespace kxlinkfile {

// Posts CANCELCMD, then queues the command (Esc first when a command runs).
void StartCommand(const wchar_t* command);
// Moves the window's top-left corner to the active drawing view's; its size stays.
void MoveToViewCorner(host::WindowHandle window);
// Registers the window with the main plug-in (hidden when another program command starts) and
// shows it.
void RegisterAndShow(host::WindowHandle window);

}  // namespace kxlinkfile
