// Decoding of the Unicode and multibyte escapes of preview texts.
#include "kxcomn/data/dxf/preview_text_escapes.h"

#include "host/base/code_pages.h"

#include <optional>

namespace kxcomn::preview {
namespace {

// Scans a text from left to right, replacing each well-formed escape by the one character it names
// and copying the rest through. DecodeTextEscapes drives the scan and calls DecodeEscape at each
// backslash; that reads the digits with HexDigits and, for the multibyte form, gets its code page
// through EscapeCodePageId. Failure travels up as an empty optional, so a malformed escape is
// never partly consumed.
std::optional<unsigned> HexDigits(std::wstring_view text, std::size_t at, std::size_t count)
{
    if (at + count > text.size())
        return std::nullopt;
    unsigned value = 0;
    for (std::size_t i = at; i < at + count; ++i) {
        const wchar_t c = text[i];
        unsigned digit = 0;
        if (c >= L'0' && c <= L'9')
            digit = static_cast<unsigned>(c - L'0');
        else if (c >= L'A' && c <= L'F')
            digit = static_cast<unsigned>(c - L'A' + 10);
        else if (c >= L'a' && c <= L'f')
            digit = static_cast<unsigned>(c - L'a' + 10);
        else
            return std::nullopt;
        // Both callers ask for four digits, so value stays within 0xFFFF: "00e9" runs through 0,
        // 0, 14 and ends at 233.
        value = value * 16 + digit;
    }
    return value;
}

// The character of the escape at text[at] (a backslash) and the escape's length.
std::optional<std::pair<wchar_t, std::size_t>> DecodeEscape(std::wstring_view text, std::size_t at)
{
    // The length test has to come first, since it keeps both index reads in range; a text ending
    // in "\U" stops here.
    if (at + 2 >= text.size() || text[at + 2] != L'+')
        return std::nullopt;
    const wchar_t kind = text[at + 1];
    if (kind == L'U' || kind == L'u') {
        const auto code = HexDigits(text, at + 3, 4);
        if (!code)
            return std::nullopt;
        // The length 7 counts the backslash, the letter, the plus and four digits; the multibyte
        // form has its page digit as well, hence 8.
        return std::pair{static_cast<wchar_t>(*code), std::size_t{7}};
    }
    if (kind == L'M' || kind == L'm') {
        if (at + 3 >= text.size())
            return std::nullopt;
        const int pageId = EscapeCodePageId(text[at + 3]);
        const auto code = HexDigits(text, at + 4, 4);
        if (pageId == 0 || !code)
            return std::nullopt;
        const auto realPage = host::RealCodePageOf(pageId);
        if (!realPage)
            return std::nullopt;
        // A high byte of 00 stands for a single byte.
        const auto c = host::DecodeCodePageChar(*realPage, *code);
        if (!c)
            return std::nullopt;
        return std::pair{*c, std::size_t{8}};
    }
    return std::nullopt;
}

}  // namespace

int EscapeCodePageId(wchar_t digit)
{
    switch (digit) {
        case L'1':
            return host::code_page_id::kJapanese;
        case L'2':
            return host::code_page_id::kTraditionalChinese;
        case L'3':
            return host::code_page_id::kKorean;
        case L'4':
            return host::code_page_id::kKoreanJohab;
        case L'5':
            return host::code_page_id::kSimplifiedChinese;
        default:
            return 0;
    }
}

std::wstring DecodeTextEscapes(std::wstring_view text, std::size_t maxChars)
{
    std::wstring out;
    std::size_t i = 0;
    // The limit counts decoded characters, not typed ones: "\U+0041" uses up one of maxChars, not
    // seven.
    while (i < text.size() && out.size() < maxChars) {
        if (text[i] == L'\\') {
            if (auto decoded = DecodeEscape(text, i)) {
                out += decoded->first;
                i += decoded->second;
                continue;
            }
        }
        // A backslash whose escape failed is copied alone and the scan goes on right behind it, so
        // "\U+00G1" comes out unchanged, character by character.
        out += text[i++];
    }
    return out;
}

}  // namespace kxcomn::preview
