#include "kxspec/tables/table_text.h"

#include "host/base/atomic_file.h"
#include "host/base/format.h"
#include "host/base/paths.h"
#include "host/base/result.h"

#include <algorithm>
#include <span>

namespace kxspec {

namespace {

bool IsHalfWidthKatakana(wchar_t c)
{
    return c >= 0xFF61 && c <= 0xFF9F;
}

bool IsHexDigit(wchar_t c)
{
    return (c >= L'0' && c <= L'9') || (c >= L'a' && c <= L'f') || (c >= L'A' && c <= L'F');
}

int HexValue(wchar_t c)
{
    if (c >= L'0' && c <= L'9')
        return c - L'0';
    if (c >= L'a' && c <= L'f')
        return c - L'a' + 10;
    return c - L'A' + 10;
}

std::span<const std::byte> AsBytes(std::string_view text)
{
    return std::as_bytes(std::span(text.data(), text.size()));
}

void SplitIntoLines(const std::string& bytes, std::vector<TableLine>& lines)
{
    std::size_t start = 0;
    int number = 0;
    while (start < bytes.size()) {
        TableLine line;
        line.number = ++number;
        const std::size_t end = bytes.find('\n', start);
        if (end == std::string::npos) {
            line.bytes = bytes.substr(start);
            start = bytes.size();
        } else {
            line.bytes = bytes.substr(start, end - start);
            line.ending = "\n";
            start = end + 1;
        }
        if (!line.ending.empty() && !line.bytes.empty() && line.bytes.back() == '\r') {
            line.bytes.pop_back();
            line.ending = "\r\n";
        }
        lines.push_back(std::move(line));
    }
}

}  // namespace

std::wstring UnescapeUnicode(std::wstring_view text)
{
    std::wstring out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == L'\\' && i + 6 < text.size() && (text[i + 1] == L'U' || text[i + 1] == L'u') &&
            text[i + 2] == L'+' && IsHexDigit(text[i + 3]) && IsHexDigit(text[i + 4]) &&
            IsHexDigit(text[i + 5]) && IsHexDigit(text[i + 6])) {
            int code = 0;
            for (int k = 3; k <= 6; ++k)
                code = code * 16 + HexValue(text[i + k]);
            out.push_back(static_cast<wchar_t>(code));
            i += 6;
            continue;
        }
        out.push_back(text[i]);
    }
    return out;
}

std::wstring EscapeForAnsi(std::wstring_view text)
{
    std::wstring out;
    out.reserve(text.size());
    for (const wchar_t c : text) {
        // A character CP932 cannot hold is the one the encoder counts as a one-byte '?'.
        const bool single = host::Cp932ByteWidth(std::wstring_view(&c, 1)) == 1;
        if (c > 0x7F && single && !IsHalfWidthKatakana(c)) {
            if (c > 0xFFFF) {  // outside the basic plane: as its two UTF-16 code units
                const unsigned v = static_cast<unsigned>(c) - 0x10000;
                out += host::Format(L"\\U+%04X\\U+%04X", 0xD800 + (v >> 10), 0xDC00 + (v & 0x3FF));
            } else {
                out += host::Format(L"\\U+%04X", static_cast<unsigned>(c));
            }
            continue;
        }
        out.push_back(c);
    }
    return out;
}

std::string EncodeLine(std::wstring_view text, host::TextEncoding encoding)
{
    const bool ansi = encoding == host::TextEncoding::Cp932;
    const std::wstring escaped = ansi ? EscapeForAnsi(text) : std::wstring(text);
    // A new line of a BOM file takes the encoding without repeating the mark.
    const host::TextEncoding lineEncoding =
        encoding == host::TextEncoding::Utf8Bom ? host::TextEncoding::Utf8 : encoding;
    auto bytes = host::Encode(escaped, lineEncoding);
    return bytes ? *bytes : std::string();
}

bool IsDataLine(std::wstring_view text)
{
    return !text.empty() && text.front() != L'#';
}

std::optional<TableFile> ReadTableFile(const std::wstring& path)
{
    const auto resolved = host::PathArg(path).Resolve();
    auto bytes = host::ReadFileBytes(resolved);
    if (!bytes)
        return std::nullopt;
    TableFile file;
    const auto whole = host::Decode(AsBytes(*bytes));
    const bool ascii = std::all_of(bytes->begin(), bytes->end(),
                                   [](char c) { return static_cast<unsigned char>(c) < 0x80; });
    // Plain ASCII is as much CP932 as UTF-8: the tables' own encoding wins for new lines.
    if (whole && whole->encoding != host::TextEncoding::Cp932 && !ascii) {
        file.encoding = whole->encoding;
        if (file.encoding == host::TextEncoding::Utf16Le ||
            file.encoding == host::TextEncoding::Utf16Be) {
            // Not a table format of ours: read as text, rewritten as CP932.
            file.encoding = host::TextEncoding::Cp932;
            int number = 0;
            for (std::wstring text : host::Split(whole->text, L"\n")) {
                if (!text.empty() && text.back() == L'\r')
                    text.pop_back();
                TableLine line;
                line.number = ++number;
                line.ending = "\r\n";
                line.text = UnescapeUnicode(text);
                line.bytes = EncodeLine(text, file.encoding);
                file.lines.push_back(std::move(line));
            }
            return file;
        }
    }
    std::string& raw = *bytes;
    std::size_t skip = 0;
    if (file.encoding == host::TextEncoding::Utf8Bom)
        skip = 3;
    SplitIntoLines(raw.substr(skip), file.lines);
    if (skip != 0 && !file.lines.empty())
        file.lines.front().bytes.insert(0, raw.substr(0, skip));  // the mark stays on line 1
    for (TableLine& line : file.lines) {
        std::string_view content = line.bytes;
        if (line.number == 1 && skip != 0)
            content.remove_prefix(skip);
        const host::TextEncoding lineEncoding = file.encoding == host::TextEncoding::Cp932
                                                    ? host::TextEncoding::Cp932
                                                    : host::TextEncoding::Utf8;
        auto text = host::DecodeAs(AsBytes(content), lineEncoding);
        if (!text) {
            line.decoded = false;
            host::LogLine(host::Format(L"%s:%d: not CP932 text, line skipped", path.c_str(),
                                       line.number));
            continue;
        }
        line.text = UnescapeUnicode(*text);
    }
    return file;
}

}  // namespace kxspec

bool SpecTable_ReadLines(const std::wstring& path, host::StringList& lines)
{
    lines.clear();
    const auto file = kxspec::ReadTableFile(path);
    if (!file)
        return false;
    for (const kxspec::TableLine& line : file->lines)
        if (line.decoded && kxspec::IsDataLine(line.text))
            lines.push_back(line.text);
    return true;
}

int SpecTable_Split(std::wstring_view text, host::StringList& fields, wchar_t separator)
{
    fields.clear();
    std::size_t start = 0;
    for (;;) {
        const std::size_t at = text.find(separator, start);
        const std::size_t end = at == std::wstring_view::npos ? text.size() : at;
        fields.push_back(host::Trim(text.substr(start, end - start)));
        if (at == std::wstring_view::npos)
            break;
        start = at + 1;
    }
    return static_cast<int>(fields.size());
}
