// The pop-up menu of the main dialog bar: the 3D view's real-time switch, the editing tools'
// single-click mode and tooltips, and the editing commands of "BarMenu.mni" (or the built-in
// ones). It exists only while both the 3D-view and the editing-tools add-ins are loaded; their
// functions are looked up by name. Main thread only.
#pragma once

#include "host/base/text.h"
#include "host/ui/geometry_px.h"
#include "host/ui/window_handle.h"

#include <optional>
#include <string>
#include <vector>

namespace tarvo::ui {

// "<menu folder>\BarMenu.mni"; empty when the settings name no menu folder.
std::wstring BarMenuFile();

// The rows of the menu file that have a command and a caption; nullopt when it is missing or
// unreadable, or yields no row.
std::optional<std::vector<host::StringList>> BarMenuRows(const std::wstring& file);

// Builds, shows at the screen point and carries out the menu for owner; nothing when an add-in
// or one of its four switch functions is missing, or the menu is dismissed.
void ShowDialogBarMenu(host::WindowHandle owner, host::PointPx at);

}  // namespace tarvo::ui
