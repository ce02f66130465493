/*
 * Converts between a piece's stored attributes, the text in the editor and numbers.
 * CurrentValueText builds the text shown, and the Parse functions read the user's answer, all of
 * them resting on ParseNumber for what counts as a number.
 */
#include "AddIn/KXToolAddIn/quickedit/quick_edit_value.h"

#include "kxcomn/data/attribute_data.h"

#include "host/base/format.h"

#include <cwchar>

namespace kxtool {

std::wstring QuickEditNumber(double value)
{
    // Rounding to 15 digits hides binary noise: 0.1 + 0.2 shows as 0.3, and 100.0 as 100.
    return host::Format(L"%.*g", 15, value);
}

std::wstring RouteAttribute(const host::StringList& attributes, const wchar_t* id)
{
    return kxcomn::AttributeValueInRecord(attributes, id);
}

bool IsRoundDuct(const host::StringList& attributes)
{
    std::wstring shape = RouteAttribute(attributes, L"S016");
    if (shape.empty())
        shape = RouteAttribute(attributes, L"S041");
    // The comparison is exact, so a duct with neither attribute counts as rectangular.
    return shape == L"MARU";
}

std::optional<double> ParseNumber(const std::wstring& text)
{
    const std::size_t first = text.find_first_not_of(L' ');
    if (first == std::wstring::npos)
        return std::nullopt;
    const wchar_t* start = text.c_str() + first;
    wchar_t* end = nullptr;
    const double value = std::wcstod(start, &end);
    // wcstod moved nowhere, so the text does not begin with a number.
    if (end == start)
        return std::nullopt;
    // Only blanks may follow: "25 " is 25, while 25A is refused rather than cut to 25.
    for (; *end != L'\0'; ++end)
        if (*end != L' ')
            return std::nullopt;
    return value;
}

std::wstring CurrentValueText(EditKind kind, int routeKind, const host::StringList& attributes)
{
    const auto number = [&](const wchar_t* id) {
        const auto value = ParseNumber(RouteAttribute(attributes, id));
        // Text that is no number is shown as stored instead of being dropped.
        return value ? QuickEditNumber(*value) : RouteAttribute(attributes, id);
    };
    if (kind == EditKind::Height)
        return number(L"S401");
    if (routeKind == kPipeRoute || IsRoundDuct(attributes))
        return number(L"S120");
    return number(L"S121") + L"x" + number(L"S122");
}

std::optional<std::pair<double, double>> ParseRectangularSize(const std::wstring& text)
{
    // The order lets "300 x 200" split at the x, with ParseNumber ignoring the blanks around it;
    // trying the blank first would leave "x 200". A capital X is no separator.
    std::size_t at = text.find(L'x');
    if (at == std::wstring::npos)
        at = text.find(L',');
    if (at == std::wstring::npos)
        at = text.find(L' ');
    if (at == std::wstring::npos)
        return std::nullopt;
    const auto width = ParseNumber(text.substr(0, at));
    const auto height = ParseNumber(text.substr(at + 1));
    if (!width || !height)
        return std::nullopt;
    return std::pair{*width, *height};
}

std::optional<double> ParseHeight(const std::wstring& text, double current)
{
    // Text before the @ is ignored. From 2700, @50 gives 2750 and @-50 gives 2650; @ alone gives
    // nothing.
    if (const std::size_t at = text.find(L'@'); at != std::wstring::npos) {
        const auto step = ParseNumber(text.substr(at + 1));
        return step ? std::optional(current + *step) : std::nullopt;
    }
    return ParseNumber(text);
}

}  // namespace kxtool
