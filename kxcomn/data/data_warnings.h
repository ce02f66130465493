// Warnings about product data that could not be read, said on the command line. A reader with a
// default of its own goes on with it and says why, once per reason while the program runs: a
// command run a hundred times over one bad file says it once.
#pragma once

#include "kxcomn/export.h"

#include "host/base/paths.h"

#include <optional>
#include <string>
#include <string_view>

namespace kxcomn {

// Prints reason (which names the file, line and field) on the command line, the first time only;
// an empty reason says nothing.
KXCOMN_API void WarnDataOnce(const std::wstring& reason);
// Forgets the reasons said (the process state's reset).
KXCOMN_API void ResetDataWarnings();

// The value of key in section of an INI file as a finite real number; nullopt when the key is
// missing, or when its value is no such number, which is warned about once (the caller keeps its
// default).
KXCOMN_API std::optional<double> ReadIniReal(const host::PathArg& file, std::wstring_view section,
                                             std::wstring_view key);

}  // namespace kxcomn
