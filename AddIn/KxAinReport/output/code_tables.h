// The code output's tables, read below the system folder when a file output starts, and their
// look-ups: piping and wiring codes, the ゾルム code and the モルヴァン customer's destination,
// pipe material, sleeve and fitting codes. Look-ups trim what they compare, skip rows too short
// for the columns they read and take the first match.
#pragma once

#include "AddIn/KxAinReport/takeoff/work_record.h"

#include "host/db/ids.h"

#include <string>
#include <vector>

namespace kxreport {

// The placeholder key of an item without a code.
inline constexpr const wchar_t* kNoCodeKey = L"Z9999999999999";

// Reads every table of the code output for the variant flags and the chosen code set of the work
// record; a table that cannot be read is left empty and its message printed.
void LoadCodeTables(const std::wstring& systemFolder);

// The ゾルム code table's reader: lines up to one that is "END" (any case), trailing blanks cut,
// empty lines dropped, fields split at "|" with their trailing blanks cut. 0 with at least one
// row; -1 otherwise.
int ReadPlainTable(const std::wstring& path, TableRows& rows);

// True for empty, "-" or "－" after trimming.
bool IsEmptyKey(const std::wstring& value);

// Column 2 of the first row whose column 1 equals material. 0 when code is not empty
// afterwards; -1 for an empty material or table.
int PipingCodeFor(const TableRows& table, const std::wstring& material, std::wstring& code);
int PipingCodeOf(host::ObjectId pipe, std::wstring& code);

// The wiring code of a conduit kind and size: the key is kind + size, or "GP"/"CP" + size by an
// even or odd size when the kind is empty; table cells are compared without "(" and ")". codes
// gets one text (the code, or the placeholder); conduitClass 1 for G/GP, 2 for C/CP.
int WiringCodeFor(const TableRows& table, const std::wstring& kind, const std::wstring& size,
                  std::vector<std::wstring>& codes, int& conduitClass);

// The code of a "#" row directly above the first row (not the table's first) whose column 1 is
// the key cut at its first "&". 0 and the code; -1 and an empty code.
int ZolmCodeFor(const TableRows& table, const std::wstring& key, std::wstring& code);

// モルヴァン look-ups (see the tables' columns in the customer's files).
int DestinationCodeFor(const TableRows& table, const std::wstring& key, std::wstring& code);
int PipeMaterialCodeFor(const TableRows& table, const std::wstring& key1, const std::wstring& key2,
                        const std::wstring& key3, std::wstring& code, std::wstring& member);
int SleeveCodeFor(const TableRows& table, const std::wstring& key1, const std::wstring& key2,
                  std::wstring& size, std::wstring& code, std::wstring& member);
int FittingCodeFor(const TableRows& table, const std::wstring& key, std::wstring& code,
                   std::wstring& member1, std::wstring& member2);

}  // namespace kxreport
