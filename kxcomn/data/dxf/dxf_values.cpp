/*
 * Turns the raw value bytes of DXF records into numbers and text, and tells which kind of value a
 * group code has. The binary reader uses that kind to size each value, while text values go
 * through the parsers here. The two lenient parsers read as far as the input makes sense and never
 * report an error; the strict one is for group codes, where a bad line means that the reader has
 * lost its place. Nothing here keeps state between calls.
 */
#include "kxcomn/data/dxf/dxf_values.h"

#include "host/base/encoding.h"
#include "host/base/text.h"

#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <span>

namespace kxcomn {

namespace {

bool IsBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f';
}

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

std::size_t SkipBlanks(std::string_view s, std::size_t i)
{
    while (i < s.size() && IsBlank(s[i]))
        ++i;
    return i;
}

// Must be strict, because a false result is what sends the bytes on to the CP932 decoder.
bool IsValidUtf8(std::string_view s)
{
    std::size_t i = 0;
    while (i < s.size()) {
        const auto c = static_cast<unsigned char>(s[i]);
        std::size_t extra = 0;
        std::uint32_t cp = 0;
        if (c < 0x80) {
            ++i;
            continue;
        }
        if ((c & 0xE0) == 0xC0) {
            extra = 1;
            cp = c & 0x1F;
        } else if ((c & 0xF0) == 0xE0) {
            extra = 2;
            cp = c & 0x0F;
        } else if ((c & 0xF8) == 0xF0) {
            extra = 3;
            cp = c & 0x07;
        } else {
            return false;
        }
        // i + extra is the index of the sequence's last byte, so this catches a sequence cut off
        // by the end of the text.
        if (i + extra >= s.size())
            return false;
        for (std::size_t k = 1; k <= extra; ++k) {
            const auto n = static_cast<unsigned char>(s[i + k]);
            if ((n & 0xC0) != 0x80)
                return false;
            cp = (cp << 6) | (n & 0x3F);
        }
        // Rejects values written in more bytes than they need, such as C0 80 for 0, as well as
        // surrogates and anything beyond the Unicode range.
        if ((extra == 1 && cp < 0x80) || (extra == 2 && cp < 0x800) ||
            (extra == 3 && cp < 0x10000) || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
            return false;
        i += extra + 1;
    }
    return true;
}

int HexDigit(wchar_t c)
{
    if (c >= L'0' && c <= L'9')
        return c - L'0';
    if (c >= L'a' && c <= L'f')
        return c - L'a' + 10;
    if (c >= L'A' && c <= L'F')
        return c - L'A' + 10;
    return -1;
}

// "\U+30A2" -> the character; anything else stays.
void ReplaceUnicodeEscapes(std::wstring& text)
{
    if (text.find(L"\\U+") == std::wstring::npos)
        return;
    std::wstring out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        // An escape is seven characters long, so its last one, at i + 6, must still lie inside the
        // text.
        if (text[i] == L'\\' && i + 6 < text.size() && text.compare(i, 3, L"\\U+") == 0) {
            int value = 0;
            bool ok = true;
            for (std::size_t k = 3; k < 7; ++k) {
                const int h = HexDigit(text[i + k]);
                ok = ok && h >= 0;
                value = value * 16 + (h < 0 ? 0 : h);
            }
            // An escape for 0 stays as written, which keeps a null character out of the string.
            if (ok && value != 0) {
                out.push_back(static_cast<wchar_t>(value));
                // Six here and one from the loop step over the seven characters.
                i += 6;
                continue;
            }
        }
        out.push_back(text[i]);
    }
    text.swap(out);
}

}  // namespace

// The tests run in ascending order and each relies on those before it having failed, so a new
// range must go in at its place. Code 62 fails the test for 59 and stops at 79, giving Int16.
DxfValueKind DxfKindOfCode(int code)
{
    using K = DxfValueKind;
    if (code < 0)
        return K::Unknown;
    if (code <= 9)
        return K::Text;
    if (code <= 59)
        return K::Real;
    if (code <= 79)
        return K::Int16;
    if (code <= 89)
        return K::Unknown;
    if (code <= 99)
        return K::Int32;
    // 105 is the one text code among 103 to 109; the rest of them fall through to Unknown.
    if (code <= 102 || code == 105)
        return K::Text;
    if (code <= 109)
        return K::Unknown;
    if (code <= 149)
        return K::Real;
    if (code <= 159)
        return K::Unknown;
    if (code <= 169)
        return K::Int64;
    if (code <= 179)
        return K::Int16;
    if (code <= 209)
        return K::Unknown;
    if (code <= 239)
        return K::Real;
    if (code <= 269)
        return K::Unknown;
    if (code <= 289)
        return K::Int16;
    if (code <= 299)
        return K::Bool;
    if (code <= 309)
        return K::Text;
    if (code <= 319)
        return K::Chunk;
    if (code <= 369)
        return K::Text;
    if (code <= 389)
        return K::Int16;
    if (code <= 399)
        return K::Text;
    if (code <= 409)
        return K::Int16;
    if (code <= 419)
        return K::Text;
    if (code <= 429)
        return K::Int32;
    if (code <= 439)
        return K::Text;
    if (code <= 459)
        return K::Int32;
    if (code <= 469)
        return K::Real;
    if (code <= 481)
        return K::Text;
    if (code == 999)
        return K::Text;
    if (code >= 1000 && code <= 1009)
        return code == 1004 ? K::Chunk : K::Text;
    if (code >= 1010 && code <= 1059)
        return K::Real;
    if (code >= 1060 && code <= 1070)
        return K::Int16;
    if (code == 1071)
        return K::Int32;
    return K::Unknown;
}

