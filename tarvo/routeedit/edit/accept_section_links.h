// What an accepted route edit in a section drawing does to the plan the section belongs to: each
// moved part's twin in the plan follows it, and the plan is brought up to date afterwards. Main
// thread only.
#pragma once

#include "host/db/ids.h"
#include "host/geom/point_vector.h"

namespace tarvo::routeedit {

// True while the current document is a section drawing of a plan.
bool InSectionDocument();

// The part, moved to position in a section drawing, has its twin in the linked plan moved too;
// the plan objects changed are collected in the edit state's planChangedObjects. Nothing outside
// a section drawing.
void UpdateSectionPlaneForPart(host::ObjectId part, const host::Point3d& position);

// The linked plan is made current (locked for write), its 3D view is told about the objects the
// edit changed in it and its display refreshed; the section drawing is current and locked for
// write again on every way out. Nothing outside a section drawing or without a linked plan.
void RefreshPlanAfterSectionAccept();

}  // namespace tarvo::routeedit
