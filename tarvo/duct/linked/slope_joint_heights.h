// The height range of a plan riser stand that a section-drawn route meets through a slope symbol
// or 45-degree part. Main thread only.
#pragma once

#include "host/db/ids.h"

namespace host {
class Document;
}

// With the plan counterparts of the three newest section entries (the newest last in the list)
// being, newest first, a straight piece, a 45-degree part or slope symbol, and a riser stand
// symbol: the riser's range is made to end at the middle part's S401 (from it when that lies
// nearer the riser's top, else up to it; S304 "%d", cut toward zero), and the middle and third counterparts are queued for the 3D view.
// Nothing with fewer than three entries or any other combination.
void DuctCore_FitSlopeJointHeights(host::Document& plan, const host::ObjectIdList& sectionList);
