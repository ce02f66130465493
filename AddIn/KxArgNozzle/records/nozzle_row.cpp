/*
 * Turns view letters into view codes and back; the side has no letter, so "S" reads as 1 and
 * returns empty.
 */
#include "AddIn/KxArgNozzle/records/nozzle_row.h"

namespace kxnozzle {

int ViewCodeOfLetter(std::wstring_view letter)
{
    if (letter == L"U")
        return kViewTop;
    if (letter == L"D")
        return kViewBottom;
    return kViewSide;
}

std::wstring ViewLetterOf(int viewCode)
{
    if (viewCode == kViewTop)
        return L"U";
    if (viewCode == kViewBottom)
        return L"D";
    return {};
}

}  // namespace kxnozzle
