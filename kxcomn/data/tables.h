// Table files: the separator-delimited text tables of the parts library and of most settings.
// One reader serves every module; its exports return the suite's 0 / -1 codes, the C++ core
// below returns the rows with a reason on failure.
//
// Format: CP932 or UTF-8 (a byte-order mark, else valid UTF-8, else CP932), lines ended by LF or
// CR LF. Inside a line "\U+XXXX" (U either case, four hex digits) is the one UTF-16 character
// XXXX; any other backslash is itself. The first skipLines raw lines are skipped; a line equal to
// "END" in any case ends the table (compared before trimming, so "END " does not); trailing
// blanks (U+0020 only) are cut; an empty line is ignored, and so is a line starting with "#".
// A data line is cut at every separator into fields numbered from 1; each field loses its
// trailing blanks.
#pragma once

#include "kxcomn/export.h"

#include "host/base/paths.h"
#include "host/base/result.h"
#include "host/base/text.h"

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kxcomn {

// Which fields a column list ("1,3") selects: each item is read with WtoI (blanks skipped, the
// number ends at the first non-digit, 0 when none). No list selects every field. Selected
// fields keep their order in the line, not the order of the list.
class KXCOMN_API ColumnSelection {
public:
    // Every field.
    ColumnSelection() = default;
    // The fields a column list names; a null list selects every field.
    explicit ColumnSelection(const wchar_t* columns);

    bool Selects(int fieldNumber) const;
    bool SelectsAll() const { return !m_numbers; }

private:
    std::optional<std::vector<int>> m_numbers;
};

// Cuts one data line at every separator, appending the selected fields with their trailing
// blanks removed to out. Consecutive separators give empty fields, a final separator a final
// empty field; an empty line is one empty field. A separator of L'\0' never cuts.
KXCOMN_API void AppendFields(std::wstring_view line, wchar_t separator,
                             const ColumnSelection& columns, host::StringList& out);

// Replaces every "\U+XXXX" escape of line by its character (a pair of surrogate escapes by the
// one code point they make; a lone surrogate by U+FFFD).
KXCOMN_API std::wstring DecodeTableEscapes(std::wstring_view line);

// The line rules of a table. The attribute-data reader reads every line as data: it has no
// "END" line and no comments.
struct TableRules {
    bool endLine = true;   // a line "END" (any case) ends the table
    bool comments = true;  // lines starting with "#" are ignored
};

// One string list per data line, in file order (a line whose fields the columns all drop is an
// empty list). Errors: FileNotFound for a missing file, ReadFailed with the file name for one
// that cannot be read or decoded, which is also said on the command line once while the program
// runs (kxcomn/data/data_warnings.h). An empty result is not an error.
KXCOMN_API host::Result<std::vector<host::StringList>> ReadTable(const host::PathArg& path,
                                                                 int skipLines,
                                                                 const ColumnSelection& columns,
                                                                 wchar_t separator,
                                                                 TableRules rules = {});

// A data line of a table with the number of its line in the file (from 1), for readers that
// name the line of a field they cannot use.
struct NumberedRow {
    int line = 0;
    host::StringList fields;
};

// Every field of every data line after skipLines raw lines, with its line number; errors as
// ReadTable's.
KXCOMN_API host::Result<std::vector<NumberedRow>> ReadNumberedTable(const host::PathArg& path,
                                                                    int skipLines,
                                                                    wchar_t separator,
                                                                    TableRules rules = {});

// Every field of every data line, shared rather than copied: a table is parsed once for each
// skipLines, separator and rules while its file is unchanged (by size and modification time, as
// the host's file cache tells), so that a look-up repeated over a large table costs no parse.
// Errors as ReadTable's. The rows stay valid while the caller holds them.
KXCOMN_API host::Result<std::shared_ptr<const std::vector<NumberedRow>>> ReadSharedTable(
    const host::PathArg& path, int skipLines, wchar_t separator, TableRules rules = {});
// Forgets every parsed table (the process state's reset; the file cache has its own).
KXCOMN_API void ClearTableCache();
// How many times a table was parsed for ReadSharedTable and the readers on it since the program
// started: a caller that must not parse a table again compares it before and after.
KXCOMN_API std::size_t TableParseCount();

// Whether the text of the table at path ends in the middle of a line (no line end after its
// last character). The library's files end their every line, so this is where a file was cut.
// False for an empty file or one that cannot be read.
KXCOMN_API bool TableEndsUnfinished(const host::PathArg& path);

// The same for a table already decoded to text (the rules above from the line ends on).
KXCOMN_API std::vector<host::StringList> ParseTable(std::wstring_view text, int skipLines,
                                                    const ColumnSelection& columns,
                                                    wchar_t separator, TableRules rules = {});

// The default separator: the first character of key 区切り記号 of section 環境設定 of the main
// settings file (L'\0', which cuts nowhere, when it is empty); nullopt when the key is missing.
KXCOMN_API std::optional<wchar_t> DefaultTableSeparator();

// What KxComn_ReadConfigFile reads: the table at path cut at separator or, without one, at the
// default separator. Errors: no separator setting (the file is not looked at), and ReadTable's.
host::Result<std::vector<host::StringList>> ReadConfigTable(const host::PathArg& path,
                                                            int skipLines,
                                                            const ColumnSelection& columns,
                                                            std::optional<wchar_t> separator);
// Appends the rows to owned as new heap lists, which owned's holder frees with FreeRows.
void AppendOwnedRows(std::vector<host::StringList>&& rows, std::vector<host::StringList*>& owned);
// Deletes every non-null row and empties the array.
void FreeRows(std::vector<host::StringList*>& rows);
// Whether the file exists and can be opened for reading.
bool CanReadFile(const host::PathArg& path);

}  // namespace kxcomn

// Rows form: reads the table at path into rows, one new string list per data line, owned by the
// caller and freed with KxComn_RemoveAllFree. separator: its first character cuts the fields;
// null takes the default separator of the main settings file. unused is accepted and ignored.
// 0 when at least one row was read; -1 otherwise: no path, no separator setting (rows untouched),
// a file that cannot be opened or read (rows untouched), or no data line (rows emptied).
// C++ linkage: the two forms share one name.
KXCOMN_API int KxComn_ReadConfigFile(const wchar_t* path, std::vector<host::StringList*>& rows,
                                     int skipLines, const wchar_t* columns,
                                     const wchar_t* separator, int unused) noexcept;

// Flat form: as the rows form, but every kept field of every data line is appended to the one
// list fields (emptied once the file is open); 0 when at least one field was read, else -1.
KXCOMN_API int KxComn_ReadConfigFile(const wchar_t* path, host::StringList& fields, int skipLines,
                                     const wchar_t* columns, const wchar_t* separator,
                                     int unused) noexcept;

extern "C" {

// Deletes every non-null row of a rows-form table and empties the array.
KXCOMN_API void KxComn_RemoveAllFree(std::vector<host::StringList*>& rows) noexcept;

// 1 when the file exists and can be opened for reading, else 0 (also for a null path).
KXCOMN_API int KxComn_findFile(const wchar_t* path) noexcept;

}  // extern "C"
