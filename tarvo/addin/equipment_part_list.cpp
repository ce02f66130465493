// The equipment tables an add-in names: part lists, parameter sets and the route-layer row.
#include "tarvo/addin/equipment_part_list.h"

#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/tables.h"
#include "tarvo/addin/library_path_steps.h"
#include "tarvo/common/files/project_file.h"
#include "tarvo/common/routines/path_components.h"
#include "tarvo/common/routines/route_layer_table.h"

#include "host/base/format.h"
#include "host/base/numbers.h"
#include "host/base/paths.h"

#include <algorithm>

namespace tarvo::addin {
namespace {

// Turns a path named by an add-in into a part list, its parameters and its layer.
// ReadEquipmentPartList first lets PartsLibraryFolderOf decide whether the path lies in the
// library and only then reads the table. Part lists and parameter tables both pass through
// FlatFields, which drops the row boundaries, so later look-ups rely on the order of neighbouring
// fields. In a ParameterSet the three lists run in step: texts go into attributes, numbers into
// the drawing.
constexpr wchar_t kSeparator = L'|';
// Field 7 of a route-layer row: the folder it is for.
constexpr std::size_t kLayerFolderField = 6;
// This and the colour field lie before the folder field, so a row long enough to be matched by
// folder has them too.
constexpr std::size_t kLayerNameField = 0;
constexpr std::size_t kLayerColourField = 1;

// A text made only of separators becomes empty, which PartsLibraryFolderOf refuses as a root.
std::wstring_view WithoutTrailingSeparators(std::wstring_view text)
{
    while (!text.empty() && IsFolderSeparator(text.back()))
        text.remove_suffix(1);
    return text;
}

// Rows "A|1" and "B|2" become A, 1, B, 2. A table that cannot be read gives nullopt, which is kept
// apart from an empty one.
std::optional<host::StringList> FlatFields(const std::wstring& path)
{
    auto rows = kxcomn::ReadTable(path, 0, kxcomn::ColumnSelection(), kSeparator);
    if (!rows)
        return std::nullopt;
    host::StringList fields;
    for (const host::StringList& row : *rows)
        fields.insert(fields.end(), row.begin(), row.end());
    return fields;
}

// The list's path with its extension ".csv" replaced by suffix.
std::wstring BesideList(const EquipmentPartList& list, std::wstring_view suffix)
{
    // "D:\P\pump.csv" with ".pat" gives "D:\P\pump.pat".
    const host::PathParts parts = host::SplitPath(list.path);
    return parts.drive + parts.folder + parts.baseName + std::wstring(suffix);
}

}  // namespace

std::optional<std::wstring> PartsLibraryFolderOf(std::wstring_view path,
                                                 std::wstring_view partsFolder)
{
    const std::wstring_view root = WithoutTrailingSeparators(partsFolder);
    // The length test comes first so that the index after the root exists. That character must be
    // a separator: with root "C:\Parts", the path "C:\PartsOld\a.csv" has "O" there and is
    // refused.
    if (root.empty() || path.size() <= root.size() || !IsFolderSeparator(path[root.size()]) ||
        !host::EqualCaseless(path.substr(0, root.size()), root))
        return std::nullopt;
    std::wstring rest(path.substr(root.size() + 1));
    // The check covers the file name as well as the folders.
    if (!StepsAreSafeNames(rest))
        return std::nullopt;
    // Both kinds of slash are accepted, so they are made alike before the split.
    std::replace(rest.begin(), rest.end(), L'/', L'\\');
    const host::StringList steps = host::Split(rest, L"\\");
    std::wstring folder = L"\\";
    // The last step is the file name and is left out: "a\b\list.csv" gives "\A\B\", and a list
    // directly in the root gives "\".
    for (std::size_t i = 0; i + 1 < steps.size(); ++i)
        folder += steps[i] + L"\\";
    return host::ToUpperWide(folder);
}

std::optional<EquipmentPartList> ReadEquipmentPartList(std::wstring_view path)
{
    const std::optional<std::wstring> linkFolder =
        PartsLibraryFolderOf(path, tarvo::project::StandardPartsFolder());
    if (!linkFolder)
        return std::nullopt;
    EquipmentPartList list;
    list.path = std::wstring(path);
    const host::PathParts parts = host::SplitPath(path);
    list.folder = parts.drive + parts.folder;
    list.linkFolder = *linkFolder;
    auto fields = FlatFields(list.path);
    if (!fields)
        return std::nullopt;
    list.fields = std::move(*fields);
    return list;
}

std::wstring PartListValue(const EquipmentPartList& list, std::wstring_view name)
{
    return CAttributeData().GetValueAtt(&list.fields, std::wstring(name));
}

std::optional<std::wstring> EquipmentDrawingPath(const EquipmentPartList& list,
                                                 std::wstring_view drawingName,
                                                 std::wstring_view view)
{
    if (drawingName.empty() || !tarvo::IsSafePathComponent(drawingName) ||
        !tarvo::IsSafePathComponent(view))
        return std::nullopt;
    // Folder "D:\P\", name "PUMP" and view "1" give "D:\P\PUMP-1.dxf".
    return host::Format(L"%s%s-%s.dxf", list.folder.c_str(), std::wstring(drawingName).c_str(),
                        std::wstring(view).c_str());
}

ParameterSet ParameterSetOfFields(const host::StringList& fields)
{
    ParameterSet set;
    // With nine fields, i runs through 2 and 5, taking fields 3 and 4, then 6 and 7; at 8 the
    // group would need eleven fields, so the loop ends.
    for (std::size_t i = 2; i + 3 <= fields.size(); i += 3) {
        set.ids.push_back(fields[i + 1]);
        set.texts.push_back(fields[i + 2]);
        set.numbers.push_back(host::WtoF(fields[i + 2]));
    }
    return set;
}

ParameterSet ReadParameterSet(const EquipmentPartList& list)
{
    const std::optional<host::StringList> fields = FlatFields(BesideList(list, L".pat"));
    return fields ? ParameterSetOfFields(*fields) : ParameterSet{};
}

void ApplyParameterOverrides(ParameterSet& set, const std::vector<double>* overrides)
{
    if (overrides == nullptr || overrides->size() != set.numbers.size())
        return;
    set.numbers = *overrides;
    // The texts are as many as the numbers, because each group adds one to both lists. An override
    // of 450.0 reads "450".
    for (std::size_t i = 0; i < set.numbers.size(); ++i)
        set.texts[i] = host::Format(L"%g", set.numbers[i]);
}

std::optional<RouteLayerChoice> RouteLayerOfFolder(std::wstring_view folder,
                                                   const std::vector<host::StringList>& rows)
{
    // The length is the outer loop, so a longer match wins over a row that stands earlier in the
    // table. One character is cut at a time, so "D:\P\A\" also finds a row written "D:\P\A".
    for (std::size_t length = folder.size(); length > 0; --length) {
        const std::wstring_view key = folder.substr(0, length);
        const auto row = std::find_if(rows.begin(), rows.end(), [&](const host::StringList& r) {
            return r.size() > kLayerFolderField && host::EqualCaseless(r[kLayerFolderField], key);
        });
        if (row != rows.end())
            return RouteLayerChoice{(*row)[kLayerNameField], host::WtoI((*row)[kLayerColourField])};
    }
    return std::nullopt;
}

std::optional<RouteLayerChoice> RouteLayerOfFolder(std::wstring_view folder)
{
    std::vector<host::StringList> rows;
    // The row numbers play no part in the match, so only the fields are moved over.
    for (kxcomn::NumberedRow& row : tarvo::RouteLayerTableRows())
        rows.push_back(std::move(row.fields));
    return RouteLayerOfFolder(folder, rows);
}

}  // namespace tarvo::addin
