/*
 * Turns a fitting's joint and type into small codes: meeting point 0 stays 0, point 1 becomes 2,
 * and the rest, including -1 for no joint, become 3; tee code 2 stays 2 and other codes become 1.
 */
#include "tarvo/routeedit/edit/fitting_end_values.h"

#include "tarvo/flexduct/core/flex_part_tests.h"
#include "tarvo/duct/core/edit_searches.h"

namespace tarvo::routeedit {

int GetFittingArmValues(host::ObjectId group, host::ObjectId piece, host::ObjectId fitting,
                        const host::Point3d& /*point*/)
{
    switch (GetMeetingConnectPointNo(true, group, piece, fitting)) {
    case 0: return 0;
    case 1: return 2;
    default: return 3;
    }
}

int GetFittingSideValues(host::ObjectId /*group*/, host::ObjectId /*piece*/,
                         host::ObjectId fitting, const host::Point3d& /*point*/)
{
    return KDuctCore_GetTeeCode(fitting) == 2 ? 2 : 1;
}

}  // namespace tarvo::routeedit
