// The "\U+XXXX" escapes of the project files: a character the ANSI code page (CP932) cannot hold
// is written as a backslash, "U+" and four hexadecimal digits, and turned back on reading.
#pragma once

#include <string>
#include <string_view>

namespace wirebundle {

// text with every character CP932 lacks written as "\U+XXXX".
std::wstring EscapeForAnsi(std::wstring_view text);
// text with every "\U+XXXX" (four hexadecimal digits) turned back into its character; other
// backslashes stay as they are.
std::wstring UnescapeFromAnsi(std::wstring_view text);

}  // namespace wirebundle
