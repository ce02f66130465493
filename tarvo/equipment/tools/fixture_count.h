// The count table of lighting fixtures per room: its rows ("A1 x 3" under the room name), their
// order, and the narrowing of texts that would not fit their column. No drawing is touched here.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace tarvo::equipment::tools {

// Whether a typed fixture number may be stored: not empty, and without "|", CR or LF, which would
// split the number file's lines and the KX_ATTR items.
bool IsStorableFixtureNumber(std::wstring_view number);
// Whether a fixture's number is counted: the empty text, "-" and "ー" are no number.
bool IsCountedFixtureNumber(std::wstring_view number);

// Counts one fixture of the number into rows: row 0 the room name (added with the first row),
// then "<number> x <count>" per number. Rows 1 on are sorted afterwards (SortCountRows).
void AddFixtureToRows(std::vector<std::wstring>& rows, const std::wstring& roomName,
                      const std::wstring& number);
// The rows of the numbers given, the room name first; empty when no number is counted.
std::vector<std::wstring> CountFixtureRows(const std::wstring& roomName,
                                           const std::vector<std::wstring>& numbers);
// Ordinal order, character by character; a prefix first.
bool CompareRowText(const std::wstring& a, const std::wstring& b);
// Sorts rows 1 to the end; row 0 stays first.
void SortCountRows(std::vector<std::wstring>& rows);

// One row of the table: its text and the width factors of its left part (the number or the
// title) and right part ("x 3").
struct NumBerData {
    std::wstring text;
    double leftFactor = 0.8;
    double rightFactor = 0.8;
};
// The width of a text of the height and width factor, in drawing units.
using TextWidthOf = std::function<double(std::wstring_view text, double height, double factor)>;

struct FixtureTableLayout {
    std::vector<NumBerData> rows;
    double nameWidth = 0;   // W: the width of "エレベータ機械室" at factor 0.8
    double countWidth = 0;  // C: the widest right part at factor 0.8
};
// The rows' layout at the drawing scale: texts 2.5 × scale high; a left part wider than its room
// (W for the title, W - C - the width of "x" for the others) is narrowed by 0.05 at a time down
// to 0.1.
FixtureTableLayout BuildTableRows(const std::vector<std::wstring>& rows, double scale,
                                  const TextWidthOf& widthOf);
// The left part of a row (before " x ") and its right part (from the "x" on; empty for the
// title).
std::wstring LeftPart(const std::wstring& row);
std::wstring RightPart(const std::wstring& row);

}  // namespace tarvo::equipment::tools
