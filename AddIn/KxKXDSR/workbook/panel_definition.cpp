/*
 * Turns the definition text into a start row, a sheet name and a column list, and shapes the
 * values of a sheet row into list cells. A parsed definition is checked with IsValid;
 * ColumnsToRead then separates the "*" mark from the column letters, and the flag it sets chooses
 * the layout CellsOfRow uses. The functions share no state.
 */
#include "AddIn/KxKXDSR/workbook/panel_definition.h"

namespace kxdsr {

namespace {

constexpr const wchar_t* kColumnKeys[] = {L"負荷記号", L"負荷名称", L"容量", L"配線(仕様)",
                                          L"配管材"};

}  // namespace

PanelDefinition ParsePanelDefinition(std::wstring_view text)
{
    PanelDefinition definition;
    for (const std::wstring& raw : host::Split(text, L"\n")) {
        // Splitting at LF leaves the CR of a CR LF ending on the line, so it is removed before the
        // empty test.
        const std::wstring line = host::TrimRight(raw, L"\r");
        if (line.empty() || line.front() == L'#')
            continue;
        const std::size_t comma = line.find(L',');
        if (comma == std::wstring::npos)
            continue;
        const std::wstring key = host::Trim(std::wstring_view(line).substr(0, comma));
        const std::wstring value = host::Trim(std::wstring_view(line).substr(comma + 1));
        if (key == L"取得開始行")
            definition.startRow = value;
        else if (key == L"シート名")
            definition.sheet = value;
        else
            for (const wchar_t* column : kColumnKeys)
                if (key == column)
                    definition.columns.push_back(value);
    }
    return definition;
}

bool IsValid(const PanelDefinition& definition)
{
    // Only presence is checked: a column list of just "*" passes here and is turned away by
    // ReadPanelRows.
    return !definition.startRow.empty() && !definition.sheet.empty() && !definition.columns.empty();
}

PanelColumns ColumnsToRead(const PanelDefinition& definition)
{
    PanelColumns read;
    for (const std::wstring& column : definition.columns) {
        if (column == L"*")
            read.fiveFields = true;
        else
            read.letters.push_back(column);
    }
    return read;
}

host::StringList CellsOfRow(const host::StringList& values, bool fiveFields)
{
    host::StringList cells;
    std::size_t next = 0;
    // A cell takes the next value while more than one is left; the last one stays for the rest.
    const auto take = [&]() -> std::wstring {
        if (values.empty())
            return {};
        // next stops at the last index, so five takes from {a, b} give a, b, b, b, b.
        if (next + 1 < values.size())
            return values[next++];
        return values.back();
    };
    const int counted = fiveFields ? 5 : 3;
    for (int k = 0; k < counted; ++k)
        cells.push_back(take());
    if (!fiveFields) {
        std::wstring rest;
        // Five values a to e leave next at 3, and the fourth cell becomes "de". With {a, b, c}
        // next stays at 2, so the fourth cell is c again.
        for (std::size_t i = next; i < values.size(); ++i)
            rest += values[i];
        cells.push_back(values.empty() ? std::wstring() : rest);
    }
    return cells;
}

}  // namespace kxdsr
