// The calculation tables the calculation object loads from the table files of the system folder
// on first use and keeps until it is reset: one row type per table, in file order, and the count
// of table files read (a look-up served by a loaded table reads none).
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// A row of a pipe kind's size table ("<kind>-RT.CSV"): the kind asked for, the size [mm], three
// numbers the water sizing does not use, the pipe-equivalent number and two texts.
struct CalPipeSizeRow {
    std::wstring kind;
    double size = 0.0;
    std::array<double, 3> numbers{};
    double equivalent = 0.0;
    std::array<std::wstring, 2> texts{};
};

// A simultaneous-use row: table 1 general, 2 flush valves; the fixture count and the rate [%].
struct CalUsageRateRow {
    int table = 0;
    int count = 0;
    double rate = 0.0;
};

// A drainage unit row: the drain size [mm] and the fixture units it may carry.
struct CalDrainUnitRow {
    double size = 0.0;
    double units = 0.0;
};

struct CalSymbolTextSizeRow {
    std::wstring name;  // the symbol file name as written
    double size = 0.0;
};

// A row of a unit pipe size table: the unit kind, the entry chosen in the building-multi dialog
// and the names of the refrigerant size tables for branch flags 0, 1 and 2.
struct CalUnitPipeSizeRow {
    int unitKind = 0;
    std::wstring entry;
    std::array<std::wstring, 3> tableNames{};
};

// A row of a refrigerant size table (the pipe symbols): the unit kind and table name it was
// loaded for, the three-pipe flag of its header, the capacity and a second number, the pipe
// dimension texts and the symbol's text and file name. Dimensions: [0] liquid; for a two-pipe
// table [2] gas, [1] empty; for a three-pipe table [1] discharge gas, [2] suction gas.
struct CalPipeSymbolRow {
    int unitKind = 0;
    std::wstring tableName;
    int threePipe = 0;
    double capacity = 0.0;
    double second = 0.0;
    std::array<std::wstring, 3> dimensions{};
    std::wstring symbolText;
    std::wstring symbolFile;
};

// A row of a small named table (separated by ","): the table's file name and its first five
// columns.
struct CalNamedRow {
    std::wstring table;
    std::array<std::wstring, 5> columns{};
};

struct CalTables {
    std::vector<CalPipeSizeRow> pipeSizes;
    std::vector<CalUsageRateRow> usageRates;
    std::vector<CalDrainUnitRow> drainUnits;
    std::vector<CalSymbolTextSizeRow> symbolTextSizes;
    std::vector<CalUnitPipeSizeRow> unitPipeSizes;
    std::vector<CalPipeSymbolRow> pipeSymbols;
    std::vector<CalNamedRow> namedRows;
    std::size_t fileReads = 0;  // table files read since the object was made
};

namespace kxcal {

// The lines of a table file that hold data, split into fields: "#" lines and empty lines are
// left out (a line of blanks is data); each line is cut by CalComn_SplitQuoted at separator.
// rows is emptied first; false when the file cannot be read or decoded.
bool ReadCalTableFile(const std::wstring& path, std::wstring_view separator,
                      std::vector<std::vector<std::wstring>>& rows);
// The field's text; empty past the row's end.
const std::wstring& CalField(const std::vector<std::wstring>& fields, std::size_t index);
// The field as a number (WtoF); 0 past the row's end or when nothing parses.
double CalNumber(const std::vector<std::wstring>& fields, std::size_t index);

}  // namespace kxcal
