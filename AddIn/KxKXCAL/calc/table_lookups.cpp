// Look-ups over the loaded calculation tables: sizes of a pipe kind, symbol text sizes, pipe-kind
// coefficients, named-table rows, gas values, refrigerant table names and pipe symbols.
#include "AddIn/KxKXCAL/app/main_plugin.h"
#include "AddIn/KxKXCAL/app/strings.h"
#include "AddIn/KxKXCAL/calc/cal_com_func.h"

#include "host/base/numbers.h"
#include "host/base/text.h"

#include <optional>

namespace {

namespace res = kxcal::res;

// The row of the kind with the smallest size that passes the test; the first among equals.
template <typename Test>
const CalPipeSizeRow* SmallestSizeWhere(const std::vector<CalPipeSizeRow>& rows,
                                        std::wstring_view pipeKind, Test passes)
{
    const std::wstring kind = host::Trim(pipeKind);
    const CalPipeSizeRow* best = nullptr;
    for (const CalPipeSizeRow& row : rows)
        if (host::Trim(row.kind) == kind && passes(row) &&
            (best == nullptr || row.size < best->size))
            best = &row;
    return best;
}

std::wstring RefrigerantSize(cKXCAL_ComFunc& calc, int unitKind, std::wstring_view entry,
                             std::size_t which)
{
    if (!calc.LoadUnitPipeSizeTable(unitKind))
        return {};
    const std::wstring wanted = host::Trim(entry);
    for (const CalUnitPipeSizeRow& row : calc.Tables().unitPipeSizes)
        if (row.unitKind == unitKind && host::Trim(row.entry) == wanted)
            return row.tableNames[which];
    return {};
}

// The row's sizes as the sizing writes them into S120: liquid x gas, or liquid x discharge gas x
// suction gas for a three-pipe row (the table file keeps the last pipe in its third column).
std::wstring PipeRowSizeText(const CalPipeSymbolRow& row)
{
    if (row.threePipe == 0)
        return row.dimensions[0] + L"x" + row.dimensions[2];
    return row.dimensions[0] + L"x" + row.dimensions[1] + L"x" + row.dimensions[2];
}

}  // namespace

bool cKXCAL_ComFunc::GetSymbolTextSize(std::wstring_view symbolFile, double& size)
{
    size = 0.0;
    if (!LoadSymbolTextSizes())
        return false;
    std::wstring_view name = symbolFile;
    if (const std::size_t dot = name.rfind(L'.'); dot != std::wstring_view::npos)
        name = name.substr(0, dot);
    const std::wstring wanted = host::Trim(name);
    for (const CalSymbolTextSizeRow& row : m_tables.symbolTextSizes) {
        if (host::Trim(row.name) == wanted) {
            size = row.size;
            return true;
        }
    }
    return false;
}

double cKXCAL_ComFunc::GetPipeKindCoefficient(std::wstring_view pipeKind)
{
    const std::wstring table = kxcal::LoadText(res::kPipeKindTable);
    if (!LoadNamedTable(table))
        return 0.0;
    const std::wstring kind = host::Trim(pipeKind);
    for (const CalNamedRow& row : m_tables.namedRows)
        if (row.table == table && host::Trim(row.columns[0]) == kind)
            return host::WtoF(row.columns[1].c_str());
    return 0.0;
}

double cKXCAL_ComFunc::RoundUpToTableSize(std::wstring_view pipeKind, double size) const
{
    const CalPipeSizeRow* row = SmallestSizeWhere(
        m_tables.pipeSizes, pipeKind, [&](const CalPipeSizeRow& r) { return r.size >= size; });
    return row != nullptr ? row->size : size;
}

double cKXCAL_ComFunc::GetNextLargerSize(std::wstring_view pipeKind, double size) const
{
    const CalPipeSizeRow* row = SmallestSizeWhere(
        m_tables.pipeSizes, pipeKind, [&](const CalPipeSizeRow& r) { return r.size > size; });
    return row != nullptr ? row->size : 0.0;
}

