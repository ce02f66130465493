// A name asked of the user in the name-input dialog, for the layer-set dialog's operations.
#pragma once

#include "host/base/text.h"

#include <optional>
#include <string>

namespace host {
class Window;
}

namespace kxxref {

// The confirmed name; nullopt when the user cancels. Names in taken are refused inside the
// dialog; an empty name comes back empty (the caller refuses it).
std::optional<std::wstring> AskName(host::Window* owner, const std::wstring& caption,
                                    const std::wstring& initial, const host::StringList& taken);

}  // namespace kxxref
