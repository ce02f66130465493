// Whole lines of the exchange's "|" tables, read through the common library's table reader (CP932
// or UTF-8, "\U+XXXX" escapes, trailing blanks cut, empty lines dropped, "END" ends the table).
// The look-ups cut the fields themselves, since their rows split at the first or last "|".
#pragma once

#include "host/base/text.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kxceq {

// The data lines of the table in file order; lines starting with "#" are dropped when comments
// is set. nullopt when the file is missing, cannot be read or ends inside a line (cut short).
// A cut or empty table is said once on the command line with its name, and so is a missing one
// when sayMissing is set (the correspondence tables; a parts table may be missing).
// lineNumbers, when given, gets the file's line number (from 1) of each line returned.
std::optional<host::StringList> ReadTableLines(const std::wstring& path, bool comments = true,
                                               bool sayMissing = false,
                                               std::vector<int>* lineNumbers = nullptr);

// A correspondence table of the exchange folder, as ReadTableLines with missing said; one of more
// than 1 MB (read for every piece, it would take the run minutes) is refused and said.
std::optional<host::StringList> ReadExchangeTable(const std::wstring& path,
                                                  std::vector<int>* lineNumbers = nullptr);

// While one is alive (the outermost of several), ReadTableLines and ReadExchangeTable read each
// table once and answer again from the lines kept: an import looks its tables up for every
// piece, and a drawing of 700,000 pieces spent most of its time asking the file system about the
// same few files. The tables do not change while one pair is imported.
class TableReadScope {
public:
    TableReadScope();
    ~TableReadScope();
    TableReadScope(const TableReadScope&) = delete;
    TableReadScope& operator=(const TableReadScope&) = delete;

private:
    bool m_outermost = false;
};

// Says once on the command line that the table's row on line `line` is refused, and why.
void SayRefusedRow(const std::wstring& table, int line, const std::wstring& why);

// Whether a correspondence table's path, joined to the parts folder, stays there: no ".." step,
// no drive and no leading separator (a path from the drive's top). One that does not is said with
// the table and the row's key.
bool PartsRelativePath(const std::wstring& table, const std::wstring& key, const std::wstring& path);

// A key as the tables compare it: trailing white space (blanks, tabs) removed, leading kept.
std::wstring TrimmedKey(std::wstring_view key);

// The text of line between its separator number `after` (from 1; 0 is the line's start) and the
// next "|" (or the line's end); empty when the line has fewer separators.
std::wstring FieldAfterBar(std::wstring_view line, int after);

// The text of line after its separator number `after` (from 1) to the line's end; empty when
// the line has fewer separators.
std::wstring RestAfterBar(std::wstring_view line, int after);

}  // namespace kxceq
