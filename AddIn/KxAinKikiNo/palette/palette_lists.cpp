/*
 * Filters and searches rows already held in memory; nothing here reads files or touches the
 * palette's state. The results are copies, so a caller may change the source tables afterwards.
 */
#include "AddIn/KxAinKikiNo/palette/palette_lists.h"

#include "host/base/text.h"

namespace kikino {

namespace {

// Fields count from 1, as in the table descriptions, and a field beyond the row's end reads as
// empty. Passing 0 is not allowed, because field - 1 would wrap around.
std::wstring TrimmedField(const std::vector<std::wstring>& row, std::size_t field)
{
    return row.size() >= field ? host::Trim(row[field - 1]) : std::wstring();
}

}  // namespace

std::vector<std::wstring> WorkItemsOf(const TableRows& attributeRows, Category category)
{
    std::vector<std::wstring> items;
    for (const auto& row : attributeRows) {
        if (TrimmedField(row, 1) != L"S501")
            continue;
        const std::wstring code = TrimmedField(row, 2);
        // A missing code gives a null character, which fits neither category. "E10" counts as 電気,
        // "A10" and "P10" as 機械, and another first letter as neither.
        const wchar_t first = code.empty() ? L'\0' : code.front();
        const bool wanted = category == Category::Electrical ? first == L'E'
                                                             : first == L'A' || first == L'P';
        if (wanted)
            items.push_back(TrimmedField(row, 3));
    }
    return items;
}

TableRows ShapeRowsOf(const TableRows& shapeRows)
{
    TableRows rows;
    for (const auto& row : shapeRows)
        if (!row.empty() && !row.front().empty())
            rows.push_back(row);
    return rows;
}

std::vector<std::wstring> SymbolsOf(const TableRows& specRows)
{
    std::vector<std::wstring> symbols;
    for (const auto& row : specRows)
        if (!row.empty() && !row.front().empty())
            symbols.push_back(host::Trim(row.front()));
    return symbols;
}

std::optional<std::vector<std::wstring>> SymbolRow(const TableRows& currentList,
                                                   const std::wstring& text)
{
    const std::wstring symbol = host::Trim(text);
    if (symbol.empty())
        return std::nullopt;
    for (const auto& row : currentList)
        if (TrimmedField(row, 1) == symbol)
            return row;
    return std::nullopt;
}

}  // namespace kikino
