// What one run of the pipe section engine carries between its phases: its arguments, the code
// it draws with, the group the pieces join, the part sections made so far and its own lists.
// Lives for one call only.
#pragma once

#include "tarvo/routeedit/section/route_part_section.h"

#include "host/db/ids.h"
#include "host/geom/extents.h"
#include "host/geom/matrix.h"
#include "host/geom/point_vector.h"

#include <optional>
#include <string>

namespace tarvo::section {

struct SectionEngineRun {
    host::ObjectIdList ids;  // the plan objects, sloped route pieces first
    host::Matrix3d transform;
    double upper = 0.0;
    double lower = 0.0;
    std::wstring code;  // "A" to "D": the code the pieces are drawn with
    host::Point3d centre;
    double angleDeg = 0.0;
    double scaleFactor = 1.0;
    host::ObjectId group;
    std::optional<host::Point3d> riserReference;
    host::Extents3d* planExtents = nullptr;
    host::Extents3d* sectionExtents = nullptr;
    SectionRunRecord parts;     // the plan-to-section map of the part sections
    host::ObjectIdList risers;  // collected for the riser pass
    host::ObjectIdList addinPieces;
    bool stopped = false;  // no free piece name was left: nothing more is drawn

    bool HasBand() const { return upper != lower; }
};

// Adds the piece to the run's group and its extents to the section extents.
void JoinSectionRun(SectionEngineRun& run, host::ObjectId piece);
// Prints the engine's failure line for a part: a line feed, the part name and the refusal text.
// With a reason (the file that could not be used and why), the line ends with it and is said once
// as a data problem.
void SayPartSectionRefused(host::ObjectId part, const std::wstring& why);

}  // namespace tarvo::section
