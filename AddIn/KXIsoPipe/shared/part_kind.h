// The kind of an isometric element told by its part name, case-sensitively, "KK" before "RT"
// before "RB": 0 equipment or library part ("KK"), 1 route piece ("RT"), 2 "RBL", 3 "RBT",
// 4 "RBC", 5 "RBSL", 6 "RBST", 7 any other "RBS" (vertical piece symbol), 8 "RBR", 9 "RBE",
// 10 "RB4", 11 "RB9", 12 any other "RB", -1 anything else.
#pragma once

#include <string_view>

namespace kxisopipe {

int PartKindOfName(std::wstring_view partName);

}  // namespace kxisopipe