// Finds the extent of the number by hand and passes only that to from_chars, which would refuse a
// leading '+' and accept words such as "inf". "1.5mm" gives 1.5.
double DxfParseReal(std::string_view text)
{
    std::size_t i = SkipBlanks(text, 0);
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    const std::size_t numberStart = i;
    // Counts digits on both sides of the point, so ".5" and "5." are numbers but "." alone is not.
    std::size_t digits = 0;
    while (i < text.size() && IsDigit(text[i])) {
        ++i;
        ++digits;
    }
    if (i < text.size() && text[i] == '.') {
        ++i;
        while (i < text.size() && IsDigit(text[i])) {
            ++i;
            ++digits;
        }
    }
    if (digits == 0)
        return 0.0;
    std::size_t end = i;
    // The exponent is taken only if at least one digit follows; "2e+" is read as 2.
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        std::size_t j = i + 1;
        if (j < text.size() && (text[j] == '+' || text[j] == '-'))
            ++j;
        if (j < text.size() && IsDigit(text[j])) {
            while (j < text.size() && IsDigit(text[j]))
                ++j;
            end = j;
        }
    }
    double value = 0;
    const auto [ptr, ec] = std::from_chars(text.data() + numberStart, text.data() + end, value);
    (void)ptr;
    // from_chars leaves value untouched when the result is out of range, so one is picked here:
    // "1e999" gives infinity and "1e-999" gives 0.
    if (ec == std::errc::result_out_of_range) {
        // Too large or too small: decide by the exponent's sign.
        const std::string_view number = text.substr(numberStart, end - numberStart);
        const std::size_t e = number.find_first_of("eE");
        const bool tiny =
            e != std::string_view::npos && e + 1 < number.size() && number[e + 1] == '-';
        value = tiny ? 0.0 : std::numeric_limits<double>::infinity();
    } else if (ec != std::errc()) {
        value = 0.0;
    }
    return negative ? -value : value;
}

// Stops at the first character that is not a digit, so "12.7" gives 12.
std::int32_t DxfParseInt(std::string_view text)
{
    std::size_t i = SkipBlanks(text, 0);
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    std::int64_t value = 0;
    while (i < text.size() && IsDigit(text[i])) {
        value = value * 10 + (text[i] - '0');
        // Capping inside the loop keeps the multiplication from overflowing however many digits
        // follow. The cap lies beyond both 32-bit limits, so the clamp below still takes effect.
        if (value > std::int64_t{1} << 32)
            value = std::int64_t{1} << 32;
        ++i;
    }
    if (negative)
        value = -value;
    if (value > std::numeric_limits<std::int32_t>::max())
        return std::numeric_limits<std::int32_t>::max();
    if (value < std::numeric_limits<std::int32_t>::min())
        return std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(value);
}

// " 70 " gives 70, while a blank line or "70x" is refused. After a refusal value must not be used:
// "70x" has already stored 70 in it.
bool DxfParseIntStrict(std::string_view text, std::int64_t& value)
{
    std::size_t i = SkipBlanks(text, 0);
    std::size_t end = text.size();
    while (end > i && IsBlank(text[end - 1]))
        --end;
    // from_chars does not accept a plus sign.
    if (i < end && text[i] == '+')
        ++i;
    if (i == end)
        return false;
    const auto [ptr, ec] = std::from_chars(text.data() + i, text.data() + end, value);
    return ec == std::errc() && ptr == text.data() + end;
}

// The encodings are tried from the strictest to the loosest: plain ASCII, valid UTF-8, then CP932.
// The choice is made for each value separately, so one file may mix them.
std::wstring DxfDecodeText(std::string_view bytes, std::size_t maxChars)
{
    bool ascii = true;
    for (const char c : bytes) {
        if (static_cast<unsigned char>(c) >= 0x80) {
            ascii = false;
            break;
        }
    }
    std::wstring text;
    if (ascii) {
        text.assign(bytes.begin(), bytes.end());
    } else if (IsValidUtf8(bytes)) {
        text = host::FromUtf8(bytes);
    } else {
        const auto* data = reinterpret_cast<const std::byte*>(bytes.data());
        auto decoded = host::DecodeAs(std::span<const std::byte>(data, bytes.size()),
                                      host::TextEncoding::Cp932);
        if (decoded) {
            text = std::move(decoded.value());
        } else {
            // Not CP932 either: keep each byte as one character rather than lose the value.
            text.assign(bytes.size(), L'?');
            // Going through unsigned char keeps bytes from 0x80 up positive: E9 becomes character
            // 00E9.
            for (std::size_t i = 0; i < bytes.size(); ++i)
                text[i] = static_cast<wchar_t>(static_cast<unsigned char>(bytes[i]));
        }
    }
    // Done before the cut, so that an escape counts as one character and is not split by the
    // limit.
    ReplaceUnicodeEscapes(text);
    if (text.size() > maxChars)
        text.resize(maxChars);
    return text;
}

}  // namespace kxcomn
