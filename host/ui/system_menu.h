// The system menu of a window with a caption's menu box (style::kSysMenu): the host's standard
// items, kept for the window until it is gone. A window whose menu lost its Close item no longer
// closes by the system command.
#pragma once

#include "host/export.h"
#include "host/ui/window_handle.h"

namespace host {

class Menu;

namespace system_command {
constexpr int kSize = 0xF000;
constexpr int kMove = 0xF010;
constexpr int kMinimize = 0xF020;
constexpr int kMaximize = 0xF030;
constexpr int kClose = 0xF060;
constexpr int kRestore = 0xF120;
}  // namespace system_command

// The window's system menu, made with the standard items on first ask; null for a dead window
// or one without style::kSysMenu.
HOST_API Menu* SystemMenu(WindowHandle window);
// Removes the Close item (and the separator above it); false when the window has no system menu
// or the item is gone already.
HOST_API bool RemoveSystemClose(WindowHandle window);
// Whether the window's system command may close it: a live window with a system menu that still
// offers Close.
HOST_API bool OffersSystemClose(WindowHandle window);

}  // namespace host
