// What the cable-rack section builder keeps between runs: the view letter and group of the last
// run, and the strip builder's slope-pair states, its remembered points and its strip mode. Kept
// apart from the duct builder's. Main thread only; one process-wide record, reset by the process
// reset.
#pragma once

#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <string>

namespace tarvo::section::rack {

struct RackSectionState {
    std::wstring letter = L"A";  // "A" 0, "D" 90, "C" 180, "B" 270, "F" any other angle
    host::ObjectId group;        // the group of the current run's pieces
    // A slope of two 45-degree pieces: the pair states of its drop and rise legs (0, 1 or 2), the
    // end where a leg met the 45-degree piece's section and the strip of the pair's first piece.
    int pairFirst = 0;
    int pairSecond = 0;
    host::Point3d rememberedJoint;
    host::Point3d rememberedStart;
    host::Point3d rememberedEnd;
    int stripMode = 0;  // 1 while a piece is made, 3 for a sloped piece seen end-on
};

RackSectionState& RackSections();
void ResetRackSectionState();

}  // namespace tarvo::section::rack
