// Group-code value types of the DXF format and the conversions of value bytes: numbers with the
// old runtime's forgiving rules, text decoded as UTF-8 when valid, else as CP932.
#pragma once

#include "kxcomn/export.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace kxcomn {

enum class DxfValueKind { Text, Real, Int16, Int32, Int64, Bool, Chunk, Unknown };

// The type a group code's value has in a binary DXF file (the published code ranges).
KXCOMN_API DxfValueKind DxfKindOfCode(int code);

// Leading blanks, sign, digits with an optional '.', an exponent when complete; stops at the first
// other character; 0 when nothing parses; overflow gives +-infinity.
KXCOMN_API double DxfParseReal(std::string_view text);
// Leading blanks, sign, digits; clamps to the 32-bit range; 0 when nothing parses.
KXCOMN_API std::int32_t DxfParseInt(std::string_view text);
// The whole text (blanks around it allowed) as an integer; false when it is not one.
KXCOMN_API bool DxfParseIntStrict(std::string_view text, std::int64_t& value);

// Value bytes as text: ASCII as it is, valid UTF-8 as UTF-8, else CP932; "\U+XXXX" escapes become
// their character. At most maxChars characters are kept.
KXCOMN_API std::wstring DxfDecodeText(std::string_view bytes, std::size_t maxChars = 255);

}  // namespace kxcomn
