// The stairs dialog's eight parameter rows: their captions, the stairs values they show, and
// 配置's check of each value text with the number it stores.
#pragma once

#include <string>

namespace deck {

struct StageGridValue;

inline constexpr int kStairRowCount = 8;

// The caption of a row (the name its messages use); empty outside 0 to 7.
const wchar_t* StairRowCaption(int row);
// The stairs value a row shows and edits; null outside 0 to 7.
StageGridValue* StairRowValue(int row);

// Checks rows 0 to 7 in order: a plain unsigned number each (an empty text passing), rows 0 to 6
// stored as reals and refused below 0.5, row 7 stored as its whole part and refused below 0 or
// above 9. -1 when all pass; else the refused row, with its message. Numbers stored for earlier
// rows, and the refused row's own when its range failed, stay.
int CheckStairRows(std::wstring& message);

}  // namespace deck
