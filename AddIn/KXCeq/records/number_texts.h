// Number texts of the exchange files: numbers are written with "%lf" and then cleaned of their
// trailing zeros, in an integer form (for attribute values) or a decimal form (for coordinates).
#pragma once

#include <string>

namespace kxceq {

inline constexpr int kIntegerForm = 1;  // any other form value is the decimal form

// In place: a text with "." loses its trailing "0"s; a point left last is dropped (integer form)
// or followed by one "0" (decimal form). Negative zero then becomes "0" or "0.0". A text
// without "." keeps its trailing zeros: "100" stays "100".
void CleanNumberText(std::wstring& text, int form);

// The same operation under the name the export's writers use.
inline void FormatNumberText(std::wstring& text, int mode)
{
    CleanNumberText(text, mode);
}

// "%lf" of value, cleaned in the given form.
std::wstring CleanNumber(double value, int form);

}  // namespace kxceq
