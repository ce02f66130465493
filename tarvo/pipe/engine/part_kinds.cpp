// Part kinds of the pipe route engine by block name.
#include "tarvo/pipe/engine/part_kinds.h"

#include "kxcomn/data/part_blocks.h"

#include <array>

namespace tarvo::pipe {

int EnginePartKindOfName(std::wstring_view name)
{
    if (name.starts_with(L"KK"))
        return 0;
    if (name.starts_with(L"RT"))
        return 1;
    // The length test comes before name[2] is read; a bare "RB" therefore gives -1. Only the
    // leading letters count, so "RBL90" is 2.
    if (!name.starts_with(L"RB") || name.size() < 3)
        return -1;
    switch (name[2]) {
        case L'L':
            return 2;
        case L'T':
            return 3;
        case L'C':
            return 4;
        case L'S':
            // The fourth letter is read only when there is one: "RBST1" gives 6, while "RBS" alone
            // and "RBSX" both fall through to 7.
            if (name.size() > 3 && name[3] == L'L')
                return 5;
            if (name.size() > 3 && name[3] == L'T')
                return 6;
            return 7;
        case L'R':
            return 8;
        case L'E':
            return 9;
        case L'4':
            return 10;
        case L'9':
            return 11;
        case L'H':
            return 12;
        default:
            return -1;
    }
}

}  // namespace tarvo::pipe

// Part names are read into a buffer of the common library's size.
using NameBuffer = std::array<wchar_t, 1024>;

int PipeComn_GetPartKind(host::ObjectId id)
{
    // The buffer starts zeroed and the name is taken up to its first null, so a call that succeeds
    // without writing anything reads as an empty name and gives -1.
    NameBuffer name{};
    if (KxComn_GetIDByBlockName(id, name.data()) != 0)
        return -1;
    return tarvo::pipe::EnginePartKindOfName(name.data());
}

int PipeComn_GetEntityPartKind(const host::Entity* entity)
{
    NameBuffer name{};
    if (KxComn_GetEntityByBlockName(entity, name.data()) != 0)
        return -1;
    return tarvo::pipe::EnginePartKindOfName(name.data());
}
