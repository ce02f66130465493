// The other modules the pipe-use tool calls, each bound by name at the call: the main plug-in's
// pipe palette refresh, the spec editor and the 3D view's pipe rules.
#pragma once

#include "host/ui/window_handle.h"

#include <string>
#include <string_view>

namespace kxpipetool {

// Tells the main plug-in's pipe palette to reload; the message box when it or its export is
// missing.
void RefreshPipePalette(host::WindowHandle owner);

// Opens the spec editor for the category's spec (its file created empty when missing); false
// after the message box of the first missing piece.
bool RegisterSpec(host::WindowHandle owner, const std::wstring& mainSettingsFile,
                  const std::wstring& category);

// Hands a new 3D pipe table line to a loaded 3D view; nothing when it is not loaded.
void AddPipeTo3dView(std::wstring_view line);

}  // namespace kxpipetool
