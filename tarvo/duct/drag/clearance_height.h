// The height at which a new duct dragged off a route piece passes the piece without touching it,
// put into the duct palette's FL list. Main thread only.
#pragma once

#include "host/db/fwd.h"
#include "host/geom/fwd.h"

namespace tarvo::duct {
struct DuctPaletteModel;
}

// The sizes of the new duct as the palette gives them.
struct DuctClearanceSizes {
    double width = 0.0;
    double height = 0.0;
    double diameter = 0.0;
};

// Only for branch mode 3 with a rectangular palette or branch mode 0 with a round one: from the
// piece's shape, S120 (round) or S121 and S122 (rectangular) and S401 (its bottom, the centre of
// a round piece) the new duct is put below the piece when levelFlag is 1 (the new duct is not
// above the route) and above it otherwise, allowance away from the piece's face, its centre half
// its own height (diameter when round) further on; that height goes into FL list 406 at the
// palette's height reference. The raise kind, raise point and incline reach do not move the
// height. Nothing changes in other modes, without a palette or when the piece's shape or sizes
// cannot be read. Returns 0.
int DuctCore_SetClearanceHeight(tarvo::duct::DuctPaletteModel* palette, host::ObjectId startObject,
                                int levelFlag, int branchMode, int rectangular,
                                const DuctClearanceSizes& sizes, int raiseKind,
                                const host::Point3d& raisePoint, double inclineReach,
                                double allowance);
