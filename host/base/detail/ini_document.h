// The text of an INI file as lines, with the look-up and edit rules of the platform's
// private-profile calls; the file calls in profile.cpp read and write it whole.
#pragma once

#include "host/base/encoding.h"
#include "host/base/text.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace host::detail {

struct IniLine {
    // Other: blank lines, ';' comments and anything else kept only for rewriting.
    enum class Kind { Other, Section, Entry };
    Kind kind = Kind::Other;
    std::wstring name;   // section name, or key; trimmed
    std::wstring value;  // Entry: trimmed, one pair of surrounding quotes removed
    std::wstring raw;    // the line as it stands in the file, without its line end
};

class IniDocument {
public:
    // Text as decoded from the file; the line ends found ("\r\n" or "\n") are kept for writing.
    static IniDocument Parse(std::wstring_view text, TextEncoding encoding);
    // An empty file of the platform's kind: CP932, "\r\n".
    IniDocument() = default;

    // The text to write back: the lines joined with the file's own line end.
    std::wstring Text() const;
    TextEncoding Encoding() const { return m_encoding; }

    // Look-ups use the first section of that name and its first entry of that key (caseless).
    std::optional<std::wstring> Value(std::wstring_view section, std::wstring_view key) const;
    // The line number (from 1) of the entry Value reads.
    std::optional<std::size_t> ValueLine(std::wstring_view section, std::wstring_view key) const;
    StringList SectionLines(std::wstring_view section) const;  // entries as written, trimmed
    StringList SectionNames() const;                           // each name once, first spelling
    StringList Keys(std::wstring_view section) const;          // each key once, first spelling
    // The number (from 1) of the last line when it has no line end and is a key without "=" or
    // a section head without "]": the mark of a file cut short in the middle of a line.
    std::optional<std::size_t> CutShortLine() const;
    const IniLine& Line(std::size_t number) const { return m_lines.at(number - 1); }

    // Edits return whether anything changed. SetValue replaces the first entry's value (keeping
    // its key's spelling), adds a missing key after the section's last entry, and a missing
    // section at the end of the file.
    bool SetValue(std::wstring_view section, std::wstring_view key, std::wstring_view value);
    bool RemoveKey(std::wstring_view section, std::wstring_view key);
    bool RemoveSection(std::wstring_view section);  // its header and every line up to the next

private:
    // Rebuilds m_sections after the lines changed.
    void Reindex();
    std::optional<std::size_t> FindSection(std::wstring_view section) const;
    std::size_t SectionEnd(std::size_t header) const;  // the next header, or the end
    std::optional<std::size_t> FindKey(std::size_t header, std::wstring_view key) const;

    std::vector<IniLine> m_lines;
    // The section header lines, ordered by name (caseless), the first of equal names first: a
    // project file of hundreds of sections is searched by halves, not line by line.
    std::vector<std::size_t> m_sections;
    TextEncoding m_encoding = TextEncoding::Cp932;
    std::wstring m_newline = L"\r\n";
    bool m_endsWithNewline = true;
};

}  // namespace host::detail
