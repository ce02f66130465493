// A maker's catalogue index file (IDX): a header of column names and one line per part, with
// the part's codes, names, the drawings of its six views and its attributes. The batch job reads
// the records, the view drawings they name and the attributes it puts into the part's table.
// Main thread only.
#pragma once

#include "host/base/text.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace kxup {

// The twelve columns with a meaning of their own, matched in any case: six values of the part
// and the drawings of the views 1 to 6.
inline constexpr std::array<std::wstring_view, 12> kFixedColumns = {
    L"MAKERCODE", L"CGRYCODE", L"NAME1",    L"NAME2",    L"DATE",     L"SPVER",
    L"FLA_FILE",  L"BOT_FILE", L"RIT_FILE", L"LEF_FILE", L"FRO_FILE", L"REA_FILE"};
inline constexpr std::size_t kFirstViewColumn = 6;

// The kept lines of a catalogue's text, each cut at ",": "END" (any case) ends it; empty lines,
// lines of blanks and lines beginning with "#" are skipped; trailing blanks are cut from every
// line and field.
std::vector<host::StringList> ParseIdxText(std::wstring_view text);

// A header name as the IDX table knows it: cut before its first "&", then before its first "@".
std::wstring CatalogueColumnName(std::wstring_view header);

// One record read against the header: only the first min(header, record) columns are mapped.
struct CatalogueRecord {
    std::array<int, 12> columns{};        // each fixed column's index; -1 when absent
    std::array<std::wstring, 6> values;   // maker code, category code, name 1 and 2, date, version
    std::array<std::wstring, 6> views;    // each view's drawing file, its folder part dropped
};
CatalogueRecord ReadRecord(const host::StringList& header, const host::StringList& record);

// A view's drawing name from a record: the part after the last "\" or "/". Empty, with a line on
// the command line naming it, when what is left is "." or holds ".." (it would name a file
// outside the catalogue's folder).
std::wstring ViewDrawingName(std::wstring_view field);

// The catalogue's attributes of the record with the index (among the kept lines, header 0) put
// into the part table rows ("00000000|0000|ID|value..."): each header name's code is field 1 of
// the first IDX table row whose field 2 is the name (case counts), else a placeholder "---0",
// "---1" ... with the name added to missing. A row whose ID (its four characters from position
// 14) is a code takes the record's field as its value; codes no row has are appended. Nothing is
// imported when header and record differ in field count. The text is read with these rules:
// both ends of every line trimmed, empty and "#" lines skipped, fields not trimmed.
void ImportCatalogueAttributes(std::wstring_view idxText, int recordIndex,
                               const std::vector<host::StringList>& idxTable,
                               host::StringList& rows, host::StringList& missing);

// Step 10's conversions: the maker name of the code in row 1100 into SMKR, then each pair's
// catalogue ID's value into the row of the system ID, in the pairs' order.
void ApplyMakerName(host::StringList& rows, const host::StringList& makerCodes,
                    const host::StringList& makerNames);
void ApplyAttributeConversion(host::StringList& rows, const host::StringList& catalogueIds,
                              const host::StringList& systemIds);

}  // namespace kxup
