// The design manager's attribute grid filled from a part table or from a placed part's record.
#include "tarvo/common/windows/part_attr_pane.h"

#include "kxcomn/data/tables.h"
#include "tarvo/common/settings_access.h"

#include "host/base/text.h"

#include <algorithm>
#include <cstddef>
#include <optional>

namespace {

// Positions in a split part table row. A grid line takes fields 2 to 8, seven in all, so a row
// must have at least nine fields to be usable.
constexpr std::size_t kPartGridIdField = 2;
constexpr std::size_t kPartGridLastField = 8;
// Position in a tab's row of the comma-separated list of attribute IDs the tab lets through.
constexpr std::size_t kTabFilterField = 3;
// A placed part's attribute: ID, value, type, input flag, number, display flag; its grid line ends
// with this seventh field.
constexpr std::size_t kEntityElementFields = 6;
// Closes each grid line of a placed part, so that its six fields become seven, the same number a
// part table line has.
constexpr wchar_t kEntityGridLastField[] = L"1";

// An empty filter lets every ID through; otherwise the ID must equal an entry exactly, case
// included.
bool PassesFilter(const host::StringList& filter, const std::wstring& id)
{
    return filter.empty() || std::find(filter.begin(), filter.end(), id) != filter.end();
}

}  // namespace

CAttGridView::CAttGridView() = default;
CAttGridView::~CAttGridView() = default;

host::StringList PartGridIdFilter(const host::StringList& tabRow)
{
    host::StringList filter;
    // A row of three fields or fewer has no field 3, and the empty result then means no
    // restriction to PassesFilter.
    if (tabRow.size() <= kTabFilterField)
        return filter;
    for (std::wstring& id : host::Split(tabRow[kTabFilterField], L",")) {
        // A list that holds nothing but "-" also ends up empty and so shows all IDs. Example:
        // "S401,-,S402" gives S401 and S402.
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
        if (!PassesFilter(filter, row[kPartGridIdField]))
            continue;
        // The end iterator is one past field 8, which the size check above has proved to exist.
        host::StringList fields(row.begin() + kPartGridIdField,
                                row.begin() + kPartGridLastField + 1);
        lines.push_back(host::Join(fields, L"|"));
    }
    return lines;
}

void ShowPartAttributesInGrid(CAttGridView& view, const std::wstring& path,
                              const host::StringList& filter)
{
    // The old path is copied before it is cleared, because the comparison below still needs it.
    // Clearing first means that each early return leaves the view with no remembered table.
    const std::wstring shown = view.GridFile();
    view.SetGridFile({});
    if (path.empty()) {
        const host::StringList none;
        // The grid is given an empty list here, which differs from the returns further down, where
        // AddGrid is not called and the lines stay.
        view.AddGrid(L"", &none);
        return;
    }
    if (host::EqualCaseless(path, shown))
        return;
    const auto rows = kxcomn::ReadTable(path, 0, kxcomn::ColumnSelection(), L'|');
    if (!rows || rows->empty())
        return;
    // The path is stored only once the table has given rows, so GridFile does not name a table
    // that could not be read.
    view.SetGridFile(path);
    const host::StringList lines = PartGridLines(*rows, filter);
    view.AddGrid(L"", &lines);
}

// Appends to out in pairs, ID then value, without clearing it first. Names and values are walked
// together and the shorter list sets the end.
void ReadGridAttributes(const CAttGridView& view, host::StringList& out)
{
    host::StringList names;
    host::StringList values;
    view.GetAttAll(names, values);
    std::optional<std::vector<host::StringList>> parameters;
    for (std::size_t i = 0; i < names.size() && i < values.size(); ++i) {
        const std::wstring& name = names[i];
        // The ID stands between the first blank, if there is one, and the next bar. Example: "1
        // S401|x" has its blank at 1, so start is 2 and the ID is "S401"; "S401" alone is taken
        // whole.
        const std::size_t blank = name.find(L' ');
        const std::size_t start = blank == std::wstring::npos ? 0 : blank + 1;
        const std::wstring id = name.substr(start, name.find(L'|', start) - start);
        std::wstring value = values[i];
        // A coded attribute shows its text; the parameter table gives the stored code back.
        if (!name.empty() && name.front() == L'1') {
            // The parameter table is read at the first coded attribute and kept for the rest of
            // the loop. A failed read is kept as an empty table, so it isn't tried again for each
            // line.
            if (!parameters) {
                const std::wstring file = tarvo::JoinPath(
                    tarvo::ReadSetting(L"環境設定", L"標準部品"), L"属性IDパラメータ.csv");
                auto rows = kxcomn::ReadTable(file, 0, kxcomn::ColumnSelection(), L'|');
                parameters = rows ? std::move(*rows) : std::vector<host::StringList>{};
            }
            for (const host::StringList& row : *parameters)
                if (row.size() >= 3 && host::EqualCaseless(row[0], id) &&
                    host::EqualCaseless(row[2], value)) {
                    // Column 0 of the parameter row is the ID, column 2 the text shown and column
                    // 1 the stored code; the first matching row wins.
                    value = row[1];
                    break;
                }
        }
        out.push_back(id);
        out.push_back(value);
    }
}

host::StringList EntityGridLines(const host::StringList& elements, const host::StringList& filter)
{
    host::StringList lines;
    for (const std::wstring& element : elements) {
        const host::StringList fields = host::Split(element, L"|");
        // The size is checked first, so fields[0] is read only from an element that has it.
        if (fields.size() < kEntityElementFields || !PassesFilter(filter, fields[0]))
            continue;
        // Every field gets a bar behind it, so the closing "1" becomes a field of its own.
        // Example: "S008|A|1|1|99|1|" becomes "S008|A|1|1|99|1|1".
        std::wstring line;
        for (std::size_t i = 0; i < kEntityElementFields; ++i)
            line += fields[i] + L"|";
        lines.push_back(line + kEntityGridLastField);
    }
    return lines;
}

void ShowEntityAttributesInGrid(CAttGridView& view, const host::StringList& elements,
                                const host::StringList& filter)
{
    if (elements.empty())
        return;
    const host::StringList lines = EntityGridLines(elements, filter);
    view.AddGrid(L"", &lines);
}

void SetGridValue(CAttGridView& view, const std::wstring& id, const std::wstring& value)
{
    view.SetValue(id, value);
}
