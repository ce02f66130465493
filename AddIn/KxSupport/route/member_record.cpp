/*
 * Turns member records into the text stored in the drawing, with numbers rounded to ten
 * significant digits.
 */
#include "AddIn/KxSupport/route/member_record.h"

#include <cmath>
#include <cwchar>

namespace kxsupport {

std::wstring MemberNumberText(double value)
{
    // This also keeps a negative zero from being written as "-0".
    if (std::fabs(value) < 1e-11)
        return L"0";
    wchar_t buffer[64];
    // From 1e10 upwards the text switches to exponent form, as in "1e+10".
    std::swprintf(buffer, std::size(buffer), L"%.*g", 10, value);
    return buffer;
}

std::wstring MemberPointText(const host::Point3d& point)
{
    return MemberNumberText(point.x) + L"," + MemberNumberText(point.y) + L"," +
           MemberNumberText(point.z);
}

std::wstring SteelElement(const MemberRecord& record)
{
    std::wstring line = record.slots[0] + L"|" + record.slots[1] + L"|" +
                        MemberNumberText(record.routeBottom) + L"|" +
                        MemberNumberText(record.routeTop);
    // Empty slots still get their separator. Leaving out slot 30 moves slots 31 and 32 to field
    // positions 30 and 31, counted from 0.
    for (size_t slot = 4; slot < MemberRecord::kSlots; ++slot) {
        if (slot == kSlotPlaneCoefficients)
            continue;
        line += L"|" + record.slots[slot];
    }
    return line;
}

}  // namespace kxsupport
