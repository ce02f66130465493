// The conduit route engine's window- and drawing-free rules.
#include "tarvo/rack/conduit/denro_engine_rules.h"

#include "tarvo/rack/conduit/denro_palette_values.h"

#include "host/base/format.h"

#include <array>
#include <utility>

namespace tarvo::rack::conduit {
namespace {

// Longest prefixes first, so that "RBSL" is not taken for "RBS".
constexpr std::array<std::pair<std::wstring_view, int>, 11> kDenroKindPrefixes = {{
    {L"RBSL", 5}, {L"RBST", 6}, {L"RBL", 2}, {L"RBT", 3}, {L"RBC", 4}, {L"RBR", 8},
    {L"RBE", 9}, {L"RB4", 10}, {L"RB9", 11}, {L"KK", 0}, {L"RT", 1}}};

// The separator is added only between two parts: an empty folder gives the name alone, and a
// folder already ending in "\" or "/" is not given a second one. The name is taken as it stands,
// so callers run IsRelativeBelow on table texts first.
std::wstring JoinDenroBelow(std::wstring_view folder, std::wstring_view name)
{
    std::wstring path(folder);
    if (!path.empty() && path.back() != L'\\' && path.back() != L'/')
        path += L'\\';
    path += name;
    return path;
}

}  // namespace

double DenroDisplayFactor(double scale)
{
    double factor = scale;
    // The ranges include their lower end and leave out their upper one: 50 gives 62.5 / 100 =
    // 0.625, 100 gives 1.0 and 200 gives 160 / 100 = 1.6.
    if (scale >= 1 && scale < 30)
        factor = scale;
    else if (scale >= 30 && scale < 100)
        factor = scale * 1.25;
    else if (scale >= 100 && scale < 200)
        factor = scale;
    else
        factor = scale * 0.8;
    return factor / 100.0;
}

// This is the multiplier DenroDisplayFactor applies before its division by 100, held here as a
// second copy of the ranges; changing a limit in one function alone makes text and display scale
// disagree.
double DenroAttributeScale(double scale)
{
    if (scale >= 1 && scale < 30)
        return 1.0;
    if (scale >= 30 && scale < 100)
        return 1.25;
    if (scale >= 100 && scale < 200)
        return 1.0;
    return 0.8;
}

int DenroPartKindOfName(std::wstring_view name, bool entityForm)
{
    for (const auto& [prefix, kind] : kDenroKindPrefixes)
        if (name.starts_with(prefix))
            return kind;
    // "RBS" followed by another character (RBSL and RBST are taken above).
    if (name.starts_with(L"RBS") && name.size() > 3)
        return 7;
    // A bare "RBS" fails the length test above and ends here, as 12 for a part and -1 for an open
    // entity; a bare "RB" gives -1 in both forms.
    if (name.starts_with(L"RB") && name.size() > 2)
        return entityForm ? -1 : 12;
    return -1;
}

std::optional<std::wstring> DenroJointTablePath(std::wstring_view indexFolder,
                                                std::wstring_view jointFolder)
{
    if (indexFolder.empty() || jointFolder.empty() || !IsRelativeBelow(jointFolder))
        return std::nullopt;
    return JoinDenroBelow(JoinDenroBelow(indexFolder, jointFolder), L"X.csv");
}

std::optional<std::wstring> DenroJointDrawingPath(std::wstring_view indexFolder,
                                                  std::wstring_view sdnm, std::wstring_view size)
{
    if (indexFolder.empty() || sdnm.empty() || size.empty() || !IsRelativeBelow(sdnm) ||
        size.find_first_of(L"\\/:") != std::wstring_view::npos)
        return std::nullopt;
    const std::wstring s(size);
    // Only a lower-case "x" marks a size with two measures: "25" becomes "25x25x25x25" and "30x20"
    // becomes "30x20x30x20".
    const std::wstring sizes = s.find(L'x') == std::wstring::npos
                                   ? host::Format(L"%sx%sx%sx%s", s, s, s, s)
                                   : host::Format(L"%sx%s", s, s);
    // No separator goes between SDNM and the sizes, so the last component of SDNM is the start of
    // the file name: "A\B" with size "25" ends in "A\B25x25x25x25-01.dxf".
    return JoinDenroBelow(indexFolder, sdnm) + sizes + L"-01.dxf";
}

std::wstring DenroLinkRecord(std::wstring_view productKey, std::wstring_view material)
{
    // The product key brings its own closing "|", so the material follows it directly.
    return std::wstring(productKey) + std::wstring(material) + L"|01|1|";
}

int FoldedDegrees(int degrees)
{
    // The remainder keeps the sign of its dividend, hence the correction: -90 becomes 270 and then
    // 90. Opposite directions fold to the same value, as 0 and 180 both give 0.
    int folded = degrees % 360;
    if (folded < 0)
        folded += 360;
    return folded >= 180 ? folded - 180 : folded;
}

std::wstring AttributeTableOfTagRest(std::wstring_view rest)
{
    constexpr std::wstring_view kCsv = L".csv";
    // The lower-case copy serves the search only. Each letter is changed in place, so a position
    // found in it also holds in rest, and the returned text keeps its own case.
    std::wstring lower(rest);
    for (wchar_t& c : lower)
        if (c >= L'A' && c <= L'Z')
            c = static_cast<wchar_t>(c - L'A' + L'a');
    const std::size_t at = lower.find(kCsv);
    if (at != std::wstring::npos)
        return std::wstring(rest.substr(0, at + kCsv.size()));
    const std::size_t blank = rest.find(L' ');
    // Without a blank the position is npos and the whole text is returned; a leading blank gives
    // an empty text.
    return std::wstring(rest.substr(0, blank));
}

}  // namespace tarvo::rack::conduit
