// The rows and layout of the lighting fixture count table.
#include "tarvo/equipment/tools/fixture_count.h"

#include <algorithm>
#include <cwchar>

namespace tarvo::equipment::tools {
namespace {

// Counts the fixture numbers of a room into text rows and works out the column widths and
// narrowing for the table. A row is a single string, and this separator ties the steps together:
// AddFixtureToRows writes it, LeftPart and RightPart split at it. Row 0 is the room name, so
// counting and sorting begin at index 1. Text widths come from the caller's function.
constexpr std::wstring_view kCountSeparator = L" x ";

}  // namespace

bool IsStorableFixtureNumber(std::wstring_view number)
{
    return !number.empty() && number.find_first_of(L"|\r\n") == std::wstring_view::npos;
}

bool IsCountedFixtureNumber(std::wstring_view number)
{
    return !number.empty() && number != L"-" && number != L"ー";
}

void AddFixtureToRows(std::vector<std::wstring>& rows, const std::wstring& roomName,
                      const std::wstring& number)
{
    // The separator belongs to the key so that "A1" does not match the row "A10 x 2".
    const std::wstring key = number + std::wstring(kCountSeparator);
    for (std::size_t i = 1; i < rows.size(); ++i)
        if (rows[i].starts_with(key)) {
            // For "A1 x 3" the key is "A1 x ", the number read after it is 3, and the row becomes
            // "A1 x 4".
            const long count = std::wcstol(rows[i].c_str() + key.size(), nullptr, 10);
            rows[i] = key + std::to_wstring(count + 1);
            return;
        }
    if (rows.empty())
        rows.push_back(roomName);
    rows.push_back(key + L"1");
}

std::vector<std::wstring> CountFixtureRows(const std::wstring& roomName,
                                           const std::vector<std::wstring>& numbers)
{
    std::vector<std::wstring> rows;
    for (const std::wstring& number : numbers)
        if (IsCountedFixtureNumber(number))
            AddFixtureToRows(rows, roomName, number);
    SortCountRows(rows);
    return rows;
}

bool CompareRowText(const std::wstring& a, const std::wstring& b)
{
    // Digits are compared as characters, so "A10 x 1" comes before "A2 x 1".
    return a < b;
}

void SortCountRows(std::vector<std::wstring>& rows)
{
    // Stepping past the first row would be invalid on an empty list.
    if (rows.size() >= 2)
        std::sort(rows.begin() + 1, rows.end(), CompareRowText);
}

std::wstring LeftPart(const std::wstring& row)
{
    return row.substr(0, row.find(kCountSeparator));
}

std::wstring RightPart(const std::wstring& row)
{
    const std::size_t at = row.find(kCountSeparator);
    // Only the leading blank is dropped: "A1 x 3" gives "x 3".
    return at == std::wstring::npos ? std::wstring() : row.substr(at + 1);
}

FixtureTableLayout BuildTableRows(const std::vector<std::wstring>& rows, double scale,
                                  const TextWidthOf& widthOf)
{
    const double height = 2.5 * scale;
    FixtureTableLayout layout;
    layout.nameWidth = widthOf(L"エレベータ機械室", height, 0.8);
    const double letter = widthOf(L"x", height, 0.8);
    // The widest count has to be known before the next loop, which takes it off the room of each
    // number.
    for (const std::wstring& row : rows)
        if (const std::wstring right = RightPart(row); !right.empty())
            layout.countWidth = std::max(layout.countWidth, widthOf(right, height, 0.8));
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const std::wstring left = LeftPart(rows[i]);
        const double room =
            i == 0 ? layout.nameWidth : layout.nameWidth - layout.countWidth - letter;
        // If the room is 30 and a text is 31 wide at 0.8, one step to 0.75 brings it to about 29,
        // given a width proportional to the factor. A text still too wide at 0.1 keeps that
        // factor.
        double factor = 0.8;
        // Whole steps of 0.05 from 0.8, so that the last one is 0.1 itself.
        for (int step = 0; widthOf(left, height, factor) > room && factor > 0.1 + 1e-9;)
            factor = 0.8 - 0.05 * ++step;
        layout.rows.push_back({rows[i], factor, 0.8});
    }
    return layout;
}

}  // namespace tarvo::equipment::tools
