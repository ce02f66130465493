#include "AddIn/KXIfc/ifctext/step_text.h"

#include "host/base/encoding.h"

#include <cstdio>
#include <cstdlib>
#include <vector>

namespace kxifc {

namespace {

constexpr std::wstring_view kEscape = L"\\X\\";

// The next "\X\" at or after from whose backslash is not the second of a doubled one (a text
// "a\\X\\b" holds a written backslash, no escape).
std::size_t FindEscape(std::wstring_view text, std::size_t from)
{
    for (std::size_t at = text.find(kEscape, from); at != std::wstring_view::npos;
         at = text.find(kEscape, at + 1)) {
        std::size_t before = 0;
        while (before < at && text[at - 1 - before] == L'\\')
            ++before;
        if (before % 2 == 0)
            return at;
    }
    return std::wstring_view::npos;
}

bool HasEscape(std::wstring_view text)
{
    return FindEscape(text, 0) != std::wstring_view::npos;
}

// Doubled apostrophes and backslashes of the STEP string back to one; the "\X\" of escapes
// stays (a doubled backslash never starts an escape).
std::wstring UndoDoubling(std::wstring_view text)
{
    std::wstring out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        out += text[i];
        if ((text[i] == L'\'' || text[i] == L'\\') && i + 1 < text.size() && text[i + 1] == text[i])
            ++i;
    }
    return out;
}

void TrimRight(std::wstring& text)
{
    while (!text.empty() && (text.back() == L' ' || text.back() == L'\t'))
        text.pop_back();
}

// The character whose code-page bytes are lead, trail.
std::wstring CharacterOfBytes(unsigned lead, unsigned trail)
{
    const char bytes[2] = {static_cast<char>(lead & 0xFF), static_cast<char>(trail & 0xFF)};
    return AnsiToWide(std::string_view(bytes, trail == 0 ? 1 : 2));
}

// Splits at every "\X\" (empty parts kept).
std::vector<std::wstring> SplitAtEscapes(std::wstring_view text)
{
    std::vector<std::wstring> parts;
    std::size_t from = 0;
    for (;;) {
        const std::size_t at = FindEscape(text, from);
        if (at == std::wstring_view::npos) {
            parts.emplace_back(text.substr(from));
            return parts;
        }
        parts.emplace_back(text.substr(from, at - from));
        from = at + kEscape.size();
    }
}

// One pair: the lead digits of `lead`, the trail digits leading `trail`, then the rest of it.
std::wstring DecodePair(const std::wstring& lead, const std::wstring& trail)
{
    std::wstring out = CharacterOfBytes(ParseHexText(lead), ParseHexText(trail.substr(0, 2)));
    if (trail.size() > 2)
        out += trail.substr(2);
    return out;
}

// A single escape whose trail byte stands as itself: "83A" is the bytes 0x83 'A'.
std::wstring DecodeSingle(const std::wstring& part)
{
    const unsigned trail = part.size() >= 3 ? static_cast<unsigned>(part[2]) : 0;
    std::wstring out = CharacterOfBytes(ParseHexText(part.substr(0, 2)), trail);
    if (part.size() > 3)
        out += part.substr(3);
    return out;
}

}  // namespace

std::string WideToAnsi(std::wstring_view text)
{
    if (text.empty())
        return {};
    auto bytes = host::Encode(text, host::TextEncoding::Cp932);
    return bytes ? *bytes : std::string{};
}

std::wstring AnsiToWide(std::string_view bytes)
{
    if (bytes.empty())
        return {};
    auto text = host::DecodeAs(std::as_bytes(std::span(bytes.data(), bytes.size())),
                               host::TextEncoding::Cp932);
    return text ? *text : std::wstring{};
}

unsigned ParseHexText(std::wstring_view text)
{
    unsigned value = 0;
    for (const wchar_t c : text) {
        unsigned digit = 0;
        if (c >= L'0' && c <= L'9')
            digit = static_cast<unsigned>(c - L'0');
        else if (c >= L'a' && c <= L'f')
            digit = static_cast<unsigned>(c - L'a' + 10);
        else if (c >= L'A' && c <= L'F')
            digit = static_cast<unsigned>(c - L'A' + 10);
        else
            break;
        value = value * 16 + digit;
    }
    return value;
}

std::wstring EncodeStepText(std::wstring_view text)
{
    const std::string bytes = WideToAnsi(text);
    std::wstring out;
    out.reserve(bytes.size() * 2);
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const auto byte = static_cast<unsigned char>(bytes[i]);
        if (byte < 0x80) {
            // ISO 10303-21: an apostrophe or a backslash inside a string is written twice.
            if (byte == '\'' || byte == '\\')
                out += static_cast<wchar_t>(byte);
            out += static_cast<wchar_t>(byte);
            continue;
        }
        const auto trail = i + 1 < bytes.size() ? static_cast<unsigned char>(bytes[i + 1]) : 0u;
        wchar_t escape[16];
        std::swprintf(escape, 16, L"\\X\\%02X\\X\\%02X", byte, static_cast<unsigned>(trail));
        out += escape;
        ++i;
    }
    return out;
}

std::wstring DecodeStepText(std::wstring_view text)
{
    if (!HasEscape(text))
        return UndoDoubling(text);
    std::vector<std::wstring> parts = SplitAtEscapes(text);
    for (std::wstring& part : parts)
        TrimRight(part);
    std::wstring out = UndoDoubling(parts[0]);
    for (std::size_t i = 1; i + 1 < parts.size(); i += 2)
        out += UndoDoubling(DecodePair(parts[i], parts[i + 1]));
    return out;
}

std::wstring DecodeImportedStepText(std::wstring_view text)
{
    if (!HasEscape(text))
        return UndoDoubling(text);
    const std::vector<std::wstring> parts = SplitAtEscapes(text);
    std::wstring out = UndoDoubling(parts[0]);
    bool lastWasSingle = false;
    std::size_t i = 1;
    while (i < parts.size()) {
        const std::wstring& part = parts[i];
        if (part.size() == 3) {
            out += DecodeSingle(part);
            lastWasSingle = true;
            ++i;
        } else if (i + 1 < parts.size()) {
            out += UndoDoubling(DecodePair(part, parts[i + 1]));
            lastWasSingle = false;
            i += 2;
        } else {
            // A last part no pair took: a single escape only right after one.
            if (lastWasSingle)
                out += UndoDoubling(DecodeSingle(part));
            ++i;
        }
    }
    return out;
}

std::wstring FormatFixedNumber(double value, int decimals)
{
    char fixed[512];
    std::snprintf(fixed, sizeof fixed, "%.*lf", decimals < 0 ? 0 : decimals, value);
    const double rounded = std::strtod(fixed, nullptr);
    char shortest[64];
    std::snprintf(shortest, sizeof shortest, "%.*g", 15, rounded);
    return std::wstring(shortest, shortest + std::char_traits<char>::length(shortest));
}

}  // namespace kxifc
