// The loaders of the calculation tables: which file each reads, which columns go into which
// field of its rows, and when a load is skipped because the table is there already.
#include "AddIn/KxKXCAL/app/strings.h"
#include "AddIn/KxKXCAL/calc/cal_com_func.h"

#include "host/base/numbers.h"

#include <cstddef>

namespace {

using kxcal::CalField;
using kxcal::CalNumber;
using Rows = std::vector<std::vector<std::wstring>>;
namespace res = kxcal::res;

// The loaders append typed rows to the vectors of m_tables. Each one first asks the matching test
// whether its rows are there, then resolves path and separator, reads through ReadRows and
// converts the fields by column position. The test has to come first because rows are added to
// those present, not exchanged for them. True means the table was there or its file was read, even
// if it held no row; such a table still counts as not loaded, and the next call reads it again.
constexpr wchar_t kNamedTableSeparator[] = L",";

// Every loader reads through here, so the count of files read is kept in one place.
bool ReadRows(CalTables& tables, const std::wstring& path, std::wstring_view separator, Rows& rows)
{
    // The path functions return an empty string for a file that does not exist. It is refused
    // before the counter, so fileReads counts attempts to read, including those that fail.
    if (path.empty() || separator.empty())
        return false;
    ++tables.fileReads;
    return kxcal::ReadCalTableFile(path, separator, rows);
}

}  // namespace

// All pipe kinds share one vector, so each row carries its kind. It is stored as passed; the
// look-ups trim both sides when they compare.
bool cKXCAL_ComFunc::LoadPipeSizeTable(std::wstring_view pipeKind)
{
    if (IsPipeSizeTableLoaded(pipeKind))
        return true;
    Rows rows;
    if (!ReadRows(m_tables, GetPipeSizeTablePath(pipeKind), GetFieldSeparator(), rows))
        return false;
    for (const auto& fields : rows) {
        CalPipeSizeRow& row = m_tables.pipeSizes.emplace_back();
        row.kind = std::wstring(pipeKind);
        row.size = CalNumber(fields, 0);
        // Column 0 is the size, so the numbers start one column later: numbers[0] comes from
        // column 1.
        for (std::size_t i = 0; i < row.numbers.size(); ++i)
            row.numbers[i] = CalNumber(fields, 1 + i);
        row.equivalent = CalNumber(fields, 4);
        row.texts = {CalField(fields, 5), CalField(fields, 6)};
    }
    return true;
}

bool cKXCAL_ComFunc::LoadSimultaneousUseTable(int table)
{
    if (AreUsageRatesLoaded())
        return true;
    // Any value but 1 becomes 2, the same split GetUsageRateTablePath makes. The rows thus carry
    // one of the two numbers that AreUsageRatesLoaded looks for.
    const int number = table == 1 ? 1 : 2;
    Rows rows;
    if (!ReadRows(m_tables, GetUsageRateTablePath(number), GetFieldSeparator(), rows))
        return false;
    for (const auto& fields : rows)
        m_tables.usageRates.push_back(
            {number, host::WtoL(CalField(fields, 0).c_str()), CalNumber(fields, 1)});
    return true;
}

bool cKXCAL_ComFunc::LoadDrainUnitTable()
{
    if (AreDrainUnitsLoaded())
        return true;
    Rows rows;
    if (!ReadRows(m_tables, GetDrainUnitTablePath(), GetFieldSeparator(), rows))
        return false;
    for (const auto& fields : rows)
        m_tables.drainUnits.push_back({CalNumber(fields, 0), CalNumber(fields, 1)});
    return true;
}

// Column 0 must hold the symbol name without an extension, because GetSymbolTextSize cuts the
// extension off the name it looks for but not off the row's.
bool cKXCAL_ComFunc::LoadSymbolTextSizes()
{
    if (AreSymbolTextSizesLoaded())
        return true;
    Rows rows;
    if (!ReadRows(m_tables, GetSymbolTextSizePath(), GetFieldSeparator(), rows))
        return false;
    for (const auto& fields : rows)
        m_tables.symbolTextSizes.push_back({CalField(fields, 0), CalNumber(fields, 1)});
    return true;
}

// Rows keep the kind as passed, though every kind other than 1 reads the same file. Kinds 0 and 2
// would each get their own copy of its rows.
bool cKXCAL_ComFunc::LoadUnitPipeSizeTable(int unitKind)
{
    if (IsRefrigerantKindLoaded(unitKind))
        return true;
    Rows rows;
    if (!ReadRows(m_tables, GetRefrigerantTablePath(unitKind), GetFieldSeparator(), rows))
        return false;
    // The three names after the entry keep their column order, because RefrigerantSize picks them
    // by index.
    for (const auto& fields : rows)
        m_tables.unitPipeSizes.push_back(
            {unitKind,
             CalField(fields, 0),
             {CalField(fields, 1), CalField(fields, 2), CalField(fields, 3)}});
    return true;
}

// Rows are keyed by unit kind and table name together, so one file used under two kinds is loaded
// once for each.
bool cKXCAL_ComFunc::LoadRefrigerantSizeTable(int unitKind, std::wstring_view tableName)
{
    if (IsPipeSymbolLoaded(unitKind, tableName))
        return true;
    Rows rows;
    if (!ReadRows(m_tables, GetCalcFilePath(tableName), GetFieldSeparator(), rows))
        return false;
    // An empty file must leave here, since the header test below reads the first row.
    if (rows.empty())
        return true;
    // The first data line says whether the table is a three-pipe one; it is no row.
    const std::wstring header = kxcal::LoadText(res::kThreePipeHeader);
    const bool threePipe = rows.front().size() == 1 && rows.front().front() == header;
    for (std::size_t r = 1; r < rows.size(); ++r) {
        const auto& fields = rows[r];
        CalPipeSymbolRow& row = m_tables.pipeSymbols.emplace_back();
        row.unitKind = unitKind;
        row.tableName = std::wstring(tableName);
        row.threePipe = threePipe ? 1 : 0;
        row.capacity = CalNumber(fields, 0);
        row.second = CalNumber(fields, 1);
        row.dimensions[0] = CalField(fields, 2);
        // Both layouts put the last pipe into dimensions[2], where PipeRowSizeText expects it. A
        // two-pipe line with "6.4" and "12.7" in columns 2 and 3 fills dimensions[0] and [2],
        // leaves [1] empty and reads as "6.4x12.7".
        if (threePipe) {
            row.dimensions[1] = CalField(fields, 3);
            row.dimensions[2] = CalField(fields, 4);
            row.symbolText = CalField(fields, 5);
            row.symbolFile = CalField(fields, 6);
        } else {
            row.dimensions[2] = CalField(fields, 3);
            row.symbolText = CalField(fields, 4);
            row.symbolFile = CalField(fields, 5);
            if (fields.size() > 6)
                row.symbolFile = fields[6];  // a seventh column overrides the file name
        }
    }
    return true;
}

// Named tables are split at commas whatever separator is configured. The columns stay text, and
// look-ups such as GetGasValue convert them when needed.
bool cKXCAL_ComFunc::LoadNamedTable(std::wstring_view tableName)
{
    if (IsNamedTableLoaded(tableName))
        return true;
    Rows rows;
    if (!ReadRows(m_tables, GetCalcFilePath(tableName), kNamedTableSeparator, rows))
        return false;
    for (const auto& fields : rows) {
        CalNamedRow& row = m_tables.namedRows.emplace_back();
        row.table = std::wstring(tableName);
        for (std::size_t i = 0; i < row.columns.size(); ++i)
            row.columns[i] = CalField(fields, i);
    }
    return true;
}
