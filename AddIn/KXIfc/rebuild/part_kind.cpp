// Part kinds by block name for the route joining.
#include "AddIn/KXIfc/rebuild/part_kind.h"

#include "kxcomn/data/part_blocks.h"

#include <array>

namespace kxifc {

// Case matters. The prefixes are tested first, and a bare "RB" is turned away before name[2] is
// read.
int PipePartKindOfName(std::wstring_view name)
{
    if (name.starts_with(L"KK"))
        return 0;
    if (name.starts_with(L"RT"))
        return 1;
    if (!name.starts_with(L"RB") || name.size() < 3)
        return -1;
    // The fourth letter counts only after "RBS": "RBSL" gives 5 and "RBST" 6, while a plain "RBS"
    // reads as a terminator here and gives 7.
    const wchar_t next = name.size() > 3 ? name[3] : L'\0';
    switch (name[2]) {
    case L'L': return 2;
    case L'T': return 3;
    case L'C': return 4;
    case L'S': return next == L'L' ? 5 : next == L'T' ? 6 : 7;
    case L'R': return 8;
    case L'E': return 9;
    case L'4': return 10;
    case L'9': return 11;
    case L'H': return 12;
    default: return -1;
    }
}

int PipePartKind(host::ObjectId part)
{
    // Zero-filled, so the name starts out as an empty, terminated string.
    std::array<wchar_t, 260> name{};
    if (KxComn_GetIDByBlockName(part, name.data()) != 0)
        return -1;
    return PipePartKindOfName(name.data());
}

}  // namespace kxifc
