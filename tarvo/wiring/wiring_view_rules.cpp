/*
 * Turns what the user typed or chose into the text and numbers the palette's fields hold. The
 * functions keep no state: text is trimmed, read as the number it starts with and written back,
 * while list indexes pass a range check before they reach a table.
 */
#include "tarvo/wiring/wiring_view_rules.h"

#include "host/base/format.h"
#include "host/base/numbers.h"

#include <cwctype>
#include <iterator>

namespace tarvo::wiring {
namespace {

constexpr double kSmallBendRadius = 150;
constexpr double kShapeAngles[] = {45, 60, 90};

std::wstring RuleTrimmed(std::wstring_view text)
{
    while (!text.empty() && std::iswspace(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && std::iswspace(text.back()))
        text.remove_suffix(1);
    return std::wstring(text);
}

}  // namespace

double BendRadiusOf(int bendSize)
{
    // An index of -1, which a list without a selection gives, is caught here along with indexes
    // past the table.
    if (bendSize < 0 || bendSize >= static_cast<int>(std::size(kBendRadii)))
        return kSmallBendRadius;
    return kBendRadii[bendSize];
}

std::wstring WholePositiveText(std::wstring_view text)
{
    const int value = host::WtoI(RuleTrimmed(text).c_str());
    return value > 0 ? host::Format(L"%d", value) : std::wstring(L"0");
}

std::wstring RadiusFieldText(std::wstring_view text, int bendSize)
{
    if (host::WtoF(RuleTrimmed(text).c_str()) > 0)
        return std::wstring(text);
    // 角 has radius 1 in the table, which would make a poor default once typed text fails, so it
    // takes 150 instead.
    const double radius = bendSize == kCornerBendSize ? kSmallBendRadius : BendRadiusOf(bendSize);
    return host::Format(L"%d", static_cast<int>(radius));
}

std::wstring WholeHeightText(std::wstring_view text)
{
    return host::Format(L"%d", host::WtoI(RuleTrimmed(text).c_str()));
}

std::optional<double> BendAngleOfShape(int shape)
{
    if (shape < 1 || shape > static_cast<int>(std::size(kShapeAngles)))
        return std::nullopt;
    return kShapeAngles[shape - 1];
}

}  // namespace tarvo::wiring
