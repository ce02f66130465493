/*
 * Reads the route-layer table, keeps the rows of the pipe routes and finds one by its spec. Both
 * steps search the folder field for text built from standardParts, so they need the same spelling
 * of it, final separator included.
 */
#include "AddIn/KxArgNozzle/records/route_layers.h"

#include "kxcomn/data/tables.h"

#include "host/base/numbers.h"

namespace kxnozzle {

namespace {
constexpr int kHeadingLines = 2;
// Counted from 0, so this is the seventh field.
constexpr std::size_t kFolderField = 6;
}  // namespace

std::vector<RouteLayer> ReadRouteLayers(const std::wstring& file, const std::wstring& standardParts)
{
    std::vector<RouteLayer> table;
    std::vector<host::StringList*> rows;
    if (KxComn_ReadConfigFile(file.c_str(), rows, kHeadingLines, nullptr, L"|", 0) != 0) {
        // The rows come back as raw pointers, so the list is released on the failing way out as
        // well.
        KxComn_RemoveAllFree(rows);
        return table;
    }
    const std::wstring pipeRoutes = standardParts + L"経路\\配管";
    for (const host::StringList* row : rows) {
        // Reaching index 6 also covers fields 0 and 1 read below.
        if (row == nullptr || row->size() <= kFolderField)
            continue;
        const std::wstring& folder = (*row)[kFolderField];
        if (folder.find(pipeRoutes) != std::wstring::npos)
            table.push_back({(*row)[0], host::WtoI((*row)[1]), folder});
    }
    KxComn_RemoveAllFree(rows);
    return table;
}

std::optional<RouteLayer> RouteLayerOfSpec(const std::vector<RouteLayer>& table,
                                           const std::wstring& standardParts,
                                           const std::wstring& spec)
{
    const std::wstring folder = standardParts + L"経路\\配管\\" + spec;
    for (const RouteLayer& row : table)
        if (row.folder.find(folder) != std::wstring::npos)
            return row;
    return std::nullopt;
}

}  // namespace kxnozzle
