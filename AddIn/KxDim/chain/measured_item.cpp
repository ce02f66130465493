/*
 * Sorts part names into class numbers by their leading letters, case-sensitively, testing the
 * two-letter prefix first and the later letters only for "RB".
 */
#include "AddIn/KxDim/chain/measured_item.h"

namespace kxdim {

int PartClassOfName(std::wstring_view name)
{
    if (name.starts_with(L"KK"))
        return kEquipment;
    if (name.starts_with(L"RT"))
        return kStraightPiece;
    if (!name.starts_with(L"RB"))
        return kNoClass;
    // A missing letter reads as zero, so short names never index past the view: "RB" alone gives
    // 10, "RBS" gives 7 and "RBSL" gives 5.
    const wchar_t third = name.size() > 2 ? name[2] : L'\0';
    const wchar_t fourth = name.size() > 3 ? name[3] : L'\0';
    switch (third) {
        case L'L':
            return 2;
        case L'T':
            return 3;
        case L'C':
            return 4;
        case L'S':
            return fourth == L'L' ? 5 : fourth == L'T' ? 6 : 7;
        case L'4':
            return 8;
        case L'9':
            return 9;
        default:
            return 10;
    }
}

}  // namespace kxdim
