// The text of a route dimension: a pattern of the settings in which each "\%" placeholder takes
// the measured length, shown in metres from 1000 up.
#pragma once

#include <string>

namespace kxwater {

// Fills the pattern with the measurement. A placeholder is "\%", an optional "0" (cut the value
// to a whole number first) and one more character, consumed with it: a digit gives the number
// of decimals, anything else 0 ("\%0/" eats the slash). An empty pattern gives an empty text.
std::wstring RouteDimensionText(const std::wstring& pattern, double measurement);

}  // namespace kxwater
