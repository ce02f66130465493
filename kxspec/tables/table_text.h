// The text conventions every spec table and spec file shares: ANSI (CP932) lines ending in CR LF,
// characters the code page cannot hold written as "\U+XXXX", fields split at "|" and trimmed.
#pragma once

#include "host/base/encoding.h"
#include "host/base/text.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kxspec {

// One line of a table as it stands in the file: its bytes and line end kept for a rewrite that
// must leave untouched lines byte-identical, its decoded text (escapes resolved) for the readers.
struct TableLine {
    std::string bytes;    // without the line end
    std::string ending;   // "\r\n", "\n" or "" (last line)
    std::wstring text;    // decoded; empty for a line that could not be decoded
    bool decoded = true;  // false: not text in the file's encoding (logged, skipped by readers)
    int number = 0;       // from 1
};

struct TableFile {
    std::vector<TableLine> lines;
    host::TextEncoding encoding = host::TextEncoding::Cp932;
};

// Reads a table line by line. A file that is valid UTF-8 (or starts with a byte-order mark) is
// read in that encoding, any other as CP932 line by line: a line that is not CP932 is kept
// undecoded and logged once with the file and line number. nullopt when the file cannot be read.
std::optional<TableFile> ReadTableFile(const std::wstring& path);

// "\U+0041" (or "\u+0041") becomes "A"; anything else stays.
std::wstring UnescapeUnicode(std::wstring_view text);
// Characters CP932 has no form for become "\U+XXXX" (UTF-16 code units, upper-case hex).
std::wstring EscapeForAnsi(std::wstring_view text);
// The bytes of one written line in the file's encoding, escaped for CP932, without line end.
std::string EncodeLine(std::wstring_view text, host::TextEncoding encoding);

// Whether a readers' line counts: not empty and not beginning with "#".
bool IsDataLine(std::wstring_view text);

}  // namespace kxspec

// The lines of a table without line ends, dropping empty lines, comment lines (first character
// "#") and lines that could not be decoded; false when the file cannot be opened.
bool SpecTable_ReadLines(const std::wstring& path, host::StringList& lines);

// Splits text at every separator into fields trimmed of white space; a trailing separator gives
// an empty last field, an empty text one empty field. Returns the number of fields.
int SpecTable_Split(std::wstring_view text, host::StringList& fields, wchar_t separator = L'|');
