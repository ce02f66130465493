// The text the workbook adapter hands back for one cell value.
#pragma once

#include <string>

namespace sheetlink {

namespace book {
struct CellValue;
}

// Numbers with six decimals, then shortened by ZeroSupress (3 gives 3.0, 2.5 gives 2.5); texts
// as they are, also shortened when they hold a point; empty, Boolean and error values give the
// empty text.
std::wstring CellValueText(const book::CellValue& value);

}  // namespace sheetlink
