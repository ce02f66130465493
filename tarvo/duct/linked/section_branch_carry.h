// A straight piece drawn in a section drawing from equipment or a symbol, with no plan object
// replaced: in the plan a riser stand at the previous object's counterpart when the piece runs
// vertically, else a level or inclined plan piece from that counterpart. The plan drawing is
// current and locked by the caller. Main thread only.
#pragma once

#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <string>

namespace tarvo::duct {
struct DuctPaletteModel;
}

namespace host {
class Document;
}

namespace tarvo::duct {

// How the section piece runs by its first two connection points, in whole degrees.
enum class SectionRun { Vertical, Horizontal, Inclined };
SectionRun SectionRunOf(const host::Point3d& first, const host::Point3d& second);

// The plan turn of a stand symbol seen along the code: A 0, B 90, C 180, D 270, else the base
// angle.
double StandTurnOfCode(const std::wstring& code, double baseAngleDeg);

// Carries the newest drawn object, a straight piece after equipment or a symbol, into the plan.
// Nothing when the drawn objects do not qualify, or for a riser or an inclined piece whose
// previous object has no plan counterpart.
void CarryBranchToPlan(const host::ObjectIdList& drawn, const host::Point3d& dragBase,
                       const std::wstring& code, tarvo::duct::DuctPaletteModel* palette,
                       host::Document& plan);

}  // namespace tarvo::duct
