#include "AddIn/KXToolAddIn/gallery/route_layer_table.h"

#include "host/base/encoding.h"
#include "host/base/numbers.h"
#include "host/base/paths.h"

namespace kxtool {

namespace {
constexpr std::size_t kHeadingLines = 2;
constexpr std::size_t kFields = 7;
}  // namespace

std::vector<RouteLayerRow> ReadRouteLayerTable(const std::wstring& file)
{
    std::vector<RouteLayerRow> rows;
    if (file.empty() || !host::IsRegularFile(file))
        return rows;
    auto decoded = host::ReadTextFile(file);
    if (!decoded)
        return rows;
    const host::StringList lines = host::Split(decoded->text, L"\n");
    for (std::size_t i = kHeadingLines; i < lines.size(); ++i) {
        std::wstring line = lines[i];
        if (!line.empty() && line.back() == L'\r')
            line.pop_back();
        const host::StringList fields = host::Split(line, L"|");
        if (fields.size() < kFields)
            continue;
        rows.push_back({fields[0], host::WtoI(fields[1]), host::WtoI(fields[2]),
                        host::WtoI(fields[3]), host::WtoI(fields[4]), fields[6]});
    }
    return rows;
}

const RouteLayerRow* RouteLayerFor(const std::vector<RouteLayerRow>& rows,
                                   const std::wstring& folder)
{
    for (std::size_t length = folder.size(); length > 0; --length) {
        const std::wstring_view start = std::wstring_view(folder).substr(0, length);
        for (const RouteLayerRow& row : rows)
            if (host::EqualCaseless(row.folder, start))
                return &row;
    }
    return nullptr;
}

}  // namespace kxtool
