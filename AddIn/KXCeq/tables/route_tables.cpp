#include "AddIn/KXCeq/tables/route_tables.h"

#include "AddIn/KXCeq/exchange_state.h"
#include "AddIn/KXCeq/tables/exchange_folders.h"
#include "AddIn/KXCeq/tables/table_lines.h"

namespace kxceq {

int CeqImport_LookupRouteTable(ExchangeState& state, std::wstring key, std::wstring& routePath,
                               std::wstring& linkText)
{
    const ImportElementRecord* piece = state.importList.cursor;
    if (piece == nullptr)
        return -1;
    std::wstring table;
    if (piece->kind == kPipeElement)
        table = ExchangeTablePath(L"配管経路対応表(読込).csv");
    else if (piece->kind == kDuctElement)
        table = ExchangeTablePath(L"ダクト経路対応表(読込).csv");
    else
        return -1;  // no table for another kind
    if (piece->kind == kDuctElement)
        key = (piece->shapeWord == L"角ダクト" ? L"角ダクト" : L"丸ダクト") + key;
    const auto lines = ReadExchangeTable(table);
    if (!lines)
        return -1;
    for (const std::wstring& line : *lines) {
        const std::size_t bar = line.find(L'|');
        if (bar == std::wstring::npos || TrimmedKey(line.substr(0, bar)) != key)
            continue;
        const std::wstring rest = line.substr(bar + 1);
        const std::size_t pathEnd = rest.find(L'|');
        const std::wstring path = pathEnd == std::wstring::npos ? std::wstring() : rest.substr(0, pathEnd);
        if (!PartsRelativePath(table, key, path))
            return -1;
        routePath = path;
        const std::wstring tail = pathEnd == std::wstring::npos ? rest : rest.substr(pathEnd);
        linkText = piece->kind == kPipeElement ? L"1000\n1" + tail + L"\n"
                                               : L"1000\n2|" + piece->shapeWord + tail + L"\n";
        break;
    }
    return 0;
}

}  // namespace kxceq
