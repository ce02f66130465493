/*
 * Turns a part name into a kind number by its first letters, with the third and fourth letters
 * deciding among the "RB" names.
 */
#include "AddIn/KXIsoPipe/shared/part_kind.h"

#include "kxcomn/data/part_blocks.h"

namespace kxisopipe {

namespace {

int RouteFittingKind(std::wstring_view name)
{
    // The bare name "RB" ends here, which also keeps name[2] within the text.
    if (name.size() < 3)
        return 12;
    switch (name[2]) {
    case L'L':
        return 2;
    case L'T':
        return 3;
    case L'C':
        return 4;
    case L'S':
        // The length is tested before the fourth letter is read, so "RBS" alone falls through to
        // 7.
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
    default:
        return 12;
    }
}

}  // namespace

int PartKindOfName(std::wstring_view partName)
{
    if (partName.starts_with(L"KK"))
        return 0;
    if (partName.starts_with(L"RT"))
        return 1;
    if (partName.starts_with(L"RB"))
        return RouteFittingKind(partName);
    return -1;
}

std::wstring PartNameOf(host::ObjectId id)
{
    // Zeroed so that the text is empty and terminated if the ignored call writes nothing.
    wchar_t name[260] = {};
    (void)KxComn_GetIDByBlockName(id, name);
    return name;
}

}  // namespace kxisopipe
