// Number format codes: sections, literals, digit placeholders, thousands separators, percent,
// exponents and calendar fields. Anything else of a code is shown as its literal characters.
#include "sheetlink/book/number_format.h"

#include "host/base/format.h"
#include "host/base/numbers.h"
#include "host/base/text.h"

#include <cmath>
#include <cwctype>
#include <vector>

namespace sheetlink::book {

namespace {

// The code's sections (positive; negative; zero; text), split at ";" outside quotes.
std::vector<std::wstring> Sections(const std::wstring& code)
{
    // The list starts with one empty section, so even an empty code gives DisplayText an entry at
    // index 0.
    std::vector<std::wstring> sections(1);
    bool quoted = false;
    for (std::size_t i = 0; i < code.size(); ++i) {
        const wchar_t c = code[i];
        if (c == L'"')
            quoted = !quoted;
        // An escaped character is copied together with its backslash, so that Tokens can still
        // tell it from a format character. An escaped ";" does not split: 0\;0 stays one section.
        // Inside quotes a backslash is an ordinary character.
        if (!quoted && c == L'\\' && i + 1 < code.size()) {
            sections.back() += code.substr(i, 2);
            ++i;
            continue;
        }
        if (!quoted && c == L';') {
            sections.emplace_back();
            continue;
        }
        // Quote marks stay in the section too, since Tokens needs them to find the quoted texts.
        sections.back() += c;
    }
    return sections;
}

// One token of a section: a literal text or a format character.
struct Token {
    // Set for quoted, escaped and spacing text, which is not read as a digit placeholder or date
    // field even when it holds a 0 or a d.
    bool literal = false;
    std::wstring text;
};

// Splits a section into tokens; brackets ([Red], [>100]) are dropped, except the elapsed-time
// ones, which stay as their field letters.
std::vector<Token> Tokens(const std::wstring& section)
{
    std::vector<Token> tokens;
    for (std::size_t i = 0; i < section.size(); ++i) {
        const wchar_t c = section[i];
        // A quote without a partner runs to the end of the section. Leaving i on the closing quote
        // lets the loop's own step pass over it.
        if (c == L'"') {
            const std::size_t end = section.find(L'"', i + 1);
            const std::size_t stop = end == std::wstring::npos ? section.size() : end;
            tokens.push_back({true, section.substr(i + 1, stop - i - 1)});
            i = stop;
        } else if (c == L'\\' && i + 1 < section.size()) {
            tokens.push_back({true, section.substr(i + 1, 1)});
            ++i;
        } else if (c == L'_' && i + 1 < section.size()) {
            tokens.push_back({true, L" "});  // the width of the next character
            ++i;
        } else if (c == L'*' && i + 1 < section.size()) {
            ++i;  // a fill to the column's width: nothing at a fixed width
        } else if (host::EqualCaseless(section.substr(i, 5), L"AM/PM")) {
            // Matched as a unit before single characters are taken, since its M would otherwise be
            // read as a month or minute field. Four characters are skipped here and the fifth by
            // the loop.
            tokens.push_back({false, L"AM/PM"});
            i += 4;
        } else if (c == L'[') {
            const std::size_t end = section.find(L']', i);
            const std::size_t stop = end == std::wstring::npos ? section.size() : end;
            const std::wstring inside = host::ToLowerAscii(section.substr(i + 1, stop - i - 1));
            // Brackets holding nothing but h, m or s give one token with all their letters, so
            // [hh] becomes "hh". A colour or a condition fails this test and leaves no token.
            if (!inside.empty() && inside.find_first_not_of(L"hms") == std::wstring::npos)
                tokens.push_back({false, inside});
            i = stop;
        } else {
            tokens.push_back({false, std::wstring(1, c)});
        }
    }
    return tokens;
}

// Decides whether DisplayText uses DateText or NumberText. Literals are skipped, so 0.0" days"
// stays a number format although its text holds d, y and s. An m alone is enough for a date: mmm
// arrives as three single "m" tokens.
bool IsDateSection(const std::vector<Token>& tokens)
{
    for (const auto& t : tokens)
        if (!t.literal && t.text.find_first_of(L"yYdDhHsS") != std::wstring::npos)
            return true;
    for (const auto& t : tokens)
        if (!t.literal && (t.text == L"m" || t.text == L"M"))
            return true;
    return false;
}

// Takes bare digits without sign or decimal point. A comma follows a digit when the count still to
// its right is a multiple of three: in 1234567 six digits follow the 1 and three follow the 4,
// giving 1,234,567.
std::wstring WithThousands(const std::wstring& digits)
{
    std::wstring out;
    const int n = static_cast<int>(digits.size());
    for (int i = 0; i < n; ++i) {
        out += digits[static_cast<std::size_t>(i)];
        const int left = n - 1 - i;
        if (left > 0 && left % 3 == 0)
            out += L',';
    }
    return out;
}

// A number section: literals around one run of digit placeholders.
std::wstring NumberText(double number, const std::vector<Token>& tokens)
{
    // The first pass only gathers counts, flags and the text on either side of the digits; the
    // number is formed afterwards, because percent and the decimal count must be known before it
    // is rounded.
    int integerZeros = 0;
    int decimals = 0;
    bool inDecimals = false;
    bool thousands = false;
    bool percent = false;
    bool exponent = false;
    int exponentDigits = 0;
    bool seenDigit = false;
    std::wstring prefix, suffix;
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        const auto& t = tokens[i];
        const wchar_t c = t.text.empty() ? L'\0' : t.text[0];
        const bool placeholder = !t.literal && (c == L'0' || c == L'#' || c == L'?');
        // After the E the placeholders set the least number of exponent digits. The sign
        // characters of the code are dropped, as the sign shown comes from the power itself.
        if (exponent) {
            if (placeholder)
                ++exponentDigits;
            else if (!(c == L'+' || c == L'-'))
                suffix += t.text;
            continue;
        }
        // Before the decimal point only 0 is counted, because it forces a digit; # merely marks
        // where the digits go. After the point each placeholder adds one decimal.
        if (placeholder) {
            seenDigit = true;
            if (inDecimals)
                ++decimals;
            else if (c == L'0')
                ++integerZeros;
            continue;
        }
        if (!t.literal && c == L'.' && !inDecimals) {
            inDecimals = true;
            seenDigit = true;
            continue;
        }
        // A comma counts as a separator request only after a digit placeholder or the point has
        // been seen; an earlier one falls through and becomes part of the prefix.
        if (!t.literal && c == L',' && seenDigit && !inDecimals) {
            thousands = true;
            continue;
        }
        // There is no continue here: the sign sets the flag and is also kept in the prefix or
        // suffix, so it is still shown.
        if (!t.literal && c == L'%')
            percent = true;
        if (!t.literal && (c == L'E' || c == L'e') && seenDigit) {
            exponent = true;
            continue;
        }
        if (t.text == L"@")
            continue;
        (seenDigit ? suffix : prefix) += t.text;
    }
    // Without a placeholder the section is text only and the number does not appear: "none" in
    // quotes shows none.
    if (!seenDigit)
        return prefix + suffix;
    // Scaling comes before rounding, so 0.256 under 0.0% is rounded as 25.6 and shows 25.6%.
    if (percent)
        number *= 100.0;
    if (exponent) {
        // Zero is set apart because its logarithm is not finite. For 12345 under 0.00E+00 the
        // power is 4 and the mantissa 1.2345, which gives 1.23E+04.
        int power = number == 0.0 ? 0 : static_cast<int>(std::floor(std::log10(std::fabs(number))));
        double mantissa = number / std::pow(10.0, power);
        std::wstring m = host::Format(L"%.*f", decimals, mantissa);
        // With two decimals 99999 has the mantissa 9.9999, which prints as 10.00; the power then
        // goes from 4 to 5 and the text becomes 1.00E+05.
        if (m.rfind(L"10", 0) == 0 && std::fabs(mantissa) < 10.0 &&
            host::WtoF(m) >= 10.0) {  // rounding carried into the next power
            ++power;
            m = host::Format(L"%.*f", decimals, mantissa / 10.0);
        }
        return prefix + m + L"E" + (power < 0 ? L"-" : L"+") +
               host::Format(L"%0*d", std::max(exponentDigits, 1), std::abs(power)) + suffix;
    }
    // The magnitude alone is formatted here; DisplayText adds the minus sign, or the negative
    // section brings its own marks.
    std::wstring text = host::Format(L"%.*f", decimals, std::fabs(number));
    const std::size_t point = text.find(L'.');
    std::wstring integer = text.substr(0, point);
    std::wstring fraction = point == std::wstring::npos ? L"" : text.substr(point);
    // Without a 0 before the point a lone zero is dropped, so 0.5 under #.00 shows .50.
    if (integer == L"0" && integerZeros == 0)
        integer.clear();
    // Padding has to precede the grouping so that the added zeros are grouped too: 42 under 0,000
    // becomes 0042 and then 0,042.
    while (static_cast<int>(integer.size()) < integerZeros)
        integer.insert(integer.begin(), L'0');
    if (thousands)
        integer = WithThousands(integer);
    return prefix + integer + fraction + suffix;
}

// Month and day count from 1. The weekday counts from 0 for Sunday, matching the order of kDays in
// DateText.
struct Calendar {
    int year, month, day, hour, minute, second, weekday;
};

// Serial day numbers of the 1900 date system, with its day 60 (29 February 1900) kept.
Calendar CalendarOf(double serial)
{
    long long days = static_cast<long long>(std::floor(serial));
    // The time is rounded to whole seconds, which can reach a full day: 1.999999 gives 86400
    // seconds and is carried to day 2 at 00:00:00. Without the carry the hour would be 24.
    long long seconds = std::llround((serial - std::floor(serial)) * 86400.0);
    if (seconds >= 86400) {
        seconds -= 86400;
        ++days;
    }
    Calendar c{};
    c.hour = static_cast<int>(seconds / 3600);
    c.minute = static_cast<int>(seconds / 60 % 60);
    c.second = static_cast<int>(seconds % 60);
    // Computed from the day number before day 60 is taken out below: day 61 gives 67 % 7 = 4, a
    // Thursday, for 1 March 1900.
    c.weekday = static_cast<int>((days + 6) % 7);  // day 1 (1 January 1900) was a Sunday: 0
    if (days == 60) {
        c.year = 1900, c.month = 2, c.day = 29;
        return c;
    }
    if (days > 60)
        --days;
    // Days from 1 January 1900 (day 1) to a civil date.
    long long z = days - 1 + 693901;  // 1900-01-01 as days since 0000-03-01
    // Years are counted from 1 March, which puts a leap day at the end of its year, in eras of 400
    // years or 146097 days. Serial 61 is lowered to 60, so z is 693960, era 4, doe 109572, yoe 300
    // and doy 0: 1 March 1900.
    const long long era = z / 146097;
    const long long doe = z - era * 146097;
    const long long yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const long long doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const long long mp = (5 * doy + 2) / 153;
    c.day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    c.month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    // January and February close a year that began in March, so they belong to the next calendar
    // year.
    c.year = static_cast<int>(yoe + era * 400 + (c.month <= 2 ? 1 : 0));
    return c;
}

std::wstring DateText(double serial, const std::vector<Token>& tokens)
{
    static const wchar_t* const kMonths[] = {L"January", L"February", L"March",     L"April",
                                             L"May",     L"June",     L"July",      L"August",
                                             L"September", L"October", L"November", L"December"};
    static const wchar_t* const kDays[] = {L"Sunday",   L"Monday", L"Tuesday", L"Wednesday",
                                           L"Thursday", L"Friday", L"Saturday"};
    // The check also protects the table lookups: a negative day number could give CalendarOf a
    // negative weekday, used below as an index into kDays.
    if (serial < 0.0 || serial > 2958465.0)
        return std::wstring(11, L'#');  // outside the calendar, as the application shows it
    const Calendar c = CalendarOf(serial);
    // The marker may stand after the hour field, so it is looked for before any output is made.
    bool twelveHour = false;
    for (const auto& t : tokens)
        if (!t.literal && t.text == L"AM/PM")
            twelveHour = true;
    // Runs of one field letter, each as a unit.
    std::vector<Token> runs;
    for (const auto& t : tokens) {
        const wchar_t lower = t.text.size() == 1 ? static_cast<wchar_t>(std::towlower(t.text[0])) : 0;
        const bool field = !t.literal && (lower == L'y' || lower == L'm' || lower == L'd' ||
                                          lower == L'h' || lower == L's');
        // Letters are compared in lower case, and a separator or literal ends a run: YYYY-mm-dd
        // gives yyyy, -, mm, - and dd. The literal test comes first because a literal may be empty
        // and has no first character to compare.
        if (field && !runs.empty() && !runs.back().literal && runs.back().text[0] == lower)
            runs.back().text += lower;
        else
            runs.push_back({!field && t.literal, field ? std::wstring(1, lower) : t.text});
    }
    std::wstring out;
    for (std::size_t i = 0; i < runs.size(); ++i) {
        const auto& r = runs[i];
        if (r.literal) {
            out += r.text;
            continue;
        }
        const wchar_t f = r.text[0];
        const std::size_t n = r.text.size();
        // Separators and other characters that are not fields are copied as they stand; AM/PM is
        // replaced by the half of the day.
        if (r.text.find_first_not_of(L"ymdhs") != std::wstring::npos || r.text.size() == 0) {
            out += r.text == L"AM/PM" ? (c.hour < 12 ? L"AM" : L"PM") : r.text;
            continue;
        }
        // "m" next to an hour before it or a second after it is minutes.
        bool minute = false;
        // The nearest field on each side decides, with separators and literals skipped. In h:mm
        // the field before is h and in mm:ss the one after is s, so both are minutes; in
        // yyyy-mm-dd the neighbours are y and d, so mm is the month.
        if (f == L'm') {
            for (std::size_t j = i; j-- > 0;)
                if (!runs[j].literal && std::wstring(L"ymdhs").find(runs[j].text[0]) != std::wstring::npos) {
                    minute = runs[j].text[0] == L'h';
                    break;
                }
            for (std::size_t j = i + 1; !minute && j < runs.size(); ++j)
                if (!runs[j].literal && std::wstring(L"ymdhs").find(runs[j].text[0]) != std::wstring::npos) {
                    minute = runs[j].text[0] == L's';
                    break;
                }
        }
        // One letter shows the plain number, two or more pad it to two digits: 5 or 05.
        auto two = [&](int v) { return host::Format(n >= 2 ? L"%02d" : L"%d", v); };
        if (f == L'y')
            out += n <= 2 ? host::Format(L"%02d", c.year % 100) : host::Format(L"%04d", c.year);
        else if (f == L'm' && minute)
            out += two(c.minute);
        else if (f == L'm')
            out += n <= 2 ? two(c.month)
                          : (n == 3 ? std::wstring(kMonths[c.month - 1]).substr(0, 3)
                                    : std::wstring(kMonths[c.month - 1]));
        else if (f == L'd')
            out += n <= 2 ? two(c.day)
                          : (n == 3 ? std::wstring(kDays[c.weekday]).substr(0, 3)
                                    : std::wstring(kDays[c.weekday]));
        else if (f == L'h')
            out += two(twelveHour ? (c.hour % 12 == 0 ? 12 : c.hour % 12) : c.hour);
        else if (f == L's')
            out += two(c.second);
    }
    return out;
}

}  // namespace

