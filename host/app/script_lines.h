// Script files as hostcad reads them before anything runs. Until the command processor is
// there, only blank lines and comments are accepted.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace host {

// One message per refused line ("a.scr:3: no command processor for: LINE"), or one naming the
// file when it cannot be read. Empty when the script is fine.
std::vector<std::wstring> CheckScriptFile(const std::filesystem::path& script);

// The line without its comment: ';' to the end of the line, outside double quotes.
std::wstring StripScriptComment(std::wstring_view line);

}  // namespace host
