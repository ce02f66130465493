// The duct core's opening of a route piece around an inserted part, done by the placement's own
// route cut. Main thread only.
#pragma once

#include "host/db/ids.h"

struct SecPlanRecord;

namespace tarvo::equipment {

// Cuts the piece at the part as a placed route part cuts it (the two new pieces meet the part's
// ends, duct fitting blocks refreshed, the part in the piece's route group), recomputes the
// part's hidden lines and appends the new pieces to ids. 0 when the piece was opened; -1 when
// nothing was cut: a piece without route group or of a kind without rebuild routine, a rebuild
// that made nothing, or a fitting that only joins its route (it joins the group). The section record, mode, flag and visible size are
// not read: the route kind's rebuild takes the piece's sizes from the piece.
int OpenRouteAroundPart(host::ObjectId piece, host::ObjectId part, host::ObjectIdList& ids,
                        const SecPlanRecord* record, int mode, int flag, double visibleSize);

// Registers OpenRouteAroundPart as the duct core's route opening; called when the plug-in loads.
void InstallRouteOpeningAroundPart();

}  // namespace tarvo::equipment