std::wstring GeneralNumberText(double number)
{
    if (!std::isfinite(number))
        return L"#NUM!";
    // Zero leaves here, so the logarithms below get a magnitude above zero.
    if (number == std::floor(number) && std::fabs(number) < 1e11)
        return host::Format(L"%.0f", number);
    const double magnitude = std::fabs(number);
    if (magnitude >= 1e11 || magnitude < 1e-9) {
        // Six significant digits and an exponent of two digits at least.
        int power = static_cast<int>(std::floor(std::log10(magnitude)));
        // Five decimals after one leading digit make the six: 123456789012 gives 1.23457E+11. For
        // 999999999999 the mantissa prints as 10.00000, so it is formed again with power 12 and
        // trimmed to 1E+12.
        std::wstring mantissa = host::Format(L"%.5f", number / std::pow(10.0, power));
        if (std::fabs(host::WtoF(mantissa)) >= 10.0) {  // rounding carried into the next power
            ++power;
            mantissa = host::Format(L"%.5f", number / std::pow(10.0, power));
        }
        while (mantissa.back() == L'0')
            mantissa.pop_back();
        if (mantissa.back() == L'.')
            mantissa.pop_back();
        return mantissa + (power < 0 ? L"E-" : L"E+") + host::Format(L"%02d", std::abs(power));
    }
    // The decimals fill up what the integer part leaves of ten digits: 1234.56789 has four, so six
    // decimals are printed and the last zero is trimmed. At eleven integer digits the count is
    // held at 0.
    const int integerDigits = magnitude < 1.0 ? 1 : static_cast<int>(std::floor(std::log10(magnitude))) + 1;
    std::wstring text = host::Format(L"%.*f", std::max(0, 10 - integerDigits), number);
    // Zeros are trimmed only behind a point; 12345678899.7 prints as 12345678900, whose zeros are
    // part of the number.
    if (text.find(L'.') != std::wstring::npos) {
        while (text.back() == L'0')
            text.pop_back();
        if (text.back() == L'.')
            text.pop_back();
    }
    return text;
}

