// The kind of an isometric element told by its part name, case-sensitively, "KK" before "RT"
// before "RB": 0 equipment or library part ("KK"), 1 route piece ("RT"), 2 "RBL", 3 "RBT",
// 4 "RBC", 5 "RBSL", 6 "RBST", 7 any other "RBS" (vertical piece symbol), 8 "RBR", 9 "RBE",
// 10 "RB4", 11 "RB9", 12 any other "RB", -1 anything else.
#pragma once

#include "host/db/ids.h"

#include <string>
#include <string_view>

namespace kxisopipe {

inline constexpr int kRoutePieceKind = 1;     // "RT"
inline constexpr int kVerticalPieceKind = 7;  // "RBS" other than "RBSL", "RBST"
inline constexpr int kRbrPartKind = 8;        // "RBR": measured between its connection points

int PartKindOfName(std::wstring_view partName);

// The part name of an entity (KX_ELEMENT of its block); empty when it has none.
std::wstring PartNameOf(host::ObjectId id);

}  // namespace kxisopipe
