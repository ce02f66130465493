// The table reader of the drag framework's custom-object file: "|"-separated rows up to a line
// "END", with "#" comment lines.
#pragma once

#include "hostutil/export.h"

#include "host/base/text.h"

#include <string>
#include <vector>

namespace hostutil::drag {

using ConfigRows = std::vector<host::StringList>;

// Appends one row per data line of the file: trailing blanks cut from the line and from each
// field; empty lines and lines beginning "#" skipped; reading stops at a line "END" (caseless).
// 0 when at least one row was read; -1 otherwise, also when the file cannot be opened.
HOSTUTIL_API int ReadConfigFile(const std::wstring& path, ConfigRows& rows);
// Empties the rows.
HOSTUTIL_API void AllFree(ConfigRows& rows);

}  // namespace hostutil::drag
