// The element kinds (attribute S502) the pressure-loss command knows: the codes a pick accepts,
// and the straight duct piece, the only kind whose length counts towards a route.
#pragma once

#include "host/db/ids.h"

#include <string>
#include <string_view>

namespace kxductcalc {

inline constexpr wchar_t kElementKindId[] = L"S502";
inline constexpr wchar_t kStraightDuct[] = L"A030";

// Whether a pick may start the search from a part of this kind ("A010", "A020", "A030", "A050").
bool IsPickableKind(std::wstring_view kind);

// The part's S502 value; empty when the part or the record is missing.
std::wstring ElementKindOf(host::ObjectId part);

}  // namespace kxductcalc
