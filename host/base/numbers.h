// Numbers from text with the old runtime's forgiving rules (_wtoi, _wtof) and strict variants for
// validation. Blanks are space, tab, CR, LF, VT and FF; digits are ASCII; '.' is the decimal point
// whatever the environment's locale says. Nothing here throws.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "host/export.h"

namespace host {

// Leading blanks, an optional sign, then digits up to the first other character. 0 when no digit
// follows ("abc", "- 5"); out of range clamps to INT32_MAX / INT32_MIN. A null pointer gives 0.
HOST_API std::int32_t WtoI(std::wstring_view text) noexcept;
HOST_API std::int32_t WtoI(const wchar_t* text) noexcept;
// The same as WtoI: long is 32 bits in the runtime these calls come from.
HOST_API std::int32_t WtoL(std::wstring_view text) noexcept;
HOST_API std::int32_t WtoL(const wchar_t* text) noexcept;

// Leading blanks, sign, digits with an optional '.', then an exponent (e or E, optional sign,
// digits) when one is complete; stops at the first other character ("1.5e3x" gives 1500).
// 0 when nothing parses; "inf", "nan" and hex forms are not numbers. Overflow gives +-infinity,
// underflow 0. A null pointer gives 0.
HOST_API double WtoF(std::wstring_view text) noexcept;
HOST_API double WtoF(const wchar_t* text) noexcept;

// WtoF that also reports how many characters it read, leading blanks included; 0 when nothing
// parses. used may be null.
HOST_API double ParseDouble(std::wstring_view text, std::size_t* used) noexcept;

// The whole text must be one number, blanks around it allowed: [sign]digits for the integer,
// the WtoF form for the real. nullopt otherwise, and when the number is too large for the type
// (a real too small for a double gives 0).
HOST_API std::optional<std::int32_t> ParseIntStrict(std::wstring_view text) noexcept;
HOST_API std::optional<double> ParseRealStrict(std::wstring_view text) noexcept;

}  // namespace host
