// Settings look-up and the standard linetype file: the C++ side of the settings exports
// (files.h), which code inside the suite calls.
#pragma once

#include "hostutil/export.h"

#include <optional>
#include <string>
#include <string_view>

namespace hostutil {

// The text of key as ApiComn_GetEnv reads it (cut to 511 characters); nullopt when the file,
// section or key is missing.
HOSTUTIL_API std::optional<std::wstring> ReadEnvText(std::wstring_view file,
                                                     std::wstring_view section,
                                                     std::wstring_view key);

// Stores text into value as the number type asks for (kGetEnvInt and kGetEnvLong an int32_t,
// kGetEnvDouble a double), the conversions ApiComn_GetEnv makes; false, value untouched, for any
// other type, which the caller stores as text in its own form.
HOSTUTIL_API bool StoreEnvNumber(int type, const std::wstring& text, void* value);

// The linetype file beside the first support folder: the text of ACADPREFIX up to its first
// semicolon (all of it when there is none), cut after its last backslash, plus
// "Support\acad.lin".
HOSTUTIL_API std::wstring StandardLinetypeFile();

}  // namespace hostutil
