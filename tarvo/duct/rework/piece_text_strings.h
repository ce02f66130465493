// The size and height strings of a reworked duct piece, rebuilt from the piece's old texts: the
// numbers change, the leading blanks and whatever follows the numbers stay.
#pragma once

#include <string>
#include <string_view>

// The size text rebuilt from oldText: its leading blanks, then diameter (twoNumbers 0) or
// width "X" height (twoNumbers 1), then the old text's suffix with trailing blanks removed. The
// suffix starts at the first character that is neither a blank nor a digit (twoNumbers 0) or at
// the second such character, the first being the old separator (twoNumbers 1).
std::wstring DuctCore_RebuildSizeText(int twoNumbers, std::wstring_view oldText, int width,
                                      int height, int diameter);

// The height text rebuilt from oldText: its leading blanks, label, then value written with the
// set decimals (halves away from zero) and signed as the piece texts sign levels: "+" above the
// floor, "±" for a value whose whole part is 0, the minus sign below; a negative value that
// rounds to zero is the floor ("±0").
std::wstring DuctCore_MakeHeightText(std::wstring_view oldText, std::wstring_view label,
                                     double value);

namespace tarvo::duct {

// The numbers a captured size text gives: width and height of a rectangular piece, diameter of a
// round one; 0 for a number that is not there.
struct SizeTextNumbers {
    int width = 0;
    int height = 0;
    int diameter = 0;
};

// Round: the diameter is the integer at the start (blanks skipped). Rectangular: the width is that
// integer; the height the integer after the first "X", and after the first "ｘ" when there is
// one (that one wins); a separator that is the last character gives no height.
SizeTextNumbers ReadSizeTextNumbers(std::wstring_view text, bool rectangular);

// What follows the numbers of a size text, trailing blanks removed: from the first character that
// is neither blank nor digit, or from the second one when the first is the separator (twoNumbers).
std::wstring SizeTextSuffix(std::wstring_view text, bool twoNumbers);

}  // namespace tarvo::duct
