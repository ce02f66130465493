// What a text put into a cell's value becomes: a number when the whole text reads as one, as the
// application turns typed digits into numbers; otherwise the text.
#pragma once

#include "sheetlink/book/cell_value.h"

#include <string_view>

namespace sheetlink::book {

CellValue EnteredValue(std::wstring_view text);

}  // namespace sheetlink::book
