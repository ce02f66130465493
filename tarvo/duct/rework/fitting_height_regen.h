// The regeneration of one duct fitting after a straight piece at one of its legs moved to a new
// level: the fitting's level and the vertical offsets of its legs, and for a vertical elbow the
// riser it stands on, which is turned over (rise to drop) when the new level passes its far end.
// Nothing is redrawn: the height change redraws the route afterwards. Main thread only.
#pragma once

#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <string>

// piece: the moved piece; fitting: the fitting at its connection point `point`; listA, listB:
// the stretch that moves and the parts next to it (the riser of a vertical elbow is the first
// single part of listB); the old and new levels as texts; pieceHeight the piece's section
// height. unused is the callers' and not read.
void DuctCore_RegenFittingForHeight(host::ObjectId piece, host::ObjectId fitting,
                                    const host::Point3d& point, const host::ObjectIdList& listA,
                                    const host::ObjectIdList& listB, const std::wstring& oldLevel,
                                    const std::wstring& newLevel, double unused,
                                    double pieceHeight);
