// Imported flexible ducts (pattern 17001) rebuilt as a chain of straight round pieces with a bend
// of the "LJD421" family at every interior point of their route, grouped as one route.
#pragma once

#include "host/base/text.h"
#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <string>

namespace kxifc {

// The bend code and the view number passed to the maker for a classified view number.
struct FlexibleBendCode {
    std::wstring code;
    int view;
};
FlexibleBendCode FlexibleBendCodeOf(double bendAngle, int view);

// The bend angle of legs u (into the bend) and w (out of it) classified as view: the plan
// turning angle for views 1 and 2, the space angle otherwise (90 above view 6), reduced by 90
// while above 90, four times at most.
double FlexibleBendAngle(const host::Point3d& u, const host::Point3d& w, int view);

// The next point of a bend after straightening and snapping: a near-straight plan kink (not 0,
// above 350 or at most 10 degrees) of legs that are not both level is moved onto the line of
// the incoming leg at its plan distance; then each coordinate within 1 of the bend point's
// takes its value.
host::Point3d StraightenedNextPoint(const host::Point3d& previous, const host::Point3d& bend,
                                    host::Point3d next);

// The rebuild; a pattern of 0 is read from the list. The single straight piece of a route of
// two points, the last bend of a given bend angle, else the null id: the chain is grouped here.
host::ObjectId RebuildFlexibleDuct(int pattern, int use, const host::StringList& list);

}  // namespace kxifc
