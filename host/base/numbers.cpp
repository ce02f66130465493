// Forgiving and strict number parsing. The wide text is scanned here, the longest number at its
// start is copied to a narrow buffer, and std::from_chars converts it, which never reads a locale.
#include "host/base/numbers.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>
#include <system_error>

namespace host {

namespace {

bool IsBlank(wchar_t c)
{
    return c == L' ' || c == L'\t' || c == L'\n' || c == L'\r' || c == L'\v' || c == L'\f';
}

bool IsDigit(wchar_t c) { return c >= L'0' && c <= L'9'; }

std::size_t SkipBlanks(std::wstring_view text, std::size_t pos)
{
    while (pos < text.size() && IsBlank(text[pos]))
        ++pos;
    return pos;
}

std::size_t SkipDigits(std::wstring_view text, std::size_t pos)
{
    while (pos < text.size() && IsDigit(text[pos]))
        ++pos;
    return pos;
}

// The number found at the start of a text: where it lies, without the leading blanks.
struct Token {
    std::size_t begin = 0;
    std::size_t end = 0;  // 0 when there is no number
    bool negative = false;
};

Token ScanInteger(std::wstring_view text)
{
    Token token;
    std::size_t pos = SkipBlanks(text, 0);
    token.begin = pos;
    if (pos < text.size() && (text[pos] == L'+' || text[pos] == L'-'))
        token.negative = text[pos++] == L'-';
    const std::size_t digitsEnd = SkipDigits(text, pos);
    token.end = digitsEnd > pos ? digitsEnd : 0;
    return token;
}

Token ScanReal(std::wstring_view text)
{
    Token token;
    std::size_t pos = SkipBlanks(text, 0);
    token.begin = pos;
    if (pos < text.size() && (text[pos] == L'+' || text[pos] == L'-'))
        token.negative = text[pos++] == L'-';
    const std::size_t intEnd = SkipDigits(text, pos);
    std::size_t end = intEnd;
    bool anyDigit = intEnd > pos;
    if (end < text.size() && text[end] == L'.') {
        const std::size_t fracEnd = SkipDigits(text, end + 1);
        anyDigit = anyDigit || fracEnd > end + 1;
        end = fracEnd;
    }
    if (!anyDigit)
        return token;
    // The exponent counts only when it is complete: "1.5e" and "1.5e+" stop before the 'e'.
    if (end < text.size() && (text[end] == L'e' || text[end] == L'E')) {
        std::size_t expPos = end + 1;
        if (expPos < text.size() && (text[expPos] == L'+' || text[expPos] == L'-'))
            ++expPos;
        const std::size_t expEnd = SkipDigits(text, expPos);
        if (expEnd > expPos)
            end = expEnd;
    }
    token.end = end;
    return token;
}

// The token as ASCII, without a leading '+', which from_chars does not take.
std::string Narrow(std::wstring_view text, const Token& token)
{
    std::string out;
    out.reserve(token.end - token.begin);
    for (std::size_t i = token.begin; i < token.end; ++i) {
        if (i == token.begin && text[i] == L'+')
            continue;
        out += static_cast<char>(text[i]);  // only ASCII digits, signs, '.', 'e' get here
    }
    return out;
}

struct IntValue {
    std::int32_t value = 0;
    bool inRange = true;
};

IntValue ConvertInteger(std::wstring_view text, const Token& token)
{
    const std::string narrow = Narrow(text, token);
    IntValue result;
    const auto [ptr, error] =
        std::from_chars(narrow.data(), narrow.data() + narrow.size(), result.value);
    if (error == std::errc::result_out_of_range) {
        result.inRange = false;
        result.value = token.negative ? std::numeric_limits<std::int32_t>::min()
                                      : std::numeric_limits<std::int32_t>::max();
    }
    return result;
}

struct RealValue {
    double value = 0.0;
    bool overflow = false;
};

// Whether a number that from_chars found out of range is too large (rather than too small):
// its decimal magnitude is the count of integer digits, less leading zeros of the fraction when
// the integer part is zero, plus the exponent.
bool IsTooLarge(std::string_view narrow)
{
    const std::size_t e = narrow.find_first_of("eE");
    const std::string_view mantissa = narrow.substr(0, e);
    long long magnitude = 0;
    bool seenNonZero = false;
    bool afterPoint = false;
    for (char c : mantissa) {
        if (c == '.') {
            afterPoint = true;
        } else if (c >= '0' && c <= '9') {
            if (c != '0')
                seenNonZero = true;
            if (!afterPoint && seenNonZero)
                ++magnitude;
            else if (afterPoint && !seenNonZero)
                --magnitude;
            if (afterPoint && seenNonZero)
                break;
        }
    }
    if (e != std::string_view::npos) {
        long long exponent = 0;
        std::string_view digits = narrow.substr(e + 1);
        const bool negative = !digits.empty() && digits[0] == '-';
        if (!digits.empty() && (digits[0] == '-' || digits[0] == '+'))
            digits.remove_prefix(1);
        for (char c : digits)
            exponent = std::min(exponent * 10 + (c - '0'), 1'000'000'000LL);  // far past any double
        magnitude += negative ? -exponent : exponent;
    }
    return magnitude > 0;
}

RealValue ConvertReal(std::wstring_view text, const Token& token)
{
    const std::string narrow = Narrow(text, token);
    RealValue result;
    const auto [ptr, error] = std::from_chars(narrow.data(), narrow.data() + narrow.size(),
                                              result.value, std::chars_format::general);
    if (error == std::errc::result_out_of_range) {
        result.overflow = IsTooLarge(narrow);
        result.value = result.overflow ? std::numeric_limits<double>::infinity() : 0.0;
        if (token.negative)
            result.value = -result.value;
    }
    return result;
}

}  // namespace

std::int32_t WtoI(std::wstring_view text) noexcept
{
    const Token token = ScanInteger(text);
    return token.end == 0 ? 0 : ConvertInteger(text, token).value;
}

std::int32_t WtoI(const wchar_t* text) noexcept
{
    return text == nullptr ? 0 : WtoI(std::wstring_view(text));
}

std::int32_t WtoL(std::wstring_view text) noexcept
{
    return WtoI(text);
}

std::int32_t WtoL(const wchar_t* text) noexcept
{
    return text == nullptr ? 0 : WtoI(std::wstring_view(text));
}

double WtoF(std::wstring_view text) noexcept
{
    return ParseDouble(text, nullptr);
}

double WtoF(const wchar_t* text) noexcept
{
    return text == nullptr ? 0.0 : ParseDouble(std::wstring_view(text), nullptr);
}

double ParseDouble(std::wstring_view text, std::size_t* used) noexcept
{
    const Token token = ScanReal(text);
    if (used != nullptr)
        *used = token.end;
    return token.end == 0 ? 0.0 : ConvertReal(text, token).value;
}

std::optional<std::int32_t> ParseIntStrict(std::wstring_view text) noexcept
{
    const Token token = ScanInteger(text);
    if (token.end == 0 || SkipBlanks(text, token.end) != text.size())
        return std::nullopt;
    const IntValue result = ConvertInteger(text, token);
    if (!result.inRange)
        return std::nullopt;
    return result.value;
}

std::optional<double> ParseRealStrict(std::wstring_view text) noexcept
{
    const Token token = ScanReal(text);
    if (token.end == 0 || SkipBlanks(text, token.end) != text.size())
        return std::nullopt;
    const RealValue result = ConvertReal(text, token);
    if (result.overflow)
        return std::nullopt;
    return result.value;
}

}  // namespace host
