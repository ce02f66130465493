// The break marks a redraw asks the mark drawer for, recorded instead of drawn: two points across
// the piece and the reference point, with the piece. A test sets RecordMark as the drawer
// (routeedit::SetBreakMarkDrawer) and clears DrawnMarks before and after.
#pragma once

#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <vector>

namespace tarvo::testing {

struct DrawnMark {
    host::Point3d x, y, z;
    host::ObjectId part;
};

inline std::vector<DrawnMark>& DrawnMarks()
{
    static std::vector<DrawnMark> marks;
    return marks;
}

inline void RecordMark(const host::Point3d& x, const host::Point3d& y, const host::Point3d& z,
                       host::ObjectId part)
{
    DrawnMarks().push_back({x, y, z, part});
}

}  // namespace tarvo::testing
