/*
 * Replaces each placeholder of a dimension pattern with the measured length, after collecting all
 * their positions in the untouched pattern.
 */
#include "AddIn/KXWater/annotation/route_dim_text.h"

#include <cmath>
#include <cstdio>
#include <vector>

namespace kxwater {

namespace {

constexpr wchar_t kPlaceholder[] = L"\\%";
constexpr double kMetre = 1000.0;

std::wstring Fixed(double value, int decimals)
{
    char text[64];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    return std::wstring(text, text + std::char_traits<char>::length(text));
}

}  // namespace

std::wstring RouteDimensionText(const std::wstring& pattern, double measurement)
{
    // One value serves all placeholders: 2730 becomes 2.73, while 999 stays 999.
    const double value = measurement >= kMetre ? measurement / kMetre : measurement;
    // Each search starts two characters after the last find, so "\%\%" holds two placeholders.
    std::vector<std::size_t> places;
    for (std::size_t at = pattern.find(kPlaceholder); at != std::wstring::npos;
         at = pattern.find(kPlaceholder, at + 2))
        places.push_back(at);
    std::wstring text = pattern;
    // Works from the last placeholder to the first, because a replacement changes the length of
    // the text and would shift the positions behind it.
    for (auto place = places.rbegin(); place != places.rend(); ++place) {
        std::size_t last = *place + 2;
        double shown = value;
        // For a value of 2.73, "\%1" gives "2.7" and "\%01" gives "2.0".
        if (last < text.size() && text[last] == L'0') {
            ++last;
            shown = std::trunc(value);
        }
        int decimals = 0;
        if (last < text.size() && text[last] >= L'0' && text[last] <= L'9')
            decimals = text[last] - L'0';
        // Clamped because a placeholder at the very end has no further character to consume.
        const std::size_t end = std::min(last + 1, text.size());
        text.replace(*place, end - *place, Fixed(shown, decimals));
    }
    return text;
}

}  // namespace kxwater
