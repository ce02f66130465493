// What the duct and equipment section builders keep between runs: the view letter of the last
// duct run, the letter and group of the last equipment run. The duct builders' group is the
// section controller's pending section id (ClearPendingSectionId starts a new one); the
// reference angle of arbitrary sections is the linked sections' own. Main thread only; one
// process-wide record, reset by the process reset.
#pragma once

#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <string>

namespace tarvo::section::duct {

// While a route engine keeps its linked section current during drawing: the run flags of a level
// change drawn through a 45-degree symbol (0, 1 or 2) and the ends the band pieces of its two legs
// remember for one another. The duct and flexible-duct builders keep one each.
struct LiveSectionRun {
    int first = 0;   // the drop leg's cut piece is shown rising
    int second = 0;  // the rise leg's
    host::Point3d farEnd;    // the band end away from the symbol's piece (the duct builder's)
    host::Point3d cutStart;  // where a cut piece shown rising starts
    host::Point3d cutJoin;   // where it meets the symbol's piece
};

struct DuctSectionState {
    std::wstring letter = L"A";           // the duct run's view letter
    std::wstring equipmentLetter = L"A";  // the equipment run's own
    host::ObjectId equipmentGroup;        // null until an equipment run makes one
    LiveSectionRun live;
};

DuctSectionState& DuctSections();
void ResetDuctSectionState();

// The reference angle of arbitrary sections, and its text ("%f" without trailing zeros).
double SectionBaseAngle();
std::wstring BaseAngleText();

}  // namespace tarvo::section::duct
