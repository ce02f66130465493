// Reading the cable-rack palette's list files and tables.
#include "tarvo/rack/palette/rack_list_files.h"

#include "host/base/encoding.h"
#include "host/base/format.h"
#include "host/base/numbers.h"

#include <algorithm>

namespace tarvo::rack {
namespace {

RackSizeList StepList(int first, int last, int step, std::wstring selected)
{
    RackSizeList list;
    for (int value = first; value <= last; value += step)
        list.items.push_back(std::to_wstring(value));
    list.selected = std::move(selected);
    return list;
}

host::StringList TrimmedFields(std::wstring_view line)
{
    host::StringList fields = host::Split(line, L"|");
    for (std::wstring& field : fields)
        field = host::Trim(field);
    return fields;
}

void AddOnce(host::StringList& list, const std::wstring& text)
{
    if (std::find(list.begin(), list.end(), text) == list.end())
        list.push_back(text);
}

}  // namespace

std::optional<host::StringList> ReadRackListLines(const std::wstring& path)
{
    if (path.empty())
        return std::nullopt;
    const auto text = host::ReadTextFile(path);
    if (!text)
        return std::nullopt;
    host::StringList lines;
    for (const std::wstring& raw : host::Split(text->text, L"\n")) {
        std::wstring line = host::Trim(raw);
        if (line.empty() || line.front() == L'#' || line.front() == L';')
            continue;
        lines.push_back(std::move(line));
    }
    return lines;
}

RackSizeList SizeListWithDefault(const host::StringList& lines)
{
    RackSizeList list;
    if (lines.empty())
        return list;
    list.selected = lines.front();
    const bool listedLater = std::find(lines.begin() + 1, lines.end(), lines.front()) != lines.end();
    list.items.assign(listedLater ? lines.begin() + 1 : lines.begin(), lines.end());
    return list;
}

RackSizeList BuiltInWidthList()
{
    return StepList(200, 600, 25, L"500");
}

RackSizeList BuiltInHeightList()
{
    return StepList(50, 100, 5, L"70");
}

RackSizeList BuiltInLevelList()
{
    RackSizeList list = StepList(2000, 4000, 100, L"");
    list.items.insert(list.items.begin(), L"0");
    return list;
}

RackKindTable ParseRackKindTable(const host::StringList& lines)
{
    RackKindTable table;
    for (const std::wstring& line : lines) {
        const host::StringList fields = TrimmedFields(line);
        if (fields.size() != 3)
            continue;
        table.kinds.push_back(fields[0]);
        table.materials.push_back(fields[1]);
        table.codes.push_back(fields[2]);
    }
    return table;
}

host::StringList DistinctKinds(const RackKindTable& table)
{
    host::StringList kinds;
    for (const std::wstring& kind : table.kinds)
        AddOnce(kinds, kind);
    return kinds;
}

host::StringList MaterialsOfKind(const RackKindTable& table, std::wstring_view kind)
{
    host::StringList materials;
    for (std::size_t row = 0; row < table.kinds.size(); ++row)
        if (table.kinds[row] == kind)
            AddOnce(materials, table.materials[row]);
    return materials;
}

std::wstring PairCodeOf(const RackKindTable& table, std::wstring_view kind,
                        std::wstring_view material)
{
    for (std::size_t row = 0; row < table.kinds.size(); ++row)
        if (table.kinds[row] == kind && table.materials[row] == material)
            return table.codes[row];
    return {};
}

RackMaterialPairs ParseS041Pairs(const host::StringList& lines)
{
    RackMaterialPairs pairs;
    for (const std::wstring& line : lines) {
        const std::size_t bar = line.find(L'|');
        if (bar == std::wstring::npos || bar == 0)
            continue;
        if (!host::EqualCaseless(host::Trim(std::wstring_view(line).substr(0, bar)), L"S041"))
            continue;
        const host::StringList rest = TrimmedFields(std::wstring_view(line).substr(bar + 1));
        if (rest.size() != 2)
            continue;
        pairs.values.push_back(rest[0]);
        pairs.texts.push_back(rest[1]);
    }
    return pairs;
}

std::optional<RouteLayerChoice> FindRouteLayerOfFolder(const std::vector<kxcomn::NumberedRow>& rows,
                                                       std::wstring_view folder)
{
    constexpr std::size_t kFolderColumn = 6;
    std::optional<RouteLayerChoice> best;
    std::size_t bestLength = 0;
    for (const kxcomn::NumberedRow& row : rows) {
        const host::StringList& columns = row.fields;
        if (columns.size() <= kFolderColumn)
            continue;
        const std::wstring named = host::Trim(columns[kFolderColumn]);
        // The whole folder first, then ever shorter leading parts: the longest match wins, and
        // of equally long ones the first row.
        if (named.empty() || named.size() > folder.size() || named.size() <= bestLength ||
            !host::EqualCaseless(folder.substr(0, named.size()), named))
            continue;
        bestLength = named.size();
        best = RouteLayerChoice{host::Trim(columns[0]), host::WtoI(columns[1])};
    }
    return best;
}

}  // namespace tarvo::rack
