/*
 * Reads a part's kind code and compares such codts with a fixed list; the match is whole and
 * case-sensitive, so the empty text of a missing record is not pickable.
 */
#include "AddIn/KXDuctCalc/route/element_kinds.h"

#include "kxcomn/data/attribute_data.h"

#include <algorithm>
#include <array>

namespace kxductcalc {

bool IsPickableKind(std::wstring_view kind)
{
    // Air-conditioning units, fittings, straight pieces and terminals.
    constexpr std::array<std::wstring_view, 4> kPickable = {L"A010", L"A020", L"A030", L"A050"};
    return std::find(kPickable.begin(), kPickable.end(), kind) != kPickable.end();
}

std::wstring ElementKindOf(host::ObjectId part)
{
    return CAttributeData().GetValueAttID(part, kElementKindId);
}

}  // namespace kxductcalc
