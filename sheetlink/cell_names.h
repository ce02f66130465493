// Column letters, cell references and separated lists as the workbook adapter forms and splits
// them: columns A to ZZ only, counted the way its callers' size tables rely on.
#pragma once

#include <string>
#include <vector>

namespace sheetlink {

// Letters of column n: "A" for every n up to 1, "Z" for 26, "AA" for 27, "ZZ" for 702, and the
// empty text above 702.
std::wstring MakeCell(int column);

// The next column's letters, in place: one letter steps on (Z becomes AA); of two or more
// letters only the first two count (ABC becomes AC). Stepping on from ZZ gives a text that names
// no column ("[A"), which the engine refuses. An empty text stays empty.
void MakeNextCell(std::wstring& letters);

// The column number of one or two upper-case letters; 703 (the first number without letters)
// for the empty text and for any other text.
int GetColumnIndex(const std::wstring& letters);

// Splits a reference at the run of digits that ends it: B12 gives B and 12, AB gives AB and 0,
// $C$5 gives $C$ and 5.
void SplitCell(const std::wstring& reference, std::wstring& letters, int& row);

// Appends every field of text between separators to fields, without emptying it first: the
// empty text appends one empty field, a lone separator two.
void SplitData(const std::wstring& text, wchar_t separator, std::vector<std::wstring>& fields);

// Drops the trailing zeros after a decimal point, keeping one digit after it: 1.500000 gives 1.5,
// 2.000000 2.0, .5 0.5; a text without a point is unchanged.
void ZeroSupress(std::wstring& text);

}  // namespace sheetlink
