// Plan parts made for a run drawn in a linked section through a riser symbol: the fitting after
// the riser at the last piece's plan end, the fitting before it where the plan route meets the
// drawn direction, and the plan piece between them. Main thread only; the plan document is
// current and locked (the caller's frame).
#pragma once

#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <string>

namespace host {
class Document;
}

// The heights a plan riser symbol takes when a run drawn in a section starts at it.
struct SectionPlanRiserHeights {
    std::wstring s401;
    std::wstring s304;
    int direction = 1;  // +1 rising, -1 falling
    bool s401WasEmpty = false;
};
// From the riser's S401 and S304, the drag height (a whole number is taken), the route pieces
// drawn and whether the first section part's end farthest from the drag point lies above it.
SectionPlanRiserHeights PipeComn_SectionPlanRiserHeights(const std::wstring& s401,
                                                         const std::wstring& s304, double dragY,
                                                         int pieces, bool farEndAbove);

// The section parts in drawing order. Nothing unless the last is a route piece and the parts
// hold a riser symbol (kind 7); the first one from the start of the list is the run's riser.
// The drag point (may be null) gives the height of a plan riser symbol the run starts at.
// The parts made go to made.
void PipeComn_SectionMakePlanParts(const host::ObjectIdList& sectionParts, host::Document& plan,
                                   const std::wstring& letter, host::ObjectIdList& made,
                                   const host::Point3d* dragPoint = nullptr);
