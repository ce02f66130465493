// The pipe palette's size table as the route part picker sees it: the path the palette last
// loaded its size rows from and the row of that table the picker found for the part being
// placed. Light on purpose: the picker reads these without the palette's class. Main thread only.
#pragma once

#include <string>

namespace tarvo::pipe {

// The path of the palette's size table; empty when there is no palette or it has no table.
const std::wstring& PaletteSizeTablePath();
// The row number (0-based, in the table's row order) the picker stored; -1 when none was.
int PaletteSizeTableRow();
void SetPaletteSizeTableRow(int row);

// The palette records the table it has loaded (an empty path when it has none); the row stored
// before is forgotten. Dropping the palette records an empty path.
void RecordPaletteSizeTable(const std::wstring& path);

}  // namespace tarvo::pipe
