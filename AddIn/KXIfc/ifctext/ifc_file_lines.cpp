/*
 * Reading cuts the file's bytes at line feeds, decodes each line and then turns character escapes
 * back into characters. Writing goes the other way, one character at a time, and hands the
 * finished bytes to an atomic file. Both directions must agree on the four-digit form of the "\U+"
 * escape.
 */
#include "AddIn/KXIfc/ifctext/ifc_file_lines.h"

#include "AddIn/KXIfc/ifctext/step_text.h"

#include "host/base/atomic_file.h"
#include "host/base/encoding.h"
#include "host/base/paths.h"
#include "host/base/text.h"

#include <cstdio>

namespace kxifc {

namespace {

bool IsHex(wchar_t c)
{
    return (c >= L'0' && c <= L'9') || (c >= L'a' && c <= L'f') || (c >= L'A' && c <= L'F');
}

bool HexRun(std::wstring_view text, std::size_t from, std::size_t count)
{
    if (from + count > text.size())
        return false;
    for (std::size_t i = from; i < from + count; ++i)
        if (!IsHex(text[i]))
            return false;
    return true;
}

// "\U+XXXX" to its character, "\M+nXXXX" to the character of the two code-page bytes.
std::wstring UndoCharacterEscapes(std::wstring text)
{
    // A line without either escape is returned as it is, with no second buffer.
    if (text.find(L"\\U+") == std::wstring::npos && text.find(L"\\M+") == std::wstring::npos)
        return text;
    std::wstring out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == L'\\' && i + 2 < text.size() && text[i + 2] == L'+') {
            if (text[i + 1] == L'U' && HexRun(text, i + 3, 4)) {
                // "\U+3042" is seven characters long: six are skipped here and the loop's own step
                // takes the seventh.
                out += static_cast<wchar_t>(ParseHexText(std::wstring_view(text).substr(i + 3, 4)));
                i += 6;
                continue;
            }
            if (text[i + 1] == L'M' && HexRun(text, i + 3, 5)) {
                // Five hex digits were checked, but the first only follows "\M+" and is skipped;
                // "\M+182A0" gives the bytes 82 and A0.
                const unsigned bytes = ParseHexText(std::wstring_view(text).substr(i + 4, 4));
                const char pair[2] = {static_cast<char>(bytes >> 8), static_cast<char>(bytes & 0xFF)};
                out += AnsiToWide(std::string_view(pair, 2));
                i += 7;
                continue;
            }
        }
        // An escape that is cut short or has a wrong digit falls through to here and stays as
        // literal text.
        out += text[i];
    }
    return out;
}

}  // namespace

std::wstring LineFromBytes(std::string_view bytes)
{
    // Escapes consist of ASCII characters, so they are undone after either way of widening the
    // bytes.
    if (host::IsAscii(bytes))
        return UndoCharacterEscapes(std::wstring(bytes.begin(), bytes.end()));
    return UndoCharacterEscapes(AnsiToWide(bytes));
}

std::string LineToBytes(const std::wstring& line)
{
    std::string out;
    out.reserve(line.size());
    for (const wchar_t c : line) {
        if (c < 0x80) {
            out += static_cast<char>(c);
            continue;
        }
        const std::string bytes = WideToAnsi(std::wstring_view(&c, 1));
        // A real question mark has already left through the ASCII branch, so "?" here can only
        // stand for a failed conversion.
        if (bytes.empty() || bytes == "?") {
            char escape[16];
            std::snprintf(escape, sizeof escape, "\\U+%04X", static_cast<unsigned>(c) & 0xFFFF);
            out += escape;
        } else {
            out += bytes;
        }
    }
    return out;
}

std::optional<std::vector<std::wstring>> ReadIfcLines(const std::wstring& path)
{
    if (path.empty())
        return std::nullopt;
    auto bytes = host::ReadFileBytes(host::ToPath(path));
    if (!bytes)
        return std::nullopt;
    std::vector<std::wstring> lines;
    // The views point into bytes, which has to outlive the loop.
    std::string_view rest = *bytes;
    while (!rest.empty()) {
        // A last line without a line feed still counts, while a line feed at the very end adds no
        // empty line: "a\r\nb" and "a\r\nb\r\n" both give two lines.
        const std::size_t end = rest.find('\n');
        std::string_view line = rest.substr(0, end);
        rest = end == std::string_view::npos ? std::string_view{} : rest.substr(end + 1);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        lines.push_back(LineFromBytes(line));
    }
    return lines;
}

bool WriteIfcLines(const std::wstring& path, const std::vector<const std::wstring*>& lines)
{
    if (path.empty())
        return false;
    std::string bytes;
    for (const std::wstring* line : lines) {
        bytes += LineToBytes(*line);
        bytes += "\r\n";
    }
    host::AtomicFile file;
    if (file.Begin(std::filesystem::absolute(host::ToPath(path)).lexically_normal()) !=
        host::Status::Ok)
        return false;
    // Commit runs only after a successful write, so a failed write never replaces the target.
    return file.Write(std::string_view(bytes)) == host::Status::Ok &&
           file.Commit() == host::Status::Ok;
}

}  // namespace kxifc
