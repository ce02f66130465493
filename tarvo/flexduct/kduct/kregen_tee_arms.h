// The branch fitting's block definition redrawn in place as its single-line symbol: bend arcs,
// arm lines, whisker ticks and connection points refitted over the entities the definition holds
// (surplus collapsed onto "_KX_TEMP", never erased), so that it keeps every id. Block-local units,
// the centre at the origin. Main thread only.
#pragma once

#include "host/geom/fwd.h"

namespace host {
class BlockRecord;
}  // namespace host

// The branch's values besides the arm directions.
struct KDuctTeeArms {
    int form = 0;     // 0 direct (直付), 1 forked (二又)
    int whisker = 0;  // 1: whisker ticks at the arm ends
    double xScale = 1.0;  // the reference's x scale factor; the offsets are divided by it (not 0)
    double offsets[3] = {0.0, 0.0, 0.0};  // sideways per arm, drawing units; 0 none
    int vsNo = 0;  // variation number: 1 or 2 choose the side of the offsets; others take none
    int branchType = 0;  // the arm-gap classification's mode; 2 allows the two-bend arrangements
};

// Refits the definition (open for write) to the branch whose arms run from centre along armDeg
// for the engine's symbol length (200 when it is 0 or less). The branch reference switch of the
// engine trades the first two offsets (signs turned) when arm 1 lies at its angle. localArms and
// worldArms get the arm ends, an offset arm's end where its arm line was drawn. 0; -1 when the
// definition is not open for write (nothing changed).
int KDuctCore_UpdateTeeBlockArms(host::BlockRecord& record, const KDuctTeeArms& tee,
                                 const host::Point3d& centre, const double (&armDeg)[3],
                                 host::Point3d (&worldArms)[3], host::Point3d (&localArms)[3]);
