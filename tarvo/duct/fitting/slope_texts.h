// The attribute texts of a straight piece laid between two others: its centre level, its plan
// length and its slope, as the slope setter writes them.
#pragma once

#include <string>

namespace tarvo::duct {

struct SlopeTexts {
    std::wstring s401;  // (h + l) / 2
    std::wstring s304;  // d
    std::wstring s402;  // |h - l| / d, 0 when d is 0; 1 within 0.99 to 1.01; negative when h < l
};

// The texts of a piece between one end at level h and the other at level l, their insertion
// points d apart in plan ("%.*g", 15 digits).
SlopeTexts SlopeTextsBetween(double h, double l, double d);

}  // namespace tarvo::duct
