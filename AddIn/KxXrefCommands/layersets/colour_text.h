// Colour texts of the layer-set file: the names of colour indexes 1 to 7, any other index as
// its decimal text. Names compare case-sensitively.
#pragma once

#include "host/ui/geometry_px.h"

#include <string>
#include <string_view>

namespace kxxref {

// 1 to 7 for "red" ... "white"; otherwise the text's leading decimal integer, 0 when none.
int ColorIndexOfText(std::wstring_view text);
// The name of indexes 1 to 7, the decimal text of any other.
std::wstring TextOfColorIndex(int index);

// The standard colour of the text's index, as the colour combo shows it (white for 0 and 256).
host::Rgb TrueColorOfText(std::wstring_view text);
// The colour reduced to its nearest index, as the colour combo does; text gets that index's
// name or decimal text. Answers the index.
int TextOfTrueColor(host::Rgb color, std::wstring& text);

}  // namespace kxxref
