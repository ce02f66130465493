// The wire-count symbol library: one drawing per symbol in the symbol folder "<system>\配線条数"
// (".dxf", or its ".kxf" twin), and the sort-order file "ソート順定義.csv" there listing the
// registered symbols in display order as "name|state" lines (state "0" hidden from the picker).
// Three readers read that file, each with its own rules, as the dialogs that use them expect.
#pragma once

#include "host/base/text.h"

#include <string>

namespace wiremark {

// "<system>\配線条数", with the system folder of the main settings.
std::wstring SymbolFolder();
// "<system>\配線条数\ソート順定義.csv".
std::wstring SortOrderFilePath();

// The line reader: lines empties and gets every non-empty line, unchanged. False, with the
// message "<path>のオープンに失敗しました。", when the file cannot be opened.
bool ReadSortOrderLines(const std::wstring& path, host::StringList& lines);
// Creates or truncates the file and writes each line as it is (the caller puts the line ends in).
// False, with the same message, when it cannot be written; the old file then stays whole.
bool WriteSortOrderLines(const std::wstring& path, const host::StringList& lines);

// fields = the line cut at every separator, each trimmed at both ends; with an empty separator
// the whole line trimmed. Returns the number of fields.
int SplitSortOrderLine(const std::wstring& line, const std::wstring& separator,
                       host::StringList& fields);

// Appends the symbol drawings' paths in display order: the sort-order file's records read by the
// common library's table reader ("END" ends it, "#" lines skipped), "<system>\配線条数\<name>.dxf"
// each; with shownOnly, records whose second field is exactly "0" are left out. Without any
// record, every "*.dxf" of the folder in the order the host lists the folder (by name).
void ListSymbolDrawings(bool shownOnly, host::StringList& paths);

// fields = the line cut at every separator, pieces from one beginning with a double quote to the
// next one ending with one joined again with the separator (quotes kept); each field trimmed.
int SplitQuotedFields(const std::wstring& line, const std::wstring& separator,
                      host::StringList& fields);

// Whether a line of the sort-order file names the symbol as its first field, ignoring case; tab
// characters, empty lines and "#" lines are passed over. False, with the open-failure message,
// when the file cannot be opened.
bool IsSymbolRegistered(const std::wstring& name);

}  // namespace wiremark
