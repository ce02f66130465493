// DXF text decoding with a fast path for plain ASCII.
#include "host/dxf/text_decoder.h"

#include "host/base/encoding.h"
#include "host/base/text.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include <charconv>
#include <cstdint>
#include <cstring>
#include <span>

namespace host::dxf {

namespace {

// Plain ASCII (no byte at or above 0x80, no backslash, which starts an escape) widened into
// text, one character a byte, eight bytes to a test and a store; false at the first other byte,
// text then holding nothing of use.
bool WidenPlainAscii(std::string_view bytes, std::wstring& text)
{
    text.resize(bytes.size());
    wchar_t* out = text.data();
    std::size_t i = 0;
#if defined(__SSE2__)
    static_assert(sizeof(wchar_t) == 4);
    const __m128i zero = _mm_setzero_si128();
    const __m128i backslash = _mm_set1_epi8('\\');
    for (; i + 8 <= bytes.size(); i += 8) {
        const __m128i narrow =
            _mm_loadl_epi64(reinterpret_cast<const __m128i*>(bytes.data() + i));
        // The high bit of a byte at or above 0x80, or of a backslash's compare.
        const __m128i other = _mm_or_si128(narrow, _mm_cmpeq_epi8(narrow, backslash));
        if ((_mm_movemask_epi8(other) & 0xFF) != 0)
            return false;
        const __m128i halves = _mm_unpacklo_epi8(narrow, zero);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i), _mm_unpacklo_epi16(halves, zero));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i + 4),
                         _mm_unpackhi_epi16(halves, zero));
    }
#endif
    for (; i < bytes.size(); ++i) {
        const auto c = static_cast<unsigned char>(bytes[i]);
        if (c >= 0x80 || c == '\\')
            return false;
        out[i] = static_cast<wchar_t>(c);
    }
    return true;
}

// "\U+XXXX" (four hex digits) to the character; other text unchanged.
void ReplaceUnicodeEscapes(std::wstring& text)
{
    std::size_t at = text.find(L"\\U+");
    if (at == std::wstring::npos)
        return;
    std::wstring out;
    out.reserve(text.size());
    std::size_t from = 0;
    while (at != std::wstring::npos) {
        out.append(text, from, at - from);
        unsigned value = 0;
        bool ok = at + 7 <= text.size();
        for (std::size_t i = at + 3; ok && i < at + 7; ++i) {
            const wchar_t c = text[i];
            const int digit = c >= L'0' && c <= L'9'   ? c - L'0'
                              : c >= L'a' && c <= L'f' ? c - L'a' + 10
                              : c >= L'A' && c <= L'F' ? c - L'A' + 10
                                                       : -1;
            ok = digit >= 0;
            value = value * 16 + static_cast<unsigned>(digit);
        }
        if (ok) {
            out.push_back(static_cast<wchar_t>(value));
            from = at + 7;
        } else {
            out.append(L"\\U+");
            from = at + 3;
        }
        at = text.find(L"\\U+", from);
    }
    out.append(text, from, std::wstring::npos);
    text = std::move(out);
}

// Well-formed UTF-8: no overlong forms, no surrogates, nothing past U+10FFFF.
bool IsValidUtf8(std::string_view bytes)
{
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
    const auto* end = p + bytes.size();
    while (p < end) {
        const unsigned c = *p;
        int extra = 0;
        unsigned min = 0;
        if (c < 0x80) {
            ++p;
            continue;
        } else if (c >= 0xC2 && c <= 0xDF) {
            extra = 1, min = 0x80;
        } else if (c >= 0xE0 && c <= 0xEF) {
            extra = 2, min = 0x800;
        } else if (c >= 0xF0 && c <= 0xF4) {
            extra = 3, min = 0x10000;
        } else {
            return false;
        }
        if (end - p <= extra)
            return false;
        unsigned cp = c & (0x3F >> extra);
        for (int i = 1; i <= extra; ++i) {
            if ((p[i] & 0xC0) != 0x80)
                return false;
            cp = (cp << 6) | (p[i] & 0x3F);
        }
        if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
            return false;
        p += extra + 1;
    }
    return true;
}

// Bytes not valid in their code page: ASCII stays readable, every other byte is U+FFFD.
std::wstring AsciiKeptOthersReplaced(std::string_view bytes)
{
    std::wstring text;
    text.reserve(bytes.size());
    for (char c : bytes) {
        const auto b = static_cast<unsigned char>(c);
        text.push_back(b < 0x80 ? static_cast<wchar_t>(b) : L'\uFFFD');
    }
    return text;
}

}  // namespace

CodePage CodePageFromName(std::wstring_view name)
{
    if (EqualCaseless(name, L"ANSI_932") || EqualCaseless(name, L"DOS932"))
        return CodePage::Cp932;
    return CodePage::Latin1;
}

bool DecodeDxfText(std::string_view bytes, CodePage page, std::wstring& text)
{
    bool valid = true;
    // Most values are plain ASCII without escapes: widened as they are.
    if (WidenPlainAscii(bytes, text))
        return true;
    if (IsAscii(bytes)) {
        text.assign(bytes.begin(), bytes.end());
    } else {
        switch (page) {
        case CodePage::Utf8:
            valid = IsValidUtf8(bytes);
            FromUtf8Into(bytes, text);
            break;
        case CodePage::Latin1:
            text.clear();
            text.reserve(bytes.size());
            for (char c : bytes)
                text.push_back(static_cast<wchar_t>(static_cast<unsigned char>(c)));
            break;
        case CodePage::Cp932: {
            // The file names its code page: no guessing, even for bytes that also read as UTF-8.
            auto decoded =
                DecodeAs(std::as_bytes(std::span(bytes.data(), bytes.size())), TextEncoding::Cp932);
            valid = decoded.HasValue();
            text = decoded ? std::move(*decoded) : AsciiKeptOthersReplaced(bytes);
            break;
        }
        }
    }
    if (text.find(L'\\') != std::wstring::npos)
        ReplaceUnicodeEscapes(text);
    return valid;
}

std::wstring DecodeDxfText(std::string_view bytes, CodePage page)
{
    std::wstring text;
    DecodeDxfText(bytes, page, text);
    return text;
}

}  // namespace host::dxf
