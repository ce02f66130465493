/*
 * Orders two cell texts by trying a number first, then a date, then plain text. CompareReportTexts
 * trims both texts, swaps them for descending order and picks the way of comparing;
 * ReportDateSeconds turns a date into a single count of seconds so that two dates compare as
 * integers. The small readers below it share one position in the text, which moves forward only
 * over what they accept. No state is kept between calls.
 */
#include "AddIn/KXExtract/ui/report_compare.h"

#include <cwchar>
#include <optional>
#include <string>

namespace kxextract {

namespace {

int Sign(double difference)
{
    return difference < 0 ? -1 : (difference > 0 ? 1 : 0);
}

int CompareAsText(const std::wstring& a, const std::wstring& b)
{
    // The order is by character code, not by language or digit value: "A10" comes before "A9".
    const int order = a.compare(b);
    return order < 0 ? -1 : (order > 0 ? 1 : 0);
}

// Reads an unsigned decimal at at; advances at; nullopt when there is no digit.
std::optional<int> ReadNumber(std::wstring_view text, std::size_t& at, int maxDigits)
{
    int value = 0;
    int digits = 0;
    // The digit limit also keeps the value within int. Digits past it stay unread, so in
    // "20245/1/1" the year stops at 2024 and the "5" then fails as a separator.
    while (at < text.size() && text[at] >= L'0' && text[at] <= L'9' && digits < maxDigits) {
        value = value * 10 + (text[at] - L'0');
        ++at;
        ++digits;
    }
    return digits > 0 ? std::optional<int>(value) : std::nullopt;
}

bool Take(std::wstring_view text, std::size_t& at, std::wstring_view any)
{
    // On a mismatch the position stays put, which lets the caller try an optional part such as the
    // seconds.
    if (at < text.size() && any.find(text[at]) != std::wstring_view::npos) {
        ++at;
        return true;
    }
    return false;
}

// Days from 1970-01-01 to the civil date (proleptic Gregorian calendar).
long long DaysFromCivil(int year, int month, int day)
{
    // January and February count as the end of the year before, which puts the leap day last in
    // the counted year.
    year -= month <= 2 ? 1 : 0;
    const long long era = (year >= 0 ? year : year - 399) / 400;
    const long long yearOfEra = year - era * 400;
    const long long dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const long long dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    // For 1970-01-01 the year becomes 1969: era 4, year of era 369, day of year 306, day of era
    // 135080. Then 4 * 146097 + 135080 - 719468 = 0.
    return era * 146097 + dayOfEra - 719468;
}

bool IsLeap(int year)
{
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int DaysInMonth(int year, int month)
{
    constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // The month must be 1 to 12, as it indexes the table; the caller tests that earlier in the
    // same condition.
    return month == 2 && IsLeap(year) ? 29 : kDays[month - 1];
}

}  // namespace

bool IsReportNumber(std::wstring_view text)
{
    if (text.empty())
        return false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const wchar_t c = text[i];
        if ((c >= L'0' && c <= L'9') || c == L'+')
            continue;
        // A minus further in fails, which leaves "2024-1-2" to the date test.
        if (c == L'-' && i == 0 && text.size() > 1)
            continue;
        return false;
    }
    return true;
}

std::optional<long long> ReportDateSeconds(std::wstring_view text)
{
    std::size_t at = 0;
    const auto year = ReadNumber(text, at, 4);
    if (!year || !Take(text, at, L"/-"))
        return std::nullopt;
    const auto month = ReadNumber(text, at, 2);
    if (!month || !Take(text, at, L"/-"))
        return std::nullopt;
    const auto day = ReadNumber(text, at, 2);
    if (!day || *month < 1 || *month > 12 || *day < 1 || *day > DaysInMonth(*year, *month))
        return std::nullopt;
    long long seconds = DaysFromCivil(*year, *month, *day) * 86400;
    if (at == text.size())
        return seconds;
    if (!Take(text, at, L" "))
        return std::nullopt;
    const auto hours = ReadNumber(text, at, 2);
    if (!hours || *hours > 23 || !Take(text, at, L":"))
        return std::nullopt;
    const auto minutes = ReadNumber(text, at, 2);
    if (!minutes || *minutes > 59)
        return std::nullopt;
    int secs = 0;
    if (Take(text, at, L":")) {
        const auto read = ReadNumber(text, at, 2);
        if (!read || *read > 59)
            return std::nullopt;
        secs = *read;
    }
    // Anything left over makes the whole text no date.
    if (at != text.size())
        return std::nullopt;
    return seconds + *hours * 3600LL + *minutes * 60LL + secs;
}

int CompareReportTexts(std::wstring_view firstText, std::wstring_view secondText, bool ascending)
{
    std::wstring first = host::Trim(firstText);
    std::wstring second = host::Trim(secondText);
    // Swapping before the kind is chosen makes descending the exact mirror of ascending; empty
    // texts come first in one and last in the other.
    if (!ascending)
        std::swap(first, second);
    if (first.empty() || second.empty())
        return CompareAsText(first, second);
    // The kind is the first operand's, as the list has always sorted.
    if (IsReportNumber(first))
        return Sign(std::wcstod(first.c_str(), nullptr) - std::wcstod(second.c_str(), nullptr));
    if (const auto firstDate = ReportDateSeconds(first)) {
        if (const auto secondDate = ReportDateSeconds(second))
            return *firstDate < *secondDate ? -1 : (*firstDate > *secondDate ? 1 : 0);
        return CompareAsText(first, second);
    }
    return CompareAsText(first, second);
}

}  // namespace kxextract
