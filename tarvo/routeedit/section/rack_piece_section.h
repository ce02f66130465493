// The section pieces of straight cable-rack pieces ("RT" parts): a cross-section of the rack's
// profile from the rack palette's sizes when the piece runs into the view at one height, a
// vertical strip when it runs into the view between neighbours at different heights, and a strip
// (the rack seen from the side, drawn by the rack side-view generator) in every other case,
// ending on the connection points of the neighbours' section pieces. Main thread only.
#pragma once

#include "tarvo/routeedit/section/rack_fitting_section.h"

#include "host/db/ids.h"
#include "host/geom/point_vector.h"

namespace host {
class BlockReference;
}

namespace tarvo::section::rack {

// The section result of the section core, read only.
struct RackResultLists {
    const host::ObjectIdList& sources;
    const host::ObjectIdList& sections;
};

// True with the new piece; false when the piece gets none.
bool DrawRackPieceSection(host::ObjectId part, RackRunPairs& run, const SectionFrame& frame,
                          host::ObjectId& piece);

// Fills the route-mark block of strip along start->end: the side view of the rack of the given
// thickness (LRDF1 for a variant flag not 0, else LRDF0; view kind 5 for mode 1, else 1), the
// two side lines at half the size either side, the connection points at the ends and the length
// points at m0 and m1; the reference moved to start. 0, or -1 when the reference, its block or
// the block's skeleton (three lines, two connection points, two other points) is missing.
int DrawRackPieceStrip(int flag, int mode, const host::Point3d& start, const host::Point3d& end,
                       const host::Point3d& m0, const host::Point3d& m1,
                       host::BlockReference* strip, double size, int angleMark);

}  // namespace tarvo::section::rack
