// The text a cell shows: its value formed by its number format code, as the spreadsheet
// application displays it (the range's Text). What the codes support is listed in
// sheetlink/README.md.
#pragma once

#include "sheetlink/book/cell_value.h"

#include <string>

namespace sheetlink::book {

std::wstring DisplayText(const CellValue& value, const std::wstring& formatCode);

// A number in the general format: whole numbers as they are, others with up to ten significant
// digits, very large or small ones in exponent form.
std::wstring GeneralNumberText(double number);

}  // namespace sheetlink::book
