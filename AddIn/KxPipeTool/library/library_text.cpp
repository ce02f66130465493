/*
 * Converts between lines in memory, which end in "\n", and the bytes of the library files. Writing
 * escapes the text first and encodes it afterwards; reading cuts the text into lines first and
 * decodes escapes within each line. The writer is a process-wide switch that replaces only the
 * last step of a write.
 */
#include "AddIn/KxPipeTool/library/library_text.h"

#include "kxcomn/data/tables.h"

#include "host/base/encoding.h"

#include <cstdio>

namespace kxpipetool {
namespace {

LibraryWriter g_writer = nullptr;

bool HalfWidthKatakana(wchar_t c)
{
    return c >= 0xFF61 && c <= 0xFF9F;
}

// Whether CP932 has a form for c: ASCII, half-width katakana, or a double-byte character.
bool Cp932Holds(wchar_t c)
{
    // Half-width katakana take one byte in CP932, so the width test below would miss them.
    if (c < 0x80 || HalfWidthKatakana(c))
        return true;
    const wchar_t one[1] = {c};
    return host::Cp932ByteWidth(std::wstring_view(one, 1)) == 2;
}

void AppendEscape(std::wstring& out, unsigned unit)
{
    wchar_t buffer[12];
    std::swprintf(buffer, 12, L"\\U+%04X", unit);
    out += buffer;
}

}  // namespace

std::string EncodeLibraryText(std::wstring_view text)
{
    std::wstring escaped;
    escaped.reserve(text.size() + text.size() / 8);
    for (const wchar_t c : text) {
        // A "\r" already in the text passes through as ASCII, so callers must end lines with "\n"
        // alone.
        if (c == L'\n') {
            escaped += L"\r\n";
        } else if (Cp932Holds(c)) {
            escaped += c;
        } else if (static_cast<unsigned long>(c) > 0xFFFF) {
            // Reached only where wchar_t is wider than 16 bits; otherwise the surrogates arrive
            // singly and the last branch escapes them. U+20BB7 leaves v = 0x10BB7 and gives
            // \U+D842\U+DFB7.
            const unsigned long v = static_cast<unsigned long>(c) - 0x10000;
            AppendEscape(escaped, 0xD800 + static_cast<unsigned>(v >> 10));
            AppendEscape(escaped, 0xDC00 + static_cast<unsigned>(v & 0x3FF));
        } else {
            AppendEscape(escaped, static_cast<unsigned>(c));
        }
    }
    auto bytes = host::Encode(escaped, host::TextEncoding::Cp932);
    return bytes ? *bytes : std::string();
}

host::Status WriteLibraryFile(const host::PathArg& path, std::wstring_view text)
{
    // Encoding comes before the switch, so a test writer receives the same bytes the disk would.
    const std::string bytes = EncodeLibraryText(text);
    if (g_writer != nullptr)
        return g_writer(path, bytes);
    return host::ReplaceFileAtomically(path, bytes);
}

std::optional<std::vector<std::wstring>> ReadLibraryLines(const host::PathArg& path)
{
    auto decoded = host::ReadTextFile(path);
    if (!decoded)
        return std::nullopt;
    std::vector<std::wstring> lines;
    std::wstring_view rest = decoded->text;
    // A final line end adds no empty line: "a\nb\n" gives two lines, and an empty file gives an
    // empty list, not nullopt.
    while (!rest.empty()) {
        const std::size_t end = rest.find(L'\n');
        std::wstring_view line = rest.substr(0, end);
        if (!line.empty() && line.back() == L'\r')
            line.remove_suffix(1);
        lines.push_back(kxcomn::DecodeTableEscapes(line));
        if (end == std::wstring_view::npos)
            break;
        rest.remove_prefix(end + 1);
    }
    return lines;
}

void SetLibraryWriterForTest(LibraryWriter writer)
{
    g_writer = writer;
}

}  // namespace kxpipetool
