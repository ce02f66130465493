/*
 * Reads the part folder's text tables and answers nozzle prefix lookups from them. ReadSizeTables
 * hands the sizes to its caller but keeps the name and prefix pairs in a static list, so
 * NozzlePrefixOf finds nothing until it has run.
 */
#include "AddIn/3DBlockMake/build/size_tables.h"

#include "AddIn/3DBlockMake/app/block_texts.h"
#include "AddIn/3DBlockMake/app/settings_files.h"
#include "kxcomn/data/tables.h"

#include <utility>
#include <vector>

namespace block3d {

namespace {

using NozzlePairs = std::vector<std::pair<std::wstring, std::wstring>>;

NozzlePairs& Nozzles()
{
    static NozzlePairs pairs;  // main thread only
    return pairs;
}

host::StringList Cells(const std::wstring& file)
{
    host::StringList cells;
    if (KxComn_ReadConfigFile(file.c_str(), cells, 0, nullptr, L"|", 0) != 0)
        cells.clear();
    // Empty cells go before any pairing, so names and prefixes are matched by their order among
    // the filled cells.
    std::erase_if(cells, [](const std::wstring& cell) { return cell.empty(); });
    return cells;
}

}  // namespace

BlockPartSizes ReadSizeTables()
{
    BlockPartSizes sizes;
    // Cleared ahead of the early return, so a missing key leaves no pairs from an earlier read.
    Nozzles().clear();
    const std::optional<std::wstring> system = MainSetting(text::kSystemKey);
    const std::optional<std::wstring> parts = MainSetting(text::kBlockPartsPathKey);
    if (!system || !parts)
        return sizes;
    const std::wstring folder = *system + *parts + L"\\";
    sizes.widths = Cells(folder + L"SizeWData.txt");
    sizes.heights = Cells(folder + L"SizeHData.txt");
    sizes.diameters = Cells(folder + L"SizeDData.txt");
    const host::StringList nozzle = Cells(folder + L"Nozzle.txt");
    // Five cells give two pairs and the fifth is ignored; the i + 1 form also holds for an empty
    // list.
    for (std::size_t i = 0; i + 1 < nozzle.size(); i += 2) {
        sizes.nozzles.push_back(nozzle[i]);
        Nozzles().emplace_back(nozzle[i], nozzle[i + 1]);
    }
    return sizes;
}

std::wstring NozzlePrefixOf(const std::wstring& name)
{
    if (name == L"なし")
        return {};
    for (const auto& [nozzle, prefix] : Nozzles())
        if (host::EqualCaseless(nozzle, name))
            return prefix;
    return {};
}

}  // namespace block3d
