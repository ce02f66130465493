/*
 * Orders list cells as numbers, dates or text, tracks the sort column and direction, and shortens
 * texts to a given width. CompareListCells is the centre: it trims both cells, lets the form of
 * its first argument choose the comparison, and hands the pair to the matching function. A date
 * comparison falls back to text when either side does not parse. No state is kept here;
 * ClickListHeader changes only the record it is given.
 */
#include "kxcomn/ui/list_compare.h"

#include <cmath>
#include <cwchar>
#include <cwctype>

namespace kxcomn {

namespace {

std::wstring_view TrimListCell(std::wstring_view text)
{
    while (!text.empty() && std::iswspace(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && std::iswspace(text.back()))
        text.remove_suffix(1);
    return text;
}

int ListSign(double a, double b) { return a < b ? -1 : (a > b ? 1 : 0); }

// Reads 1 to maxDigits digits at pos; false when none.
bool ReadListDigits(std::wstring_view text, std::size_t& pos, int maxDigits, int& value)
{
    const std::size_t start = pos;
    value = 0;
    while (pos < text.size() && pos - start < static_cast<std::size_t>(maxDigits) &&
           text[pos] >= L'0' && text[pos] <= L'9')
        value = value * 10 + (text[pos++] - L'0');
    return pos > start;
}

// Days from 1899-12-30 to the civil date (proleptic Gregorian).
long ListDaysFromCivil(int y, int m, int d)
{
    y -= m <= 2 ? 1 : 0;
    const long era = (y >= 0 ? y : y - 399) / 400;
    const long yoe = y - era * 400;
    // Counts the day within a year that starts in March, so a leap day comes last and needs no
    // special case. 1970/1/1 becomes month 10 of 1969, day 306 of that year, and the function
    // gives 25569.
    const long doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const long doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468 + 25569;  // 1970-01-01 is day 25569
}

bool IsListLeapYear(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

}  // namespace

// A plus sign counts anywhere, a minus sign only in front of something else, and a decimal point
// not at all, so 1.5 is not a number here.
bool IsListNumber(std::wstring_view text)
{
    if (text.empty())
        return false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const wchar_t c = text[i];
        if ((c >= L'0' && c <= L'9') || c == L'+')
            continue;
        if (c == L'-' && i == 0 && text.size() > 1)
            continue;
        return false;
    }
    return true;
}

// Accepts year/month/day, optionally followed by one space and hour:minute with optional seconds.
// 2024/2/29 12:00 gives 45351.5. On failure days is left untouched.
bool ParseListDate(std::wstring_view text, double& days)
{
    std::size_t pos = 0;
    int year = 0, month = 0, day = 0;
    if (!ReadListDigits(text, pos, 4, year) || pos >= text.size() || text[pos++] != L'/' ||
        !ReadListDigits(text, pos, 2, month) || pos >= text.size() || text[pos++] != L'/' ||
        !ReadListDigits(text, pos, 2, day))
        return false;
    constexpr int kDaysInMonth[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12 || day < 1)
        return false;
    if (day > kDaysInMonth[month - 1] + (month == 2 && IsListLeapYear(year) ? 1 : 0))
        return false;
    double fraction = 0.0;
    if (pos < text.size()) {
        if (text[pos++] != L' ')
            return false;
        int hour = 0, minute = 0, second = 0;
        if (!ReadListDigits(text, pos, 2, hour) || pos >= text.size() || text[pos++] != L':' ||
            !ReadListDigits(text, pos, 2, minute))
            return false;
        if (pos < text.size() &&
            (text[pos++] != L':' || !ReadListDigits(text, pos, 2, second) || pos != text.size()))
            return false;
        if (hour > 23 || minute > 59 || second > 59)
            return false;
        fraction = (hour * 3600 + minute * 60 + second) / 86400.0;
    }
    days = static_cast<double>(ListDaysFromCivil(year, month, day)) + fraction;
    return true;
}

bool IsListDate(std::wstring_view text)
{
    double days = 0.0;
    return ParseListDate(text, days);
}

int ListNumberCompare(std::wstring_view a, std::wstring_view b)
{
    // Copied because wcstod needs a terminated string. The second cell may not be numeric; text
    // without a leading number reads as 0, so 5 sorts after abc.
    const std::wstring first(a), second(b);
    return ListSign(std::wcstod(first.c_str(), nullptr), std::wcstod(second.c_str(), nullptr));
}

int ListDateCompare(std::wstring_view a, std::wstring_view b)
{
    double first = 0.0, second = 0.0;
    if (!ParseListDate(a, first) || !ParseListDate(b, second))
        return ListStringCompare(a, b);
    // Before the epoch the fraction counts forward from the day's start: mirror it.
    const auto continuous = [](double v) {
        if (v >= -5.787037037037037e-6)
            return v;
        const double c = std::ceil(v);
        return c - (v - c);
    };
    return ListSign(continuous(first), continuous(second));
}

int ListStringCompare(std::wstring_view a, std::wstring_view b)
{
    const int order = a.compare(b);
    return order < 0 ? -1 : (order > 0 ? 1 : 0);
}

int CompareListCells(std::wstring_view first, std::wstring_view second, bool ascending)
{
    std::wstring_view s1 = TrimListCell(first), s2 = TrimListCell(second);
    // Descending order swaps the operands, but the tests below still look at the original first
    // cell, so the direction does not affect which comparison is chosen.
    if (!ascending)
        std::swap(s1, s2);
    // An empty cell sorts before any filled one when ascending and after it when descending.
    if (s1.empty() || s2.empty())
        return ListStringCompare(s1, s2);
    if (IsListNumber(TrimListCell(first)))
        return ListNumberCompare(s1, s2);
    if (IsListDate(TrimListCell(first)))
        return ListDateCompare(s1, s2);
    return ListStringCompare(s1, s2);
}

void ClickListHeader(ListSortState& state, int column, int columnCount)
{
    if (column < 0 || column >= columnCount)
        return;
    // Clicking the current column reverses its direction; another column starts ascending.
    state.ascending = column != state.column || !state.ascending;
    state.column = column;
}

std::wstring MakeListShortString(std::wstring_view text, int width,
                                 const std::function<int(std::wstring_view)>& measure)
{
    if (text.empty() || measure(text) <= width)
        return std::wstring(text);
    std::wstring cut(text);
    const int dots = measure(L"...");
    // Stops at one character even if that is still too wide. With every character 10 wide and a
    // width of 50, abcdef becomes ab followed by the dots.
    while (cut.size() > 1) {
        cut.pop_back();
        if (measure(cut) + dots <= width)
            break;
    }
    return cut + L"...";
}

}  // namespace kxcomn
