#include "AddIn/KXCeq/export/export_dxf_lines.h"

#include "host/base/encoding.h"

#include <algorithm>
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

std::vector<std::string_view> SplitLines(std::string_view text)
{
    std::vector<std::string_view> lines;
    lines.reserve(static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')) + 1);
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos)
            end = text.size();
        std::string_view line = text.substr(start, end - start);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        lines.push_back(line);
        start = end + 1;
    }
    return lines;
}

}  // namespace

std::optional<ExportDxfLines> ExportDxfLines::Of(std::string_view bytes)
{
    ExportDxfLines lines;
    if (StartsWithByteOrderMark(bytes)) {
        auto whole = host::Decode(bytes);
        if (!whole)
            return std::nullopt;
        auto utf8 = host::Encode(whole->text, host::TextEncoding::Utf8);
        if (!utf8)
            return std::nullopt;
        lines.m_own = std::move(*utf8);
        bytes = lines.m_own;
    }
    lines.m_lines = SplitLines(bytes);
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
