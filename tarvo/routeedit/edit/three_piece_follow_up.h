// The hand-over of a route edit accepted with Shift held to the three-piece height follow-up.
// Main thread only.
#pragma once

namespace tarvo::routeedit {

struct RouteEditModel;

// Hands the first three piece records' pieces and every moved part, then every piece, to the
// follow-up: 0; 1, nothing handed over, with fewer than three pieces or one of the first three
// missing.
int StartThreePieceHeightFollowUp(const RouteEditModel& model);

}  // namespace tarvo::routeedit
