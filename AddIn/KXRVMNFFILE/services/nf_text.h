// Text and number services of the NF records: fixed-width fields, number clean-up and scaling,
// the three-character base-36 codes, point texts and the simple arithmetic of attribute values.
// Every function is pure except where an argument is said to be changed. Widths count
// characters of the wide text, not bytes.
#pragma once

#include "host/base/text.h"
#include "host/geom/fwd.h"

#include <optional>
#include <string>
#include <string_view>

// count blanks; the empty text for a count of 0 or less.
std::wstring NfRec_Blanks(int count);
// text cut to its first width characters, or padded with blanks on the right to width.
std::wstring NfRec_FitWidth(int width, std::wstring_view text);
// When text holds a blank: everything from its first blank on becomes replacement, then the
// result is padded with blanks to width (never cut); true. Without a blank: false, unchanged.
bool NfRec_ReplaceFromBlank(std::wstring& text, std::wstring_view replacement, int width);

// Sets number to 0 when it lies strictly between -0.001 and 0.001.
void NfRec_ZeroIfTiny(double& number);
double NfRec_DegToRad(double degrees);
double NfRec_RadToDeg(double radians);
// Divides x, y and z by 10 in place: the millimetres of the drawing to the centimetres of the NF
// files. The record writers know it as NfRec_PointToCm.
void NfRec_ScaleDown(host::Point3d& point);
// out = point / 10, point unchanged. The record writers know it as NfRec_PointCopyToCm.
void NfRec_ScaledCopy(const host::Point3d& point, host::Point3d& out);

// 0-9 for "0"-"9", 10-35 for "A"-"Z" (capitals only); -1 for any other text, or a text that is not
// exactly one character.
int NfRec_Base36Digit(std::wstring_view text);
// The number of three base-36 digits as "%04d" ("01B" gives "0047"); empty for a text of another
// length or with a character that is no base-36 digit.
std::wstring NfRec_Code3ToNumber(std::wstring_view text);
// n / 36 as "%02d", then the base-36 digit of n mod 36: 37 gives "011", 47 "01B". The record
// writers know it as NfRec_Base36. A negative n gives the empty text.
std::wstring NfRec_NumberToCode3(int n);

// text without every character other than "0"-"9".
std::wstring NfRec_DigitsOnly(std::wstring_view text);
// True when every character is a digit or ".", or a "+" or "-" in the first place; true for "".
bool NfRec_IsNumberText(std::wstring_view text);
// "(x,y,z)" or "x,y,z": one leading "(" and one trailing ")" dropped, the rest longer than 4
// characters with two commas gives the three numbers and true; else false, outputs untouched.
bool NfRec_ParsePoint(std::wstring_view text, double& x, double& y, double& z);
bool NfRec_ParsePoint(std::wstring_view text, double (&xyz)[3]);
bool NfRec_ParsePoint(std::wstring_view text, host::Vector3d& out);
// Cuts text at every "+", "-", "*" and "/": operands (possibly empty) and one-character operators
// in order; "12*3+-4" gives 12, *, 3, +, "", -, 4. Always true.
bool NfRec_SplitExpression(std::wstring_view text, host::StringList& tokens);
// The value of the tokens, operators applied strictly from the left without precedence, each
// intermediate result kept as "%g" writes it ("1+2*3" gives 9).
double NfRec_EvaluateTokens(const host::StringList& tokens);

// True when each of the first count characters is half-width (see IsHalfWidthChar).
bool NfRec_IsHalfWidth(std::wstring_view text, int count);
// text in the ANSI code page (CP932); nullopt when it cannot be converted.
std::optional<std::string> NfRec_ToAnsi(std::wstring_view text);

namespace kxrvmnf {

// The system's character-type classification of half-width characters: ASCII from the blank to
// "~", the half-width katakana and punctuation U+FF61-U+FF9F and the half-width forms
// U+FFE8-U+FFEE. Full-width letters, kana and kanji are not half-width, nor are control
// characters.
bool IsHalfWidthChar(wchar_t c);

}  // namespace kxrvmnf
