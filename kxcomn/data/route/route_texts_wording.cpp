// Wording rules of copied annotation texts.
#include "kxcomn/data/route/route_texts_wording.h"

#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/resources.h"

#include "host/base/encoding.h"
#include "host/base/format.h"
#include "host/base/numbers.h"
#include "host/base/text.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace kxcomn::route {
namespace {

constexpr unsigned kPlusMinusText = 200;  // "±"

double Number(const std::wstring& text)
{
    return host::WtoF(text.c_str());
}

// Half away from zero, then "%d"; values beyond the int range are held at its ends.
std::wstring RoundedText(double value)
{
    double rounded = std::trunc(value > 0 ? value + 0.5 : value - 0.5);
    if (!std::isfinite(rounded))
        rounded = 0;
    rounded = std::clamp(rounded, double(std::numeric_limits<int>::min()),
                         double(std::numeric_limits<int>::max()));
    return host::Format(L"%d", static_cast<int>(rounded));
}

// Whether the text, as far as it fits a 512-byte system code-page buffer, holds a double-byte
// character.
bool HasDoubleByteCharacter(std::wstring_view text)
{
    std::size_t bytes = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const std::size_t width = host::Cp932ByteWidth(text.substr(i, 1));
        if (bytes + width > 511)
            break;
        if (width == 2)
            return true;
        bytes += width;
    }
    return false;
}

std::wstring SizeWording(std::wstring_view oldText, const AnnotationAttributes& a)
{
    if (a.diameter.empty())
        return host::Format(L"%sX%s", a.width, a.height);
    if (HasDoubleByteCharacter(a.diameter) || HasDoubleByteCharacter(oldText))
        return a.diameter;
    // Keeps a unit suffix such as the "A" of "100A".
    const std::size_t digits = oldText.find_first_not_of(L"0123456789.");
    return a.diameter +
           std::wstring(digits == std::wstring_view::npos ? L"" : oldText.substr(digits));
}

// Offset that moves a height measured from level base `current` (1 centre, 2 bottom, 3 top) to
// the wanted base, for a part of outside height p.
double BaseOffset(int current, int wanted, double p)
{
    if (current == 1 && wanted == 2)
        return -0.5 * p;
    if (current == 2 && wanted == 3)
        return p;
    if (current == 3 && wanted == 1)
        return -0.5 * p;
    if (current == 3 && wanted == 2)
        return -p;
    return 0.5 * p;  // centre to top, bottom to centre, and any other wanted value
}

std::wstring HeightWording(std::wstring_view oldText, const AnnotationAttributes& a, int mode)
{
    const std::wstring plusMinus = kxcomn::LoadText(kPlusMinusText);
    std::size_t cut = oldText.rfind(L'+');
    if (cut == std::wstring_view::npos)
        cut = oldText.rfind(L'-');
    if (cut == std::wstring_view::npos && !plusMinus.empty())
        cut = oldText.find(plusMinus);
    if (cut == std::wstring_view::npos)
        return std::wstring(oldText);
    const std::wstring prefix(oldText.substr(0, cut));

    std::wstring value = a.startHeight;
    if ((host::EqualCaseless(prefix, L"EL") || mode == 99) && !a.level.empty())
        value = a.level;
    if (!a.levelBase.empty())
        value = RoundedText(Number(value) - Number(a.baseOffset));
    const int wanted = host::WtoI(a.wantedBase);
    if (wanted != 0) {
        const int current = a.levelBase == L"BOP" ? 2 : a.levelBase == L"TOP" ? 3 : 1;
        if (wanted != current)
            value =
                RoundedText(Number(value) + BaseOffset(current, wanted, Number(a.outsideHeight)));
    }
    const int sign = host::WtoI(value);
    return prefix + (sign == 0 ? plusMinus : sign > 0 ? L"+" : L"") + value;
}

}  // namespace

AnnotationAttributes AnnotationAttributesOf(host::ObjectId part)
{
    CAttributeData data;
    const auto get = [&](const wchar_t* id) { return data.GetValueAttID(part, id); };
    return {get(kDiameterId), get(kWidthId), get(L"S122"), get(kUseId),  get(kHeightId),
            get(L"SELV"),     get(L"$TCB"),  get(L"$P04"), get(L"$ANO"), get(L"$P40")};
}

std::wstring AnnotationWording(std::wstring_view layer, std::wstring_view oldText,
                               const AnnotationAttributes& attributes, int mode)
{
    if (host::EqualCaseless(layer, KXANNOSIZE_LAYER))
        return SizeWording(oldText, attributes);
    if (host::EqualCaseless(layer, KXANNOVARIOUS_LAYER))
        return attributes.use;
    if (host::EqualCaseless(layer, KXANNOFL_LAYER))
        return HeightWording(oldText, attributes, mode);
    return std::wstring(oldText);
}

}  // namespace kxcomn::route
