#include "AddIn/KXCeq/tables/route_tables.h"

#include "AddIn/KXCeq/exchange_state.h"
#include "AddIn/KXCeq/tables/exchange_folders.h"
#include "AddIn/KXCeq/tables/table_lines.h"

#include "host/base/text.h"

#include <vector>

namespace kxceq {
namespace {

// A row is key|route part|link fields. The link fields are the short form (pipes: at most use,
// material and standard; ducts: use and material) or a route's whole link after its kind: nine
// fields closed by a bar. A row of another count, or of a key alone, is a row damaged or written
// for another table; taken, it would draw its pieces with a wrong part or link text.
constexpr std::size_t kMostShortPipeFields = 5;
constexpr std::size_t kMostShortDuctFields = 4;
constexpr std::size_t kWholeLinkRowFields = 12;  // key, part, nine link fields, the closing bar

bool RowHolds(const host::StringList& fields, std::size_t mostShort)
{
    if (fields.size() >= 2 && fields.size() <= mostShort)
        return true;
    return fields.size() == kWholeLinkRowFields && fields.back().empty();
}

bool TableRowsHold(const std::wstring& table, const host::StringList& lines,
                   const std::vector<int>& lineNumbers, std::size_t mostShort)
{
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const host::StringList fields = host::Split(lines[i], L"|", true);
        if (RowHolds(fields, mostShort))
            continue;
        SayRefusedRow(table, lineNumbers[i],
                      L"a row of " + std::to_wstring(fields.size()) + L" fields, not 2 to " +
                          std::to_wstring(mostShort) + L" (key|route part|link fields) or " +
                          std::to_wstring(kWholeLinkRowFields - 1) +
                          L" closed by a bar (a whole link); the table is not used");
        return false;
    }
    return true;
}

}  // namespace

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
    std::vector<int> lineNumbers;
    const auto lines = ReadExchangeTable(table, &lineNumbers);
    if (!lines ||
        !TableRowsHold(table, *lines, lineNumbers,
                       piece->kind == kPipeElement ? kMostShortPipeFields : kMostShortDuctFields))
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