bool cKXCAL_ComFunc::HasNominalSize(std::wstring_view pipeKind, double size)
{
    if (!LoadPipeSizeTable(pipeKind))
        return true;  // without a table every size is taken as it is
    return SmallestSizeWhere(m_tables.pipeSizes, pipeKind,
                             [&](const CalPipeSizeRow& r) { return r.size == size; }) != nullptr;
}

bool cKXCAL_ComFunc::GetNamedTableRows(std::wstring_view tableName, std::vector<CalNamedRow>& rows)
{
    rows.clear();
    if (!LoadNamedTable(tableName))
        return false;
    for (const CalNamedRow& row : m_tables.namedRows)
        if (row.table == tableName)
            rows.push_back(row);
    return !rows.empty();
}

double cKXCAL_ComFunc::GetGasValue(std::wstring_view gas)
{
    const std::wstring table = kxcal::LoadText(res::kGasTable);
    if (!LoadNamedTable(table))
        return 0.0;
    const std::wstring wanted = host::Trim(gas);
    for (const CalNamedRow& row : m_tables.namedRows)
        if (row.table == table && host::Trim(row.columns[0]) == wanted)
            return host::WtoF(row.columns[1].c_str());
    return 0.0;
}

bool cKXCAL_ComFunc::GetRefrigerantRows(int unitKind, std::vector<CalUnitPipeSizeRow>& rows)
{
    rows.clear();
    if (!LoadUnitPipeSizeTable(unitKind))
        return false;
    rows = m_tables.unitPipeSizes;  // both kinds when both are loaded
    return true;
}

std::wstring cKXCAL_ComFunc::GetRefrigerantSize1(int unitKind, std::wstring_view entry)
{
    return RefrigerantSize(*this, unitKind, entry, 0);
}

std::wstring cKXCAL_ComFunc::GetRefrigerantSize2(int unitKind, std::wstring_view entry)
{
    return RefrigerantSize(*this, unitKind, entry, 1);
}

std::wstring cKXCAL_ComFunc::GetRefrigerantSize3(int unitKind, std::wstring_view entry)
{
    return RefrigerantSize(*this, unitKind, entry, 2);
}

bool cKXCAL_ComFunc::FindPipeSymbol(host::ObjectId part, int selector, int unitKind,
                                    const std::array<std::wstring, 3>& sizes,
                                    std::wstring& firstSymbol, std::wstring& secondSymbol)
{
    firstSymbol.clear();
    secondSymbol.clear();
    std::wstring dimension;
    if (kxcal::CalMain_GetAttData(part, L"S120", dimension) == 0)
        return false;
    const std::size_t chosen = selector == 0 ? 0 : selector == 1 ? 1 : 2;
    const std::wstring& table = sizes[chosen];
    if (!IsPipeSymbolLoaded(unitKind, table) && !LoadRefrigerantSizeTable(unitKind, table))
        return false;
    // A table whose file holds its header only loads no row: there is nothing to fall back on.
    if (m_tables.pipeSymbols.empty())
        return false;
    const auto matching = [&](const std::wstring& name) -> const CalPipeSymbolRow* {
        for (const CalPipeSymbolRow& row : m_tables.pipeSymbols)
            if (row.unitKind == unitKind && row.tableName == name &&
                PipeRowSizeText(row) == dimension)
                return &row;
        return nullptr;
    };
    const CalPipeSymbolRow* found = matching(table);
    // A selector read back from a piece may name another of the record's tables than the one
    // its size came from: the size is looked for in those before the first row stands in.
    for (std::size_t other = 0; found == nullptr && other < sizes.size(); ++other) {
        if (other == chosen || sizes[other].empty() || sizes[other] == table)
            continue;
        if (IsPipeSymbolLoaded(unitKind, sizes[other]) ||
            LoadRefrigerantSizeTable(unitKind, sizes[other]))
            found = matching(sizes[other]);
    }
    if (found == nullptr)
        found = &m_tables.pipeSymbols.front();
    firstSymbol = found->symbolText;
    secondSymbol = found->symbolFile;
    return true;
}
