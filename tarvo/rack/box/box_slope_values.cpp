// The slope dialog's texts and level formulas.
#include "tarvo/rack/box/box_slope_values.h"

#include "host/base/format.h"
#include "host/base/numbers.h"

#include <cmath>

namespace tarvo::rack::box {

// Converts between slope ratios, their texts and whole-number levels by plain arithmetic, with no
// shared state. BoxSlopeCentreLevel turns two inverts into the stored mid-length level, and
// BoxSlopeLevelAlong goes from that level to any distance along the pipe.
std::wstring BoxSlopeText(double ratio)
{
    if (ratio == 0.0)
        return L"0";
    // For 0.02 this is 5000, q is 50 and the text "1/50".
    const double steps = std::round(100.0 / ratio * 1e6) / 1e6;
    const double q = std::trunc(steps) / 100.0;
    if (q == 0.0)
        return host::Format(L"%.*g", 15, ratio);
    if (q < 0.0)
        return host::Format(L"-1/%.*g", 15, -q);
    return host::Format(L"1/%.*g", 15, q);
}

std::optional<double> BoxSlopeFormRatio(std::wstring_view text, bool minus)
{
    const std::size_t slash = text.find(L'/');
    if (slash == std::wstring_view::npos) {
        const double n = host::WtoF(std::wstring(text));
        return n == 0.0 ? 0.0 : 1.0 / n;
    }
    const double above = host::WtoF(std::wstring(text.substr(0, slash)));
    const double below = host::WtoF(std::wstring(text.substr(slash + 1)));
    if (below == 0.0)
        return std::nullopt;
    const double ratio = above / below;
    return minus ? -ratio : ratio;
}

std::optional<double> BoxSlopeRatioOf(int startLevel, int endLevel, double length)
{
    if (std::abs(length) < 0.5)
        return std::nullopt;
    // The sign comes from the levels alone, positive when the end is higher.
    return static_cast<double>(endLevel - startLevel) / std::abs(length);
}

int BoxSlopeRoundLevel(double level)
{
    // 10.4 becomes 11.1 and gives 11, 10.2 becomes 10.9 and gives 10; -10.4 gives -11.
    return static_cast<int>(level > 0.0 ? std::trunc(level + 0.7) : std::trunc(level - 0.7));
}

int BoxSlopeLevelAlong(int centre, double slope, double halfLength, double m)
{
    return BoxSlopeRoundLevel(centre - halfLength * slope + m * slope);
}

int BoxSlopeCentreLevel(int outer, int startInvert, int endInvert, bool sloped,
                        int groundDifference)
{
    const int half = outer / 2;
    const int end = half + endInvert;
    const int start = sloped ? half + startInvert : end;
    // Diameter 165, inverts 100 and 140 and difference 200 give 182 + 200 + 20 = 402.
    return start + groundDifference + (end - start) / 2;
}

}  // namespace tarvo::rack::box
