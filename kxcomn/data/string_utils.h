// The small string helpers of the suite's records: cutting "|"-separated extended-data strings
// and lists, and the number format of every length and height written as text.
#pragma once

#include "kxcomn/export.h"

#include "host/base/text.h"

#include <string>

namespace kxcomn {

// KxComn_RealFormat with the digits already decided (digits >= 0), for callers and tests that
// do not read the settings.
KXCOMN_API std::wstring FormatReal(double value, int digits, bool round);
// A length or height as text as KxComn_RealFormat gives it: FormatReal with digits, or with the
// digits of the settings when digits < 0.
KXCOMN_API std::wstring FormatLength(double value, int digits, bool round);

}  // namespace kxcomn

extern "C" {

// Empties out, then cuts text at the first character of separator as a table line is cut
// (fields numbered from 1, columns a list such as "1,3" or null for all, trailing blanks
// removed); an empty text is one empty field. 0 when out holds a field; -1 when it holds none,
// and when text or separator is null (out untouched then).
KXCOMN_API int KxComn_GetSplitString(const wchar_t* text, host::StringList& out,
                                     const wchar_t* columns, const wchar_t* separator) noexcept;

// Empties out. Without ch in text, out is text alone, untouched; otherwise every piece between
// the ch, empty ones too, trimmed of white space at both ends. The number of pieces; 0 for a null
// text (out emptied).
KXCOMN_API int KxComn_SeparateString(const wchar_t* text, host::StringList& out,
                                     wchar_t ch) noexcept;

// A length or height as text for drawings and records. digits < 0 takes the setting 実数精度桁数
// (0 when it gives nothing). With 0 digits the integer part ("%d"; rounded half away from zero
// when round is nonzero, else cut off); otherwise at most digits decimals with trailing zeros
// dropped ("%.*g" with the integer digits added: 12.3456 and 2 give "12.35", 100.0 gives "100",
// 0.123456 gives "0.123"), and values of magnitude up to 0.001 in fixed point with as many
// decimals as their significant digits within digits need.
KXCOMN_API std::wstring KxComn_RealFormat(double value, int digits, int round) noexcept;

}  // extern "C"
