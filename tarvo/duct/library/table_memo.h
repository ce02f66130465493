// The small tables of the duct parts library and the standard-parts setting, kept parsed while
// their files are unchanged. The route engine asks for stand patterns and type numbers at every
// cursor move; resolving a Windows path (a caseless look-up of every folder) and parsing the table
// each time would cost more than the answer; even one look at a file's stamp costs more than the
// drag can spend per call. So a kept table is trusted for kTableRecheckInterval after its file
// was last looked at; then one look at the size and modification time tells whether it is
// unchanged, and a changed, vanished or just-written file is read again. A change to a table is
// therefore seen at most that interval late. Main thread only.
#pragma once

#include "host/base/text.h"

#include <chrono>
#include <string>
#include <string_view>
#include <vector>

namespace tarvo::duct {

inline constexpr std::chrono::milliseconds kTableRecheckInterval{20};

// Every field of every row of the "|" table at windowsPath, as ReadFlatTable reads it; empty
// when the file is missing or holds no data. The list stays valid until the next call.
const host::StringList& MemoFlatTable(const std::wstring& windowsPath);

// What parse makes of the file at windowsPath (one string list per row), kept while the file is
// unchanged; kind tells apart the parsers of one file. parse gets the path and returns no rows
// for a missing file. The rows stay valid until the next call for the same path and kind.
using RowParser = std::vector<host::StringList> (*)(const std::wstring& windowsPath);
const std::vector<host::StringList>& MemoParsedRows(const std::wstring& windowsPath,
                                                    std::wstring_view kind, RowParser parse);

// A "|" table row by row, as KxComn_ReadConfigFile with the separator "|" and no line skipped
// reads it; no rows when the file is missing or unreadable. A RowParser.
std::vector<host::StringList> ReadRowTable(const std::wstring& windowsPath);

// The standard-parts folder of the main settings file (環境設定 / 標準部品); empty when unset.
std::wstring MemoStandardPartsFolder();
// The system folder of the main settings file (環境設定 / ｼｽﾃﾑ); empty when unset.
std::wstring MemoSystemFolder();

}  // namespace tarvo::duct
