/*
 * Looks up single rows in two "|"-separated text tables. Both look-ups read the table first and
 * return -1 before touching an output, so a caller can tell an unreadable table from a row that is
 * not there, which still returns 0.
 */
#include "AddIn/KXCeq/export/export_tables.h"

#include "AddIn/KXCeq/tables/exchange_folders.h"
#include "AddIn/KXCeq/tables/table_lines.h"

namespace kxceq {

int DuctShapeRow(const std::wstring& partName, std::wstring& pairs)
{
    const auto lines = ReadExchangeTable(ExchangeTablePath(L"ダクト形状寸法データ対応表.csv"));
    if (!lines)
        return -1;
    pairs.clear();
    for (const std::wstring& line : *lines) {
        const std::size_t bar = line.find(L'|');
        if (bar == std::wstring::npos)
            continue;
        // Only the table's key is trimmed; partName is compared as given. The first matching row
        // wins.
        if (TrimmedKey(std::wstring_view(line).substr(0, bar)) == partName) {
            pairs = line.substr(bar + 1);
            break;
        }
    }
    return 0;
}

int UseTableLookup(std::wstring& a, std::wstring& b, std::wstring& c, int mode)
{
    const auto lines = ReadExchangeTable(ExchangeTablePath(L"用途対応表(出力).csv"));
    if (!lines)
        return -1;
    if (mode != kUseByName && mode != kUseByCode)
        return 0;
    for (const std::wstring& line : *lines) {
        // Splitting from the right lets the first column hold bars: "X|Y|5|7" gives A "X|Y", B "5"
        // and C "7". A row whose last bar is its first character is skipped, which also keeps
        // lastBar - 1 in range.
        const std::size_t lastBar = line.rfind(L'|');
        if (lastBar == std::wstring::npos || lastBar == 0)
            continue;
        const std::size_t middleBar = line.rfind(L'|', lastBar - 1);
        if (middleBar == std::wstring::npos)
            continue;
        const std::wstring rowA = TrimmedKey(std::wstring_view(line).substr(0, middleBar));
        const std::wstring rowB = line.substr(middleBar + 1, lastBar - middleBar - 1);
        const std::wstring rowC = line.substr(lastBar + 1);
        if (mode == kUseByName ? rowA == a : rowB == b) {
            (mode == kUseByName ? b : a) = mode == kUseByName ? rowB : rowA;
            c = rowC;
            return 0;
        }
    }
    if (mode == kUseByName) {
        b = L"0";
        c = L"0";
    } else {
        a.clear();
        c.clear();
    }
    return 0;
}

}  // namespace kxceq