std::wstring DisplayText(const CellValue& value, const std::wstring& formatCode)
{
    // Only numbers go on to the format code; the other kinds return here without it being read.
    switch (value.kind) {
    case ValueKind::Empty: return {};
    case ValueKind::Text: return value.text;
    case ValueKind::Boolean: return value.number != 0.0 ? L"TRUE" : L"FALSE";
    case ValueKind::Error: return value.text;
    case ValueKind::Number: break;
    }
    const auto sections = Sections(formatCode);
    std::size_t index = 0;
    double number = value.number;
    // A negative section brings its own marks, so the number is passed on as positive: -5 under
    // 0;(0) shows (5). Zero needs a third section of its own and otherwise uses the first.
    if (number < 0.0 && sections.size() >= 2) {
        index = 1;
        number = -number;
    } else if (number == 0.0 && sections.size() >= 3) {
        index = 2;
    }
    const std::wstring& section = sections[index];
    if (section.empty() || host::EqualCaseless(section, L"General"))
        return GeneralNumberText(number);
    const auto tokens = Tokens(section);
    if (IsDateSection(tokens))
        return DateText(number, tokens);
    // The sign goes in front of the whole text, prefix included: -5 under $0 shows -$5. With 0.00,
    // -0.004 gives 0.00, which has no digit above zero and so stays unsigned.
    std::wstring text = NumberText(number, tokens);
    // A single section signs its negatives; a rounding to zero shows no sign.
    if (index == 0 && number < 0.0 && text.find_first_of(L"123456789") != std::wstring::npos)
        text.insert(text.begin(), L'-');
    return text;
}

}  // namespace sheetlink::book
