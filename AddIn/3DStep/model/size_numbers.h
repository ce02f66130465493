// The section numbers a step-stool steel size names ("L-50x50x6": 50, 50, 6), read the way the
// stool's model reads them.
#pragma once

#include <array>
#include <string>

namespace step {

// Up to three numbers from the first digit on: digits and "." make a number, any other character
// ends it (an empty number reads 0), and reading stops after the third. The numbers not read are
// -1; a text without a digit gives -1, -1, -1. So "60x6" gives 60, 6, -1 and "50 x 50 x 6",
// whose blanks end numbers too, 50, 0, 0.
std::array<double, 3> StoolSizeNumbers(const std::wstring& size);

}  // namespace step
