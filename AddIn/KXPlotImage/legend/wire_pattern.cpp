/*
 * Turns a wire-count pattern into drawing settings and into the name of its mark file. Parsing
 * sorts out the fixed kinds first and splits the rest at its first two dashes into strokes, earth
 * strokes and text. Only stroke patterns are drawn and written; the fixed kinds just yield a file
 * name.
 */
#include "AddIn/KXPlotImage/legend/wire_pattern.h"

#include "AddIn/KXPlotImage/legend/wire_pattern_drawing.h"

namespace kxplot {

namespace {

// The usual leading-digits integer conversion: an optional sign, then digits; none gives 0.
int WirePatternLeadingInt(std::wstring_view text)
{
    std::size_t at = 0;
    while (at < text.size() && (text[at] == L' ' || text[at] == L'\t'))
        ++at;
    bool negative = false;
    if (at < text.size() && (text[at] == L'-' || text[at] == L'+'))
        negative = text[at++] == L'-';
    long long value = 0;
    for (; at < text.size() && text[at] >= L'0' && text[at] <= L'9'; ++at)
        if (value < 1000000000LL)
            value = value * 10 + (text[at] - L'0');
    return static_cast<int>(negative ? -value : value);
}

// The search starts at the second character, so "3E" has an earth mark while "E" and "E3" do not.
bool HasEarthMarkAfterFirst(std::wstring_view part)
{
    return part.size() > 1 && part.find(L'E', 1) != std::wstring_view::npos;
}

}  // namespace

int ParseWirePattern(std::wstring_view pattern, WirePatternSettings& settings)
{
    // Clears what an earlier parse left, as the branches below set only the fields their pattern
    // names.
    settings = WirePatternSettings{};
    if (pattern.empty())
        return kNoMarkPattern;
    if (pattern == L"空配管")
        return kEmptyPipePattern;
    // Tested before the dashes, so "maru-2" is a circle mark and not a stroke pattern.
    if (pattern.starts_with(L"maru"))
        return kCircleMarkPattern;

    const std::size_t firstDash = pattern.find(L'-');
    // Here an "E" at any place means one earth stroke: "3E" gives 3 strokes and 1 earth stroke.
    if (firstDash == std::wstring_view::npos) {
        settings.strokeCount = WirePatternLeadingInt(pattern);
        if (pattern.find(L'E') != std::wstring_view::npos)
            settings.earthCount = 1;
        return kStrokePattern;
    }
    const std::wstring_view before = pattern.substr(0, firstDash);
    const std::wstring_view rest = pattern.substr(firstDash + 1);
    settings.strokeCount = WirePatternLeadingInt(before);
    const std::size_t secondDash = rest.find(L'-');
    if (secondDash == std::wstring_view::npos) {
        // An earth mark in the first part decides, and the second part is then text: "3E-30P"
        // gives 3 strokes, 1 earth stroke and "30P". Without one, "2-3E" gives 2 strokes and 3
        // earth strokes, and "4-30P" gives 4 strokes and the text "30P".
        if (HasEarthMarkAfterFirst(before)) {
            settings.earthCount = 1;
            settings.text = rest;
        } else if (HasEarthMarkAfterFirst(rest)) {
            settings.earthCount = WirePatternLeadingInt(rest);
        } else {
            settings.text = rest;
        }
        return kStrokePattern;
    }
    const std::wstring_view middle = rest.substr(0, secondDash);
    if (HasEarthMarkAfterFirst(middle))
        settings.earthCount = WirePatternLeadingInt(middle);
    // Only the first two dashes split, so the text may hold more: "2-3E-A-B" gives the text "A-B".
    settings.text = rest.substr(secondDash + 1);
    return kStrokePattern;
}

bool IsSafeWirePatternName(std::wstring_view pattern)
{
    // Two dots are refused anywhere in the name, so "3..5" fails as well.
    if (pattern.find(L"..") != std::wstring_view::npos)
        return false;
    for (wchar_t c : pattern) {
        if (c < 0x20 || c == 0x7F)
            return false;
        if (std::wstring_view(L"\\/<>:\"|?*").find(c) != std::wstring_view::npos)
            return false;
    }
    return true;
}

std::wstring WirePatternDxfName(std::wstring_view folder, std::wstring_view pattern)
{
    if (pattern.empty())
        return std::wstring(folder) + L"無し.dxf";
    if (pattern == L"空配管")
        return std::wstring(folder) + L"空配管.dxf";
    // Checked only here because the two fixed names above do not use the pattern's own characters.
    if (!IsSafeWirePatternName(pattern))
        return {};
    return std::wstring(folder) + std::wstring(pattern) + L".dxf";
}

std::wstring MakeWirePatternDxf(std::wstring_view folder, std::wstring_view pattern)
{
    WirePatternSettings settings;
    switch (ParseWirePattern(pattern, settings)) {
    case kNoMarkPattern:
    case kEmptyPipePattern:
        return WirePatternDxfName(folder, pattern);
    // All circle marks share this one file, whereas the naming function alone would turn "maru2"
    // into "maru2.dxf".
    case kCircleMarkPattern:
        return std::wstring(folder) + L"maru.dxf";
    default:
        break;
    }
    const std::wstring name = WirePatternDxfName(folder, pattern);
    if (name.empty())
        return {};
    // The mark is drawn and written at every call, without looking for an existing file.
    return WriteWirePatternFile(settings, name) ? name : std::wstring();
}

}  // namespace kxplot
