// Plan parts made for a run drawn in a linked section through a riser symbol: the fitting after
// the riser at the last piece's plan end, the fitting before it where the plan route meets the
// drawn direction, and the plan piece between them. Main thread only; the plan document is
// current and locked (the caller's frame).
#pragma once

#include "host/db/ids.h"

#include <string>

namespace host {
class Document;
}

// The section parts in drawing order. Nothing unless the last is a route piece and the parts
// hold a riser symbol (kind 7); the first one from the start of the list is the run's riser.
// The parts made go to made.
void PipeComn_SectionMakePlanParts(const host::ObjectIdList& sectionParts, host::Document& plan,
                                   const std::wstring& letter, host::ObjectIdList& made);
