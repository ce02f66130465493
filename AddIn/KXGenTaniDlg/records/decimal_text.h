// Number texts of the section records: "%f" texts trimmed of their trailing zeros.
#pragma once

#include <string>

namespace gentani {

// Trims blanks at both ends; a text holding "." is then cut at the "." when integer is set, else
// loses its trailing "0" characters down to one digit after the ".". Texts without "." stay as
// they are ("7" stays "7"; "12.50" gives "12.5", "3.000000" gives "3.0"). Returns the text.
std::wstring& TrimDecimalZeros(std::wstring& text, bool integer = false);
// The name the manager window's share gives the same trimming.
inline std::wstring& TrimTrailingZeros(std::wstring& text, bool integer = false)
{
    return TrimDecimalZeros(text, integer);
}
// value as "%f", trimmed (6 gives "6.0", 2.5 gives "2.5").
std::wstring DecimalText(double value);

}  // namespace gentani
