// What the layer-set dialog's operations ask and tell the user: a name in the name-input dialog,
// and a refusal in an information box.
#pragma once

#include "host/base/text.h"

#include <optional>
#include <string>
#include <string_view>

namespace host {
class Window;
}

namespace kxxref {

// The confirmed name; nullopt when the user cancels. Names in taken are refused inside the
// dialog; an empty name comes back empty (the caller refuses it).
std::optional<std::wstring> AskName(host::Window* owner, const std::wstring& caption,
                                    const std::wstring& initial, const host::StringList& taken);

// The text in an information box with OK, owned by owner (null: none).
void Inform(host::Window* owner, std::wstring_view text);

}  // namespace kxxref
