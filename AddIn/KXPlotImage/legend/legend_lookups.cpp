/*
 * Searches small text tables from the top and takes the first match. The route-layer table is a
 * file read anew at each call; the others live in LegendState(). FindLegendSpecification maps the
 * linetype first and then scans the table that FillLegendInfoFromElements refills, so those two
 * must agree on the field numbers.
 */
#include "AddIn/KXPlotImage/legend/legend_lookups.h"

#include "host/base/encoding.h"
#include "host/base/numbers.h"
#include "host/base/text.h"

namespace kxplot {

namespace {

// Indexed by the kind, so order and count must agree with the range test in FindRouteLayer.
constexpr const wchar_t* kRouteFolderKeys[] = {
    L"\\配線\\電力\\電灯コンセント設備",
    L"\\電路\\レースウエイ",
    L"\\電路\\フロアダクト",
};

bool SameCaseless(const std::wstring& a, const std::wstring& b)
{
    return host::CompareCaseless(a, b) == 0;
}

// Rows may be shorter than the field asked for, which then reads as empty. The result refers into
// the row or to a static string, so the row must outlive it.
const std::wstring& FieldOr(const host::StringList& fields, std::size_t index)
{
    static const std::wstring empty;
    return index < fields.size() ? fields[index] : empty;
}

}  // namespace

int FindRouteLayer(int kind, const std::wstring& file, std::wstring& layer, int& colour)
{
    layer.clear();
    colour = 0;
    if (kind < 0 || kind > 2)
        return -1;
    auto decoded = host::ReadTextFile(file);
    if (!decoded)
        return -1;
    const std::wstring key = kRouteFolderKeys[kind];
    for (std::wstring line : host::Split(decoded->text, L"\n")) {
        if (!line.empty() && line.back() == L'\r')
            line.pop_back();
        if (line.empty() || line.front() == L'#')
            continue;
        const host::StringList fields = host::Split(line, L"|");
        if (fields.size() < 7)
            continue;
        // A key at the very start of the field is no match: the folder is always below a root.
        const std::size_t at = fields[6].find(key);
        if (at == std::wstring::npos || at == 0)
            continue;
        // For kind 1 the line "L1|3|a|b|c|d|X\電路\レースウエイ" has the key at position 1 and gives layer
        // "L1" and colour 3.
        layer = fields[0];
        colour = host::WtoI(fields[1]);
        return 0;
    }
    return 1;
}

int MapLinetypeToWireKind(const std::wstring& name, std::wstring& wireKind)
{
    for (const host::StringList& row : LegendState().wiringLinetypes) {
        for (const std::wstring& field : row) {
            if (SameCaseless(field, name)) {
                wireKind = FieldOr(row, 0);
                return 0;
            }
        }
    }
    wireKind = name;
    return 1;
}

int FindLegendSpecification(const std::wstring& wireText, const std::wstring& linetype,
                            std::wstring& wireSpec)
{
    wireSpec.clear();
    std::wstring wireKind;
    (void)MapLinetypeToWireKind(linetype, wireKind);
    for (const host::StringList& entry : LegendState().legendInfo) {
        if (!SameCaseless(FieldOr(entry, 7), wireText) ||
            !SameCaseless(FieldOr(entry, 10), wireKind))
            continue;
        wireSpec = FieldOr(entry, 12);
        // Field 12 "A" with "B", "" and "C" in fields 14 to 16 gives "A B C"; field 13 is not
        // read.
        for (std::size_t field = 14; field <= 16; ++field) {
            if (!FieldOr(entry, field).empty())
                wireSpec += L" " + FieldOr(entry, field);
        }
        return 0;
    }
    return -1;
}

void FillLegendInfoFromElements()
{
    WireLegendState& state = LegendState();
    state.legendInfo.clear();
    for (const LegendElement& element : state.legendElements) {
        if (state.legendInfo.size() >= kMaxLegendInfo)
            break;
        host::StringList entry(kLegendInfoFields);
        // Fields 14 to 16 stay empty, so FindLegendSpecification returns just the legend name for
        // these entries.
        entry[7] = element.kindText;
        entry[10] = element.wireName;
        entry[12] = element.legendName;
        state.legendInfo.push_back(std::move(entry));
    }
}

int FindConstructionCategory(const std::wstring& linetype, std::wstring& category)
{
    category.clear();
    for (const auto& [type, name] : LegendState().constructionCategories) {
        if (SameCaseless(type, linetype)) {
            // The first match ends the search even when its name is empty, which then gives -1.
            category = name;
            break;
        }
    }
    return category.empty() ? -1 : 0;
}

}  // namespace kxplot
