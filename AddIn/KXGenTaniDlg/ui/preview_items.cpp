/*
 * Turns part names into table and drawing paths, and those into the rows, unit rates and actions
 * of the preview. BuildPreviewItems comes first and fills three parallel lists; PreviewRows,
 * UnitRateOfItem and ActionForItem then work on indexes into these lists, which are not the same
 * as row numbers. An item is kept even when its drawing is missing, and PreviewRows filters it out
 * later. Nothing is cached, so the file checks are made again whenever rows or an action are asked
 * for.
 */
#include "AddIn/KXGenTaniDlg/ui/preview_items.h"

#include "AddIn/KXGenTaniDlg/placement/bar_services.h"

#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/tables.h"

#include "host/base/format.h"

#include <array>

namespace gentani {

namespace {

constexpr std::array<const wchar_t*, 7> kViewNames = {L"平面", L"底面", L"右側面", L"左側面",
                                                      L"正面", L"背面", L"その他"};
// The menu by position: the index into kViewNames, -1 for a separator.
constexpr std::array<int, 10> kMenuPositions = {0, 1, -1, 2, 3, -1, 4, 5, -1, 6};

std::optional<host::StringList> TableFields(const std::wstring& tablePath)
{
    host::StringList fields;
    // A result of 0 counts as success; any other value leaves the part out of the lists or makes
    // its double click do nothing.
    if (KxComn_ReadConfigFile(tablePath.c_str(), fields, 0, nullptr, L"|", 0) != 0)
        return std::nullopt;
    return fields;
}

std::wstring FolderOf(const std::wstring& path)
{
    const auto slash = path.find_last_of(L"\\/");
    // The separator stays on the folder, so a file name can be appended directly.
    return slash == std::wstring::npos ? std::wstring() : path.substr(0, slash + 1);
}

// The path with the three characters after its last "." replaced by the extension.
std::wstring WithExtension(const std::wstring& path, const wchar_t* extension)
{
    const auto dot = path.rfind(L'.');
    if (dot == std::wstring::npos)
        return path + L"." + extension;
    // The min keeps substr from throwing when fewer than three characters follow the dot: for
    // "a.x" dot + 4 is 5, but the size is 3.
    return path.substr(0, dot + 1) + extension + path.substr(std::min(path.size(), dot + 4));
}

bool HasDrawing(const std::wstring& symbolPath)
{
    // Both extensions are tried whatever the path carries, so an item stored with ".dxf" still
    // counts when just its ".kxf" exists.
    return FileExists(WithExtension(symbolPath, L"dxf")) ||
           FileExists(WithExtension(symbolPath, L"kxf"));
}

bool IsParametricName(const std::wstring& name)
{
    // The comparison is case-sensitive: "P12" is parametric, "p12" is not.
    return !name.empty() && name[0] == L'P';
}

}  // namespace

std::optional<std::wstring> ViewSuffix(const std::wstring& viewName)
{
    // The number follows the place in kViewNames, not the menu position: 右側面 is at menu position 3
    // but has index 2, which gives "-03".
    for (std::size_t i = 0; i < kViewNames.size(); ++i)
        if (host::CompareCaseless(viewName, kViewNames[i]) == 0)
            return host::Format(L"-%02d", static_cast<int>(i + 1));
    return std::nullopt;
}

std::wstring ViewNameAtPosition(int position)
{
    // The range tests must stand before the table lookup, which would otherwise read outside
    // kMenuPositions.
    if (position < 0 || position >= static_cast<int>(kMenuPositions.size()) ||
        kMenuPositions[static_cast<std::size_t>(position)] < 0)
        return {};
    return kViewNames[static_cast<std::size_t>(kMenuPositions[static_cast<std::size_t>(position)])];
}

std::optional<int> ViewPositionOfCommand(int command)
{
    if (command < kFirstViewCommand || command > kLastViewCommand)
        return std::nullopt;
    const int position = command - kFirstViewCommand;
    // Command 32781 lies in the range but is position 2, a separator with no name, so it is
    // refused; 32782 gives position 3.
    if (ViewNameAtPosition(position).empty())
        return std::nullopt;
    return position;
}

PreviewItems BuildPreviewItems(const std::wstring& partsFolder, const host::StringList& partNames,
                               const std::wstring& viewSuffix)
{
    PreviewItems items;
    const CAttributeData attributes;
    for (std::size_t index = 0; index < partNames.size(); ++index) {
        const std::wstring& name = partNames[index];
        const std::wstring table = partsFolder + name + L".csv";
        const auto fields = TableFields(table);
        if (!fields)
            continue;
        std::wstring symbol = attributes.GetValueAtt(&*fields, L"SSNM");
        if (symbol.empty())
            continue;
        // When a part name contains subfolders, the drawing is looked for beside the table, not in
        // partsFolder itself.
        const std::wstring folder = FolderOf(table);
        std::wstring drawing = folder + symbol + viewSuffix + L".dxf";
        if (!FileExists(drawing) && IsParametricName(symbol)) {
            drawing = folder + symbol + viewSuffix + L".kxf";
            // The SPNM path is taken without checking that it exists; PreviewRows makes that test.
            if (!FileExists(drawing))
                drawing = folder + attributes.GetValueAtt(&*fields, L"SPNM");
        }
        items.symbolPaths.push_back(drawing);
        items.tablePaths.push_back(table);
        // Keeps the link to the part list once parts are skipped: if part 1 of 0 to 2 is
        // unreadable, partIndexes becomes {0, 2}.
        items.partIndexes.push_back(index);
    }
    return items;
}

std::vector<PreviewRow> PreviewRows(const PreviewItems& items)
{
    std::vector<PreviewRow> rows;
    for (std::size_t i = 0; i < items.symbolPaths.size(); ++i) {
        if (!HasDrawing(items.symbolPaths[i]))
            continue;
        const std::wstring& table = items.tablePaths[i];
        std::wstring base = table.substr(FolderOf(table).size());
        base = base.substr(0, base.rfind(L'.'));
        // For "Pump-01" the hyphen and the two characters after it go, leaving "Pump".
        if (const auto hyphen = base.rfind(L'-'); hyphen != std::wstring::npos)
            base.erase(hyphen, 3);
        rows.push_back({base, i});
    }
    return rows;
}

std::optional<std::wstring> UnitRateOfItem(const PreviewItems& items,
                                           const host::StringList& unitRates, std::size_t item)
{
    // The item is checked first because the second test indexes partIndexes with it. With
    // partIndexes {0, 2}, item 1 reads unitRates[2].
    if (item >= items.partIndexes.size() || items.partIndexes[item] >= unitRates.size())
        return std::nullopt;
    return host::Trim(unitRates[items.partIndexes[item]]);
}

PlacePartAction ActionForItem(const PreviewItems& items, std::size_t item)
{
    if (item >= items.symbolPaths.size())
        return PlacePartAction::Nothing;
    // The table is read again because PreviewItems does not keep the SSNM.
    const auto fields = TableFields(items.tablePaths[item]);
    if (!fields)
        return PlacePartAction::Nothing;
    // This test comes before the file check, so a parametric part gets its command even if its
    // drawing has gone.
    if (IsParametricName(CAttributeData().GetValueAtt(&*fields, L"SSNM")))
        return PlacePartAction::VariablePart;
    const std::wstring& symbol = items.symbolPaths[item];
    return FileExists(symbol) || FileExists(WithExtension(symbol, L"kxf"))
               ? PlacePartAction::HandOver
               : PlacePartAction::Nothing;
}

}  // namespace gentani
