#include "AddIn/KxPipeTool/library/use_list.h"

#include "kxcomn/data/tables.h"

#include "host/base/paths.h"

#include <algorithm>
#include <utility>

namespace kxpipetool {
namespace fs = std::filesystem;

std::vector<PipeUse> LoadUseRows(const fs::path& routeFolder)
{
    std::vector<PipeUse> rows;
    for (const std::wstring& category : ListNames(routeFolder, L"配管")) {
        const fs::path categoryFolder = routeFolder / host::ToPath(category);
        for (const std::wstring& use : ListNames(categoryFolder, category)) {
            PipeUse row{category, use, {}, {}, {}};
            const fs::path pro = categoryFolder / host::ToPath(use) / host::ToPath(use + L".pro");
            // Two heading lines, then the settings: line symbol, line weight, linetype.
            if (auto table = kxcomn::ReadTable(pro, 2, kxcomn::ColumnSelection(), L'|')) {
                host::StringList fields;
                for (host::StringList& line : *table)
                    fields.insert(fields.end(), line.begin(), line.end());
                if (fields.size() > 0)
                    row.lineSymbol = fields[0];
                if (fields.size() > 1)
                    row.lineWeight = fields[1];
                if (fields.size() > 2)
                    row.linetype = fields[2];
            }
            rows.push_back(std::move(row));
        }
    }
    return rows;
}

std::size_t InsertionIndex(const std::vector<PipeUse>& rows, std::wstring_view category)
{
    bool met = false;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (rows[i].category == category)
            met = true;
        else if (met)
            return i;
    }
    return rows.size();
}

std::size_t MoveRow(std::vector<PipeUse>& rows, std::size_t index, int step)
{
    if (index >= rows.size())
        return index;
    if ((step < 0 && index == 0) || (step > 0 && index + 1 >= rows.size()))
        return index;
    const std::size_t other = step < 0 ? index - 1 : index + 1;
    std::swap(rows[index], rows[other]);
    return other;
}

std::size_t MoveRowToEnd(std::vector<PipeUse>& rows, std::size_t index, bool toTop)
{
    if (index >= rows.size())
        return index;
    const auto at = rows.begin() + static_cast<std::ptrdiff_t>(index);
    if (toTop) {
        std::rotate(rows.begin(), at, at + 1);
        return 0;
    }
    std::rotate(at, at + 1, rows.end());
    return rows.size() - 1;
}

std::vector<UseRow> OrderRows(const std::vector<PipeUse>& rows)
{
    std::vector<UseRow> pairs;
    for (const PipeUse& row : rows)
        pairs.emplace_back(row.category, row.use);
    return pairs;
}

}  // namespace kxpipetool
