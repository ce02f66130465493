// A1-style references read and written the way the workbook format and the reference texts of
// the callers spell them.
#include "sheetlink/book/cell_area.h"

#include <algorithm>

namespace sheetlink::book {

namespace {

// Limited to A to Z in either case, so the letter arithmetic in ParseCell always yields 1 to 26.
bool IsAsciiLetter(wchar_t c)
{
    return (c >= L'A' && c <= L'Z') || (c >= L'a' && c <= L'z');
}

}  // namespace

std::optional<CellPos> ParseCell(std::wstring_view text)
{
    std::size_t i = 0;
    if (i < text.size() && text[i] == L'$')
        ++i;
    long long column = 0;
    const std::size_t lettersStart = i;
    while (i < text.size() && IsAsciiLetter(text[i])) {
        const wchar_t upper = text[i] >= L'a' ? static_cast<wchar_t>(text[i] - L'a' + L'A') : text[i];
        // Base 26 with digits 1 to 26 and no zero: "AB" is 1 * 26 + 2 = 28, and "XFD" reaches
        // 16384, the last column.
        column = column * 26 + (upper - L'A' + 1);
        // Checked after every letter, so a long run of letters stops early and cannot overflow;
        // the row loop does the same.
        if (column > kMaxColumns)
            return std::nullopt;
        ++i;
    }
    if (i == lettersStart)
        return std::nullopt;
    if (i < text.size() && text[i] == L'$')
        ++i;
    long long row = 0;
    const std::size_t digitsStart = i;
    while (i < text.size() && text[i] >= L'0' && text[i] <= L'9') {
        row = row * 10 + (text[i] - L'0');
        if (row > kMaxRows)
            return std::nullopt;
        ++i;
    }
    // Rejects missing digits, anything left after them, and row 0. Leading zeros pass, so "A01" is
    // A1.
    if (i == digitsStart || i != text.size() || row < 1)
        return std::nullopt;
    return CellPos{static_cast<int>(row), static_cast<int>(column)};
}

std::optional<CellArea> ParseArea(std::wstring_view text)
{
    const std::size_t colon = text.find(L':');
    if (colon == std::wstring_view::npos) {
        const auto cell = ParseCell(text);
        if (!cell)
            return std::nullopt;
        return CellArea::Of(*cell);
    }
    const auto a = ParseCell(text.substr(0, colon));
    // A second colon lands in this half, where ParseCell rejects it; an empty half fails too.
    const auto b = ParseCell(text.substr(colon + 1));
    if (!a || !b)
        return std::nullopt;
    // Span puts the corners in order, so "C5:A1" gives A1 to C5.
    return Span(CellArea::Of(*a), CellArea::Of(*b));
}

// Relies on first being the top left and last the bottom right of both inputs, as it compares like
// corners only.
CellArea Span(const CellArea& a, const CellArea& b)
{
    return {{std::min(a.first.row, b.first.row), std::min(a.first.column, b.first.column)},
            {std::max(a.last.row, b.last.row), std::max(a.last.column, b.last.column)}};
}

std::wstring ColumnLetters(int column)
{
    if (column < 1 || column > kMaxColumns)
        return {};
    std::wstring letters;
    while (column > 0) {
        // The inverse of ParseCell's sum; subtracting 1 makes up for the missing zero digit. 703
        // gives 702 % 26 = 0, "A", then 27 gives "A" and 1 gives "A".
        const int digit = (column - 1) % 26;
        letters.insert(letters.begin(), static_cast<wchar_t>(L'A' + digit));
        column = (column - 1) / 26;
    }
    return letters;
}

std::wstring AddressOf(CellPos pos)
{
    return ColumnLetters(pos.column) + std::to_wstring(pos.row);
}

std::wstring AddressOf(const CellArea& area)
{
    if (area.first == area.last)
        return AddressOf(area.first);
    return AddressOf(area.first) + L":" + AddressOf(area.last);
}

}  // namespace sheetlink::book
