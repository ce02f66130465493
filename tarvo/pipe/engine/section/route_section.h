// The pipe section engine's drawing of plan parts into the current (section) drawing, reached
// through a slot the section engine (tarvo/routeedit/section) fills at the plug-in's load. With
// the slot empty (a process reset) nothing is drawn and the extents come back empty; the callers
// still do their own part (ladder, marks, view). Main thread only.
#pragma once

#include "host/db/ids.h"
#include "host/geom/extents.h"
#include "host/geom/fwd.h"

#include <string>

namespace tarvo::pipe {

// What one section drawing is given: the plan parts (their drawing is the working database),
// the transform applied to them, the direction code ("A" to "D", "F"), the section angle in
// degrees (an "F" section's negated free angle, else 0) and the section route group the new
// section parts join (null: a new one).
struct RouteSectionRequest {
    host::ObjectIdList parts;
    const host::Matrix3d* transform = nullptr;  // null: identity
    std::wstring directionCode = L"A";
    double angleDeg = 0.0;
    host::ObjectId group;
};

using RouteSectionDrawer = host::Extents3d (*)(const RouteSectionRequest& request);
// Filled by the section engine at load; null empties the slot.
void SetRouteSectionDrawer(RouteSectionDrawer drawer);

}  // namespace tarvo::pipe

// The extents of what was drawn; empty when nothing was (always, while the slot is empty).
host::Extents3d PipeComn_DrawRouteSection(const tarvo::pipe::RouteSectionRequest& request);
