// The family of a duct fitting's shape-program code (elbow, tee, cross, hopper, ...), which the
// fitting parameter code and the re-alignment of placed fittings go by.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

// 0 Elbow, 1 Cheese (tee), 2 Cross, 3 Hopper, 4 SquareCircle, 5 Beam, 6 Canvas, 7 Damper,
// 8 Sleeve, 9 Drum, 10 Heishi, 12 SModel; codes are compared ignoring case, and a code of no
// family (the empty one included) is a hopper, 3.
int DuctParts_GetFittingKind(std::wstring code);

namespace tarvo::duct {
// The kind of an end plate, whose "D001" part may carry an insect screen.
inline constexpr int kHeishiKind = 10;

// Whether code equals one of codes, ignoring case.
bool IsCodeIn(std::wstring_view code, std::initializer_list<std::wstring_view> codes);
}  // namespace tarvo::duct
