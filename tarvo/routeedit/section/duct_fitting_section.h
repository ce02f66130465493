// The section piece of one duct fitting: the fitting drawn again by its own shape generator in
// the representation the view table gives for the view, placed at its height in section
// coordinates. Main thread only.
#pragma once

#include "host/db/ids.h"
#include "host/geom/point_vector.h"

namespace tarvo::section::duct {

class NearCandidates;

struct SectionFrame {
    host::Point3d planBase;     // P1: the centre of the turn into the view
    host::Point3d sectionBase;  // P2: where P1 lands in the section
    int angleDeg = 0;
    double upper = 0.0;
    double lower = 0.0;

    bool HasRange() const { return upper != lower; }
    bool InRange(double height) const { return !HasRange() || (height >= lower && height <= upper); }
};

// True with the new piece; false, leaving nothing behind, when the fitting gets none (no VsNo,
// a refused direction, no connection points, no table entry, no free name, a shape the
// generator refuses).
// runParts: every part of the run with the grid over them (an elbow seen end-on takes the depth
// of its duct among them).
bool DrawFittingSection(const NearCandidates& runParts, host::ObjectId part,
                        const SectionFrame& frame, host::ObjectId& piece);

}  // namespace tarvo::section::duct
