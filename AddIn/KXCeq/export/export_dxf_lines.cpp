#include "AddIn/KXCeq/export/export_dxf_lines.h"

#include "host/base/encoding.h"

#include <cstdint>
#include <cstring>
#include <span>

namespace kxceq {
namespace {

bool StartsWithByteOrderMark(std::string_view bytes)
{
    return bytes.starts_with("\xEF\xBB\xBF") || bytes.starts_with("\xFF\xFE") ||
           bytes.starts_with("\xFE\xFF");
}

std::span<const std::byte> BytesOf(std::string_view text)
{
    return std::as_bytes(std::span(text.data(), text.size()));
}

// Splits text into lines, read as groups (a code line, then its value line), leaving out the
// groups the reader never looks at, which are most of the lines of a drawing of solids: the body
// groups (1 and 3) of 3DSOLID records, and the records of the OBJECTS section (the solids' stored
// models among them), whose section line and end stay. The host writes its codes right-aligned in
// three columns.
class LineSplitter {
public:
    explicit LineSplitter(std::vector<std::string_view>& lines) : m_lines(lines) {}

    void Add(std::string_view text)
    {
        std::size_t start = 0;
        while (start < text.size()) {
            if (m_inObjects && m_codeNext) {
                start = ObjectsEnd(text, start);
                if (start >= text.size())
                    break;
            }
            std::size_t end = text.find('\n', start);
            if (end == std::string_view::npos)
                end = text.size();
            std::string_view line = text.substr(start, end - start);
            if (!line.empty() && line.back() == '\r')
                line.remove_suffix(1);
            if (m_codeNext)
                m_code = line;
            else
                TakeGroup(m_code, line);
            m_codeNext = !m_codeNext;
            start = end + 1;
        }
    }

    // The last line, when it is a code without its value.
    void Finish()
    {
        if (!m_codeNext)
            m_lines.push_back(m_code);
    }

private:
    // Where the "  0" line of the OBJECTS section's "ENDSEC" begins, from a code line at start;
    // text.size() when the section goes on past text. Its codes are numbers, so a line "ENDSEC"
    // after a line "  0" is that group, and nothing else in the section is looked at.
    std::size_t ObjectsEnd(std::string_view text, std::size_t start)
    {
        const bool zeroBefore = m_zeroEnded;  // the piece before ended in a line "  0"
        m_zeroEnded = false;
        for (std::size_t at = text.find("ENDSEC", start); at != std::string_view::npos;
             at = text.find("ENDSEC", at + 1)) {
            const std::string_view rest = text.substr(at + 6);
            if (!(rest.empty() || rest.starts_with('\n') || rest.starts_with("\r\n")))
                continue;
            if (at == start && at == 0 && zeroBefore) {
                // "  0" closed the piece before: the group is taken with this line.
                m_codeNext = false;
                m_code = m_lastZero;
                return at;
            }
            std::string_view before = text.substr(start, at - start);
            if (!before.ends_with('\n'))
                continue;
            before.remove_suffix(1);
            if (before.ends_with('\r'))
                before.remove_suffix(1);
            if (!before.ends_with("  0"))
                continue;
            const std::size_t zero = start + before.size() - 3;
            if (zero == start || text[zero - 1] == '\n')
                return zero;
        }
        // A last line "  0" may begin the end in the next piece.
        std::string_view last = text.substr(start);
        if (last.ends_with('\n'))
            last.remove_suffix(1);
        if (last.ends_with('\r'))
            last.remove_suffix(1);
        const std::size_t lineStart = last.rfind('\n');
        last = last.substr(lineStart == std::string_view::npos ? 0 : lineStart + 1);
        m_zeroEnded = last == "  0";
        m_lastZero = last;
        return text.size();
    }

    void TakeGroup(std::string_view code, std::string_view value)
    {
        const bool recordStart = code == "  0";
        if (m_inObjects) {
            if (!recordStart || value != "ENDSEC")
                return;
        } else if (m_inSolid && (code == "  1" || code == "  3")) {
            return;
        }
        if (recordStart)
            m_inSolid = value == "3DSOLID";
        m_inObjects = m_afterSection && code == "  2" && value == "OBJECTS";
        m_afterSection = recordStart && value == "SECTION";
        m_lines.push_back(code);
        m_lines.push_back(value);
    }

    std::vector<std::string_view>& m_lines;
    std::string_view m_code;      // the code line of the group being read
    bool m_codeNext = true;
    bool m_afterSection = false;  // the group before began a section
    bool m_inObjects = false;     // within the OBJECTS section
    bool m_inSolid = false;       // within a 3DSOLID record
    bool m_zeroEnded = false;     // the OBJECTS section's last piece ended in a line "  0"
    std::string_view m_lastZero;  // that line
};

}  // namespace

std::optional<ExportDxfLines> ExportDxfLines::Of(std::string_view bytes)
{
    return Of(std::span<const std::string_view>(&bytes, 1));
}

std::optional<ExportDxfLines> ExportDxfLines::Of(std::span<const std::string_view> pieces)
{
    ExportDxfLines lines;
    LineSplitter splitter(lines.m_lines);
    if (!pieces.empty() && StartsWithByteOrderMark(pieces.front())) {
        std::string whole;
        for (std::string_view piece : pieces)
            whole.append(piece);
        auto decoded = host::Decode(whole);
        if (!decoded)
            return std::nullopt;
        auto utf8 = host::Encode(decoded->text, host::TextEncoding::Utf8);
        if (!utf8)
            return std::nullopt;
        lines.m_own = std::make_unique<const std::string>(std::move(*utf8));
        splitter.Add(*lines.m_own);
    } else {
        for (std::string_view piece : pieces)
            splitter.Add(piece);
    }
    splitter.Finish();
    // A line end never falls inside a character of either encoding, so the whole text is valid
    // UTF-8 exactly when each line is; only lines with bytes above ASCII need a look.
    std::vector<std::size_t> wide;
    for (std::size_t n = 0; n < lines.m_lines.size(); ++n) {
        if (!host::IsAscii(lines.m_lines[n]))
            wide.push_back(n);
    }
    for (host::TextEncoding encoding : {host::TextEncoding::Utf8, host::TextEncoding::Cp932}) {
        lines.m_decoded.clear();
        bool all = true;
        for (std::size_t n : wide) {
            auto text = host::DecodeAs(BytesOf(lines.m_lines[n]), encoding);
            if (!text) {
                all = false;
                break;
            }
            lines.m_decoded.emplace(n, std::move(*text));
        }
        if (all)
            return lines;
    }
    return std::nullopt;
}

std::wstring ExportDxfLines::Text(std::size_t n) const
{
    if (auto decoded = m_decoded.find(n); decoded != m_decoded.end())
        return decoded->second;
    return std::wstring(m_lines[n].begin(), m_lines[n].end());
}

std::size_t ExportDxfLines::Length(std::size_t n) const
{
    if (auto decoded = m_decoded.find(n); decoded != m_decoded.end())
        return decoded->second.size();
    return m_lines[n].size();
}

}  // namespace kxceq
