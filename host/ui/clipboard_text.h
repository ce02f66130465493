// The system clipboard's Unicode text, as controls copy and paste cell texts. One clipboard for
// the session; it may be held open by another window, and then it can be neither read nor
// written. The process reset empties it and lets it go.
#pragma once

#include "host/export.h"
#include "host/ui/window_handle.h"

#include <optional>
#include <string>
#include <string_view>

namespace host {

// Opens the clipboard for owner; false while another window holds it open.
HOST_API bool OpenClipboard(WindowHandle owner);
HOST_API void CloseClipboard();
// Empties it; false unless it is open.
HOST_API bool EmptyClipboard();
// Stores text as its Unicode text; false unless it is open.
HOST_API bool SetClipboardUnicodeText(std::wstring_view text);
// Its Unicode text; nothing when none is stored or it is not open.
HOST_API std::optional<std::wstring> ClipboardUnicodeText();

// The platform's double-click time: two presses within it make a double click.
HOST_API unsigned DoubleClickTimeMs();

}  // namespace host
