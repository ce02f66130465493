// The join of the route continuation to a straight piece off the route's line: the joint's
// preview at the piece and the joined piece's values the commit reads. Main thread only.
#pragma once

#include "host/db/ids.h"

namespace tarvo::duct {

struct ContinueCall;

// Works out the joint from the route's last piece (last) to the located piece (the engine's
// LocatedObject, still set) and draws it into the drag's preview with RouteEndJoin set; then
// appends located to the piece list (RouteEndJoin cleared meanwhile) and records it as the
// joined piece: JoinedSizes its S120, S121, S122 (S120 of last for preview kind 5), SizeDiffers
// for a round duct in a section drawing whose joined S120 is not the duct's diameter, and
// JoinedPreviewKind. Returns the preview kind; the drag's outputs stay at the corner (kind 0 at
// the segment's end) when the joint finds nothing to meet.
int PreviewStraightPieceJoin(ContinueCall& call, host::ObjectId last, host::ObjectId located);

}  // namespace tarvo::duct
