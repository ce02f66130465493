// Colour texts of the layer-set file: the names of colour indexes 1 to 7, any other index as
// its decimal text. Names compare case-sensitively.
#pragma once

#include <string>
#include <string_view>

namespace kxxref {

// 1 to 7 for "red" ... "white"; otherwise the text's leading decimal integer, 0 when none.
int ColorIndexOfText(std::wstring_view text);
// The name of indexes 1 to 7, the decimal text of any other.
std::wstring TextOfColorIndex(int index);

}  // namespace kxxref
