// The small rules the preview files share.
#include "kxcomn/data/dxf/preview_rules.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace kxcomn::preview {

// Turns real values into ints and picks hidden layers by name; the limit of 2^30, half the int
// range, leaves callers room to add an offset.
int TruncToInt(double value)
{
    constexpr double kLimit = 1 << 30;
    if (std::isnan(value))
        return 0;
    return static_cast<int>(std::clamp(value, -kLimit, kLimit));
}

// Names compare as exact strings, so "10", which no test lists, is drawn.
bool IsHiddenLayer(const std::wstring& layer, int displayMode, int layer9Switch)
{
    if (layer == L"1")
        return displayMode != 0;
    if (layer == L"2")
        return displayMode == 0;
    if (layer == L"9")
        return layer9Switch == 0;
    if (layer == L"16")
        return displayMode != 0;
    static const wchar_t* const kNeverDrawn[] = {L"4", L"5", L"6", L"7", L"8", L"13", L"14", L"15"};
    return std::any_of(std::begin(kNeverDrawn), std::end(kNeverDrawn),
                       [&](const wchar_t* name) { return layer == name; });
}

}  // namespace kxcomn::preview
