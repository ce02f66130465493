// The piece maker of the rack builders' route-replace calls, and the replace call itself with the
// rack engine's replacement switch held clear around it. Main thread only.
#pragma once

#include "host/db/ids.h"
#include "host/geom/point_vector.h"

namespace host {
class Line;
}

namespace tarvo::rack {

// A plain "RT" route-line block along the line with length points at a and b
// (RuleComn_rootBlock); the replace rule carries the old piece's records over. 0, or -1.
// The "Cable-rack engine" (its piece makers and rebuilds) brings the rack's own drawn pieces.
int RackPieceMaker(host::ObjectId oldLine, host::Line* line, host::Point3d a, host::Point3d b,
                   host::ObjectId* newId, double* length);

// The rack piece rebuilt at the part by the route-replace rule (route kind kind) with
// RackPieceMaker; RackReplaceSwitch is saved, cleared for the call and restored. The new pieces,
// the one at the piece's start first; none when nothing was rebuilt.
host::ObjectIdList ReplaceRackPieceAt(host::ObjectId piece, host::ObjectId part, int kind,
                                      bool split, bool skipAttachCheck, bool endMode);

}  // namespace tarvo::rack
