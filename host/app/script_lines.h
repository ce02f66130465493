// Comments in the line-based files hostcad reads (scripts' neighbours such as loader lists).
#pragma once

#include <string>
#include <string_view>

namespace host {

// The line without its comment: ';' to the end of the line, outside double quotes.
std::wstring StripScriptComment(std::wstring_view line);

}  // namespace host
