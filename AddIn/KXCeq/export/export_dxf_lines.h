// The lines of a DXF text as the export's reader takes them: each line's bytes without its line
// end, held as views of the text, and decoded to wide text only where a line holds more than
// ASCII. A drawing of some hundred MB is mostly its solids' bodies, which the reader has no use
// for: their groups are left out of the lines.
#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace kxceq {

class ExportDxfLines {
public:
    // The lines of bytes, split at "\n" with a "\r" before it dropped (no line after a last
    // "\n"), decoded as host::Decode decodes the whole text: UTF-8 when every line is valid
    // UTF-8, else CP932; a text with a byte-order mark is decoded whole first. Left out: the
    // body groups (1 and 3, code and value) of each 3DSOLID record, the text read as groups from
    // its first line. nullopt when the text is neither encoding. The lines view bytes (or the
    // decoded copy they keep): bytes must outlive them.
    static std::optional<ExportDxfLines> Of(std::string_view bytes);
    // The same of a text given in pieces, in order, each ending at a line end.
    static std::optional<ExportDxfLines> Of(std::span<const std::string_view> pieces);

    std::size_t Size() const { return m_lines.size(); }
    // True when line n is exactly ascii, which holds ASCII only.
    bool Is(std::size_t n, std::string_view ascii) const { return m_lines[n] == ascii; }
    // The bytes of line n.
    std::string_view Bytes(std::size_t n) const { return m_lines[n]; }
    // Line n as wide text.
    std::wstring Text(std::size_t n) const;
    // The number of characters of line n.
    std::size_t Length(std::size_t n) const;

private:
    // The text as UTF-8 when it came with a byte-order mark; held apart so that the lines' views
    // stay valid when the lines move (a short string keeps its bytes inside the object).
    std::unique_ptr<const std::string> m_own;
    std::vector<std::string_view> m_lines;
    std::unordered_map<std::size_t, std::wstring> m_decoded;  // the lines not plain ASCII
};

}  // namespace kxceq
