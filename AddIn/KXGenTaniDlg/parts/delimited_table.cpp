#include "AddIn/KXGenTaniDlg/parts/delimited_table.h"

#include "host/base/encoding.h"
#include "host/base/numbers.h"
#include "host/base/paths.h"

#include <algorithm>
#include <cwchar>

namespace gentani {

bool IsColumnListed(int column, const wchar_t* list)
{
    if (list == nullptr)
        return true;
    for (const wchar_t* item = list;;) {
        if (static_cast<int>(std::wcstol(item, nullptr, 10)) == column)
            return true;
        const wchar_t* comma = std::wcschr(item, L',');
        if (comma == nullptr)
            return false;
        item = comma + 1;
    }
}

int ReadDelimitedTable(const std::wstring& path, std::vector<host::StringList>& rows,
                       int skipLines, const wchar_t* columns, wchar_t separator)
{
    rows.clear();
    if (separator == L'\0')
        return -1;
    const auto decoded = host::ReadTextFile(host::NormalizePath(path));
    if (!decoded)
        return -1;
    const host::StringList lines = host::Split(decoded->text, L"\n");
    for (std::size_t i = static_cast<std::size_t>(std::max(skipLines, 0)); i < lines.size(); ++i) {
        const std::wstring line = host::TrimRight(lines[i]);
        if (line.empty())
            continue;
        host::StringList row;
        const host::StringList fields = host::Split(line, std::wstring(1, separator));
        for (std::size_t column = 0; column < fields.size(); ++column)
            if (ColumnSelected(columns, static_cast<int>(column) + 1))
                row.push_back(host::TrimRight(fields[column]));
        rows.push_back(std::move(row));
    }
    return rows.empty() ? -1 : 0;
}

}  // namespace gentani
