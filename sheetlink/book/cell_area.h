// Cell positions and rectangular areas of a worksheet, and their A1-style references.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace sheetlink::book {

// The sheet's limits, as in the workbook format.
constexpr int kMaxRows = 1'048'576;
constexpr int kMaxColumns = 16'384;

struct CellPos {
    int row = 1;     // 1-based
    int column = 1;  // 1-based
    bool operator==(const CellPos&) const = default;
};

struct CellArea {
    CellPos first;  // top left
    CellPos last;   // bottom right
    bool operator==(const CellArea&) const = default;

    bool Contains(CellPos p) const
    {
        return p.row >= first.row && p.row <= last.row && p.column >= first.column &&
               p.column <= last.column;
    }
    bool Overlaps(const CellArea& o) const
    {
        return o.first.row <= last.row && o.last.row >= first.row &&
               o.first.column <= last.column && o.last.column >= first.column;
    }
    long long CellCount() const
    {
        return static_cast<long long>(last.row - first.row + 1) * (last.column - first.column + 1);
    }
    static CellArea Of(CellPos p) { return {p, p}; }
};

// "B12", "$B$12", "b12": a cell inside the sheet's limits; nullopt otherwise.
std::optional<CellPos> ParseCell(std::wstring_view text);
// "A1", "A1:C5" (either corner first): the area; nullopt for anything else.
std::optional<CellArea> ParseArea(std::wstring_view text);
// The spanning area of two areas.
CellArea Span(const CellArea& a, const CellArea& b);

// Column letters of any column of the sheet (1 "A", 703 "AAA"); empty outside 1 to kMaxColumns.
std::wstring ColumnLetters(int column);
// "B2" for a cell, "B2:D3" for an area of several cells, without "$".
std::wstring AddressOf(const CellArea& area);
std::wstring AddressOf(CellPos pos);

}  // namespace sheetlink::book
