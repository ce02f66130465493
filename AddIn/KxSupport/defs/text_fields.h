// Text tools of the supports' tables and formulas: trimming, the number test and conversion, the
// "|"-style field splitter, the table separator of the main settings file and the INI reader.
#pragma once

#include "host/base/paths.h"

#include <string>
#include <string_view>
#include <vector>

namespace kxsupport {

std::wstring Trimmed(std::wstring_view text);
// True for the empty text; otherwise digits and "." only, with "+" or "-" allowed first.
bool IsNumber(std::wstring_view text);
// The leading number of the text; 0 when there is none.
double ToNumber(const std::wstring& text);
// "%g": six significant digits, as the formulas carry their intermediate values.
std::wstring ShortNumberText(double value);

// Splits a line at the separator, keeping a double-quoted field with separators in it whole (its
// quotes kept); tabs are dropped and every field trimmed. An empty separator gives the trimmed
// line. Answers the number of fields.
size_t SplitFields(std::wstring line, const std::wstring& separator,
                   std::vector<std::wstring>& fields);

// The table separator of the main settings file, asked from Tarvo.arx at each call; "|" when it
// is empty or Tarvo.arx does not answer.
std::wstring GetSeparator();

// A key of an INI-style file; empty when the key, section or file is missing. At most 259
// characters, as the stored files were written for.
std::wstring ReadIniString(const std::wstring& section, const std::wstring& key,
                           const host::PathArg& file);

}  // namespace kxsupport
