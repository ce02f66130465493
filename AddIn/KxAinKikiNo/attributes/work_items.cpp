/*
 * Looks work items up in the attribute table in both directions through one shared search, and
 * derives the palette category from a code's first letter.
 */
#include "AddIn/KxAinKikiNo/attributes/work_items.h"

#include "host/base/text.h"

namespace kikino {

namespace {

// Field `wanted` (1-based) of the first row whose trimmed field `key` is text.
std::optional<std::wstring> FieldOfFirstRow(const TableRows& rows, std::size_t key,
                                            const std::wstring& text, std::size_t wanted)
{
    // Rows too short for either field are passed over. Only the table's key is trimmed: the text
    // sought must come without outer spaces, and the field returned keeps its own.
    for (const auto& row : rows)
        if (row.size() >= key && row.size() >= wanted && host::Trim(row[key - 1]) == text)
            return row[wanted - 1];
    return std::nullopt;
}

}  // namespace

std::optional<std::wstring> WorkItemCode(const TableRows& rows, const std::wstring& workItem)
{
    return FieldOfFirstRow(rows, 3, workItem, 2);
}

std::optional<std::wstring> WorkItemOfCode(const TableRows& rows, const std::wstring& code)
{
    return FieldOfFirstRow(rows, 2, code, 3);
}

std::optional<Category> CategoryForCode(const std::wstring& code, Category current)
{
    // Must come before front(), which needs a character.
    if (code.empty())
        return std::nullopt;
    const wchar_t first = code.front();
    // A category is returned only when it differs from the current one: "E1" gives Electrical
    // while Mechanical is shown, and none while Electrical is.
    if ((first == L'A' || first == L'P') && current != Category::Mechanical)
        return Category::Mechanical;
    if (first == L'E' && current == Category::Mechanical)
        return Category::Electrical;
    return std::nullopt;
}

}  // namespace kikino
