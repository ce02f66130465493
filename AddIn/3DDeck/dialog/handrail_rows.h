// The handrail dialog's seven parameter rows: their titles, and 配置's check of each value text
// with the numbers it stores.
#pragma once

#include <string>

namespace deck {

// Sets the titles of rows 0 to 6 and the count of rows in use to 7.
void TitleHandrailRows();
// Checks rows 0 to 6 in order: a plain unsigned number each (an empty text passing), the three
// heights and widths stored as reals and refused below 0.5, the four side counts stored as whole
// numbers and refused above 9. -1 when all pass; else the refused row, with its message. Rows
// before the refused one keep their new numbers.
int CheckHandrailRows(std::wstring& message);

}  // namespace deck
