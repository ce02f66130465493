// The set-up and opener value rules of the placement palette.
#include "tarvo/equipment/palette/kiki_setup_values.h"

#include "host/base/format.h"
#include "host/base/numbers.h"
#include "host/base/text.h"

#include <array>
#include <vector>

namespace tarvo::equipment {
namespace {

// Order matters here: ScaleFromList pairs the k-th entry with the k-th number counted from the end
// of the list, so the scales stay ascending and an insertion shifts each later pairing.
constexpr std::array<double, 7> kListedDrawingScales = {10, 20, 30, 50, 100, 200, 300};

// The numbers of an SSCL list up to its first "/".
std::vector<std::wstring> ScaleListNumbers(std::wstring_view list)
{
    // Without a "/" find returns npos, and substr then takes the whole list.
    const std::wstring_view scales = list.substr(0, list.find(L'/'));
    std::vector<std::wstring> numbers;
    // Blank fields are dropped because positions are counted from the end: "5,4," must count as
    // two numbers, not three.
    for (const std::wstring& field : host::Split(std::wstring(scales), L","))
        if (!host::Trim(field).empty())
            numbers.push_back(host::Trim(field));
    return numbers;
}

}  // namespace

// Only the first occurrence of label counts. In "W=250 H=100" the label "W=" gives 250, while "H="
// gives 0 because no blank closes the number; a text has to end in a blank for its last number to
// be read.
double LabelledNumber(std::wstring_view text, std::wstring_view label)
{
    const std::size_t at = text.find(label);
    if (at == std::wstring_view::npos)
        return 0.0;
    const std::size_t start = at + label.size();
    const std::size_t blank = text.find(L' ', start);
    if (blank == std::wstring_view::npos)
        return 0.0;
    return host::WtoF(std::wstring(text.substr(start, blank - start)));
}

double ScaleFromList(std::wstring_view list, double drawingScale)
{
    const std::vector<std::wstring> numbers = ScaleListNumbers(list);
    if (numbers.empty())
        return 1.0;
    for (std::size_t k = 0; k < kListedDrawingScales.size(); ++k) {
        // The comparison is exact, so a drawing scale of 25 matches nothing and ends in the 1.0
        // below.
        if (kListedDrawingScales[k] != drawingScale)
            continue;
        const std::size_t fromEnd = k + 1;
        // For the list "5,4,3,2,1" at scale 30, k is 2, fromEnd 3 and index 2, which gives 3. For
        // "2,1" at scale 100, fromEnd is 5 and the first number, 2, serves. The test comes before
        // the subtraction because the unsigned difference would wrap round.
        const std::size_t index = fromEnd <= numbers.size() ? numbers.size() - fromEnd : 0;
        return host::WtoF(numbers[index]);
    }
    return 1.0;
}

int KeptOperationIndex(int index)
{
    return index < 0 || index > 5 ? 0 : index;
}

int OperationCodeOf(int index)
{
    index = KeptOperationIndex(index);
    // Code 1 is not produced: index 1 gives 2, index 5 gives 6, and an index such as 7 is first
    // turned into 0.
    return index == 0 ? 0 : index + 1;
}

int OperationIndexForTable(std::wstring_view splt, std::wstring_view spos, int remembered)
{
    const std::wstring value = host::Trim(std::wstring(splt));
    const int code = value.empty() ? 0 : host::WtoI(value);
    if (code >= 1 && code <= 6)
        return code - 1;
    // SPOS is looked at only for code 0, so a table with SPLT 3 and SPOS "WALL" still gives index
    // 2.
    if (code == 0 && host::EqualCaseless(host::Trim(std::wstring(spos)), L"WALL"))
        return 1;
    return remembered;
}

// Most kinds leave the switch with break and share the riser level added at the end. The duct
// kinds return from their own case because their riser levels differ, and an empty result means
// that no folder applies.
std::wstring RoutePartFolder(int routeKind, const RouteFolderInput& in)
{
    const std::wstring& std_ = in.standardParts;
    std::wstring folder;
    switch (routeKind) {
        case kRoutePipe:
            if (in.ownerCaption == L"配管経路作図" && in.pipingCategory == L"電線管")
                folder = host::Format(L"%s\\経路\\電線管\\%s\\%s", std_, in.c1, in.c2);
            else if (in.ownerCaption == L"配管経路作図" && in.pipingCategory == L"プラント")
                folder = host::Format(L"%s\\経路\\%s\\%s\\%s", std_, L"プラント", in.c1, in.c2);
            else
                folder = host::Format(L"%s\\経路\\配管\\%s\\%s", std_, in.c1, in.c2);
            break;
        case kRouteDuct:
            // ductFolder and flexFolder bring their own leading backslash, so they are joined to
            // the standard-parts folder without a separator.
            folder = std_ + (in.busDuct ? std::wstring(L"\\経路\\バスダクト") : in.ductFolder) +
                     L"\\" + in.c1 + L"\\" + in.c2;
            // A duct riser lies two levels deeper, below s1 and s2. Returning here keeps the
            // shared step from adding the riser level a second time.
            if (in.riser)
                folder += L"\\" + in.s1 + L"\\" + in.s2 + L"\\立管";
            return folder;
        case kRouteWiring: {
            const host::StringList fields = host::Split(in.linkText, L"|");
            // The first field is not used: "a|b|c|d" gives the levels b, c and d. The count has to
            // be checked before fields[3] is read.
            if (fields.size() < 4)
                return {};
            folder = host::Format(L"%s\\経路\\配線\\%s\\%s\\%s", std_, fields[1], fields[2],
                                  fields[3]);
            break;
        }
        case kRouteFlexPipe:
            folder = host::Format(L"%s\\経路\\可とう配管\\%s\\%s", std_, in.c1, in.c2);
            break;
        case kRouteConduit:
            folder = host::Format(L"%s\\経路\\電路\\%s\\%s", std_, in.c1, in.c2);
            break;
        case kRouteRackRiser:
            // This kind is a riser by itself, so in.riser is not consulted.
            return host::Format(L"%s\\経路\\配線\\%s\\%s\\ｹｰﾌﾞﾙﾗｯｸ\\立管", std_, in.c1, in.c2);
        case kRouteFlexDuct:
            folder = std_ + in.flexFolder + L"\\" + in.c1 + L"\\" + in.c2;
            if (in.riser)
                folder += L"\\" + in.s2 + L"\\立管";
            return folder;
        default:
            return {};
    }
    if (in.riser)
        folder += L"\\立管";
    return folder;
}

std::wstring LayerTableKey(const std::wstring& folder, const std::wstring& standardParts)
{
    std::wstring key = folder;
    std::wstring parts = standardParts;
    // Trailing backslashes go first so that the character at parts.size() in the folder is the
    // separator itself.
    while (!parts.empty() && parts.back() == L'\\')
        parts.pop_back();
    // The separator test keeps a neighbour such as "D:\Std2" from matching "D:\Std". With
    // "D:\Std\A" and "d:\std\" the key becomes "\A\", leading backslash included. A folder equal
    // to the standard-parts folder is not longer than it and stays whole.
    if (!parts.empty() && key.size() > parts.size() && key[parts.size()] == L'\\' &&
        host::EqualCaseless(std::wstring_view(key).substr(0, parts.size()), parts))
        key = key.substr(parts.size());
    if (!key.empty() && key.back() != L'\\')
        key += L'\\';
    return key;
}

std::optional<int> SingleStandSize(const std::optional<std::wstring>& value)
{
    if (!value)
        return std::nullopt;
    const int size = host::WtoI(*value);
    return size < 1 ? 140 : size;
}

}  // namespace tarvo::equipment
