/*
 * Flattens dialog rows into value lists and builds the question shown before they are registered.
 * SizeRowsQuestion looks at the raw fields and not at the flattened values, so neither depends on
 * the other having run.
 */
#include "AddIn/KXOStdInfo/size/size_rows.h"

#include "host/base/numbers.h"

#include <algorithm>

namespace kxostd {

std::vector<std::wstring> SizeRowValuesOf(const SizeRowFields& row)
{
    std::vector<std::wstring> values;
    // Symbol "A" and number "1" give "A-1"; "A" alone gives "A" with no dash. One entry is pushed
    // in either case, so the sizes start at index 1.
    if (!row.symbol.empty() && !row.number.empty())
        values.push_back(row.symbol + L"-" + row.number);
    else
        values.push_back(row.symbol.empty() ? row.number : row.symbol);
    values.insert(values.end(), row.sizes.begin(), row.sizes.end());
    values.push_back(row.count);
    return values;
}

bool IsEmptySizeRow(const std::vector<std::wstring>& values)
{
    return std::all_of(values.begin(), values.end(),
                       [](const std::wstring& value) { return value.empty(); });
}

std::optional<std::wstring> SizeRowsQuestion(const std::vector<SizeRowFields>& rows)
{
    bool missingSymbol = false;
    bool badValue = false;
    const auto bad = [](const std::wstring& text) { return text.empty() || host::WtoI(text) == 0; };
    for (const SizeRowFields& row : rows) {
        // A number alone counts as a symbol here; the flag needs both fields empty.
        missingSymbol = missingSymbol || (row.symbol + row.number).empty();
        badValue =
            badValue || std::any_of(row.sizes.begin(), row.sizes.end(), bad) || bad(row.count);
    }
    if (missingSymbol && badValue)
        return L"記号が入力されていない行があります.\nサイズまたは台数で不正な値があります.\n"
               L"そのまま登録しますか?";
    if (missingSymbol)
        return L"記号が入力されていない行があります.\nそのまま登録しますか?";
    if (badValue)
        return L"サイズまたは台数で不正な値があります.\nそのまま登録しますか?";
    return std::nullopt;
}

}  // namespace kxostd
