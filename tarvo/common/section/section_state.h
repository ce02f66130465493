// What the linked-section routines share between commands: the direction, reference-line interval
// and arbitrary angle of the last run, the extents the section makers grow while they draw, the
// work lists they fill, and the object-section mode. Main thread only; one process-wide record,
// reset at unload and by the tests.
#pragma once

#include "host/db/ids.h"
#include "host/geom/extents.h"

#include <string>

namespace tarvo {

// The three lists a section drawer fills: the plan objects it drew, the section elements it made,
// and a third list the drawers use for their own pieces. The updaters empty them after each run.
struct SectionWork {
    host::ObjectIdList sources;
    host::ObjectIdList elements;
    host::ObjectIdList others;

    void Clear();
};

struct SectionState {
    std::wstring directionCode = L"A";  // "A" to "D", or "F" for an arbitrary direction
    double intervalMm = 0.0;            // reference-line interval; 0 without a palette
    double arbitraryAngleDeg = 0.0;     // base angle of an "F" section; 0 otherwise
    host::Extents3d extents;            // grown by the makers, emptied before each run
    SectionWork work;
    bool objectSectionMode = false;     // set only while single objects get their sections
};

SectionState& Sections();
void ResetSectionState();

}  // namespace tarvo
