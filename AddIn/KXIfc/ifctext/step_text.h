// Texts inside IFC (ISO 10303-21) strings: Japanese as "\X\" escapes of the bytes of the ANSI
// code page (CP932), two escapes per double-byte character, with the apostrophe and the
// backslash doubled so that no text ends its string early; the conversions to and from that code
// page; and a number text with at most n decimals.
#pragma once

#include <string>
#include <string_view>

namespace kxifc {

// Every double-byte character as two escapes ("あA" -> "\X\82\X\A0A"); "'" and "\" doubled.
// Empty when the text has no form in the code page.
std::wstring EncodeStepText(std::wstring_view text);
// Pairs of escapes back into characters (texts written by EncodeStepText); a blank before an
// escape and an escape without its partner at the end are dropped.
std::wstring DecodeStepText(std::wstring_view text);
// Escapes back into characters, also where a trail byte stands as a plain character
// ("\X\83A" is "ア").
std::wstring DecodeImportedStepText(std::wstring_view text);

// The bytes of the text in the ANSI code page; empty for empty text or a failed conversion.
std::string WideToAnsi(std::wstring_view text);
// The text of bytes in the ANSI code page; empty on failure.
std::wstring AnsiToWide(std::string_view bytes);

// The value of the leading hexadecimal digits (either case); 0 when there are none.
unsigned ParseHexText(std::wstring_view text);

// The number with at most `decimals` decimals and no trailing zeros: 7.25 and 0 give "7".
std::wstring FormatFixedNumber(double value, int decimals);

}  // namespace kxifc
