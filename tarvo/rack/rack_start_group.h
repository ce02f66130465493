// Two services of the rack builders that mirror a section-drawn route into its plan: the route
// group the section route continues, and the height range of a plan riser stand that meets a
// slope part. Main thread only.
#pragma once

#include "host/db/ids.h"

namespace host {
class Document;
}

namespace tarvo::rack {

// The plan route group of the section entity's plan counterpart (group kind 4), its name written
// into CurrentRouteGroupName. The plan document is the current document when it is a plan with
// sections, else the plan of the current section drawing; it is locked and made current for the
// look-up. The document that was current, its working drawing, the lock and the library's work
// drawing come back on every path. Null, the name left as it was, without a plan document or
// counterpart.
host::ObjectId GetRackStartPlanGroup(host::ObjectId sectionEntity);

// With the plan counterparts R, A and B of the newest three section entities (E1, E2, E3): when R
// is a riser stand (type 6) and of A and B one is a straight piece or missing and the other a
// slope symbol or 45-degree part (types 5, 8), the riser's height range is made to end at that
// part's S401: from it when it lies nearer the riser's bottom, else up to it. S304 is written
// "%d", cut toward zero. Both parts are queued for the 3D view and appended to out (may be null).
// Nothing for fewer than three entries or any other combination.
void FitRackRiserToSlope(host::Document& plan, const host::ObjectIdList& sectionList,
                         host::ObjectIdList* out);

}  // namespace tarvo::rack
