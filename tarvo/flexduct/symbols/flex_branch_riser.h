// The fitting a flexible-duct route ends in where it joins a riser that runs on through the
// route's end (a branch riser): the riser branch tee ("RBSTR" round, "RBSTK" rectangular forked,
// "RBSTH" rectangular fitted straight on) with its arm back along the route, sized from the
// engine's current sizes. Main thread only.
#pragma once

#include "host/geom/point_vector.h"

#include <memory>

namespace host {
class BlockReference;
}

struct KDuctBranchRiser {
    int rect = 0;         // 1 rectangular, 0 round
    int shapeIndex = 0;   // the palette's shape selection: 0 fitted straight on, else forked
    int whisker = 0;      // the fine-line marks at the arm's end
    int offset = 0;       // the riser's offset step, the tee's up/down value
    int branchType = 0;   // the tee kind the fitting's calculator sizes it by
    int partType = 0;     // the material number of the route's part type
    double armDeg = 0.0;  // the arm's direction from the riser, back along the route
    host::Point3d insertion;
};

// The riser branch tee at the insertion point (from the shape program where one is found, else
// hand-drawn), in no database, its list written into the engine's current parameter list; c1 to
// c3 its connection points as the tee builder hands them back. Null with nothing made.
std::unique_ptr<host::BlockReference> KDuctCore_MakeBranchRiser(const KDuctBranchRiser& riser,
                                                                host::Point3d& c1,
                                                                host::Point3d& c2,
                                                                host::Point3d& c3);
