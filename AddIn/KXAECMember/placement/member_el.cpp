/*
 * Works out a floor's elevation from the project's floor tables and stores it with the floor name
 * as extended data on a drawn member.
 */
#include "AddIn/KXAECMember/placement/member_el.h"

#include "AddIn/Steel3D/project_floors.h"
#include "hostutil/xdata.h"

#include <cmath>
#include <cwchar>

namespace aecmember {

double FloorElevation(const std::wstring& floor, const host::StringList& floorNames,
                      const host::StringList& storeyHeights)
{
    // No floor selected counts as elevation 0, without consulting the tables.
    if (floor.empty())
        return 0.0;
    int hasEl = 0;
    double referenceSum = 0.0;
    double elValue = 0.0;
    // This call fills the three reference values that the level lookup below takes, so it has to
    // come first.
    Steel3D_FindFloorReference(floorNames, storeyHeights, hasEl, referenceSum, elValue);
    return Steel3D_GetFloorLevel(floor, floorNames, storeyHeights, hasEl, referenceSum, elValue);
}

// Rounding comes before "%g", so 4000.4 gives "4000". "%g" keeps six significant digits: 1234567
// is written as "1.23457e+06".
host::StringList MemberElRecord(const std::wstring& floor, double elevation)
{
    // Two exponent digits ("1.25e+06"), as the C library writes them; the host's formatter
    // follows the old runtime's three.
    wchar_t text[64] = {};
    (void)std::swprintf(text, 64, L"%g", std::round(elevation));
    return {floor, text};
}

bool WriteMemberEl(host::ObjectId member, const std::wstring& floor, double elevation)
{
    const host::StringList record = MemberElRecord(floor, elevation);
    // The append call reports success as 0, which becomes true here.
    return ApiComn_appendAttributesArray(member, kMemberElApp, &record, false) == 0;
}

}  // namespace aecmember
