// The escapes of DXF texts that previews decode: "\U+XXXX" (a Unicode character) and "\M+NXXXX"
// (a double-byte character of the code page N names).
#pragma once

#include "kxcomn/export.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace kxcomn::preview {

// The host's code-page identifier of the digit N of a "\M+N" escape (1 to 5: 22, 24, 25, 26, 31);
// 0 for any other digit.
KXCOMN_API int EscapeCodePageId(wchar_t digit);

// text with its escapes decoded, cut to at most maxChars characters. An escape that does not match
// its pattern, or whose character the code page does not have, stays as typed.
KXCOMN_API std::wstring DecodeTextEscapes(std::wstring_view text, std::size_t maxChars = 1023);

}  // namespace kxcomn::preview
