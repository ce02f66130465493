// The design manager's attribute grid filled from a part table.
#include "tarvo/common/windows/part_attr_pane.h"

#include "kxcomn/data/tables.h"

#include <algorithm>
#include <cstddef>

namespace {

constexpr std::size_t kPartGridIdField = 2;
constexpr std::size_t kPartGridLastField = 8;
constexpr std::size_t kTabFilterField = 3;

}  // namespace

CAttGridView::CAttGridView() = default;
CAttGridView::~CAttGridView() = default;

host::StringList PartGridIdFilter(const host::StringList& tabRow)
{
    host::StringList filter;
    if (tabRow.size() <= kTabFilterField)
        return filter;
    for (std::wstring& id : host::Split(tabRow[kTabFilterField], L",")) {
        if (id != L"-")
            filter.push_back(std::move(id));
    }
    return filter;
}

host::StringList PartGridLines(const std::vector<host::StringList>& rows,
                               const host::StringList& filter)
{
    host::StringList lines;
    for (const host::StringList& row : rows) {
        if (row.size() <= kPartGridLastField)
            continue;
        if (!filter.empty() &&
            std::find(filter.begin(), filter.end(), row[kPartGridIdField]) == filter.end())
            continue;
        host::StringList fields(row.begin() + kPartGridIdField,
                                row.begin() + kPartGridLastField + 1);
        lines.push_back(host::Join(fields, L"|"));
    }
    return lines;
}

void ShowPartAttributesInGrid(CAttGridView& view, const std::wstring& path,
                              const host::StringList& filter)
{
    const std::wstring shown = view.GridFile();
    view.SetGridFile({});
    if (path.empty()) {
        const host::StringList none;
        view.AddGrid(L"", &none);
        return;
    }
    if (host::EqualCaseless(path, shown))
        return;
    const auto rows = kxcomn::ReadTable(path, 0, kxcomn::ColumnSelection(), L'|');
    if (!rows || rows->empty())
        return;
    view.SetGridFile(path);
    const host::StringList lines = PartGridLines(*rows, filter);
    view.AddGrid(L"", &lines);
}
