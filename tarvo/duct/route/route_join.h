// The end of an accepted point of the route continuation: the join of the new route to the part
// the live update located (a straight piece, a level symbol, another fitting or equipment) and,
// without one, the start of the next segment. Main thread only.
#pragma once

#include "host/geom/fwd.h"

namespace tarvo::duct {

struct ContinueCall;

// The join to the route state's LocatedObject at joinPoint: 1 joined, 2 ended at equipment, 3
// as 2 when the route has just reached four pieces from a first part of link kind 0, 4 with
// the even-connection list filled. LocatedObject is the null id afterwards.
int JoinLocatedPart(ContinueCall& call, const host::Point3d& joinPoint);

// The next segment from joinPoint when nothing was located: a new preview pair there, the start
// sizes renewed and, when the route starting at a part of link kind 0 has just reached four or
// five pieces, the even connection asked for by keyword "EC1". 0.
int ContinueWithoutJoin(ContinueCall& call, const host::Point3d& joinPoint);

}  // namespace tarvo::duct
