// The rack piece routines other modules and add-ins reach by their exported names: thin firewalls
// over the rack engine's C++ routines. Main thread only.
#pragma once

#include "host/db/ids.h"
#include "host/geom/point_vector.h"

namespace host {
class Line;
}

extern "C" {
// RackCore_MakePieceKeepStyle, the maker that moves parts together hand rack pieces to; -1 also
// when the call fails.
[[gnu::visibility("default")]] int RackRootMaker(host::ObjectId oldPart, host::Line* line,
                                                 host::Point3d lengthStart,
                                                 host::Point3d lengthEnd, host::ObjectId* newId,
                                                 double* length) noexcept;
// RackCore_JoinPieces: first becomes the joined piece, or null when nothing was joined.
[[gnu::visibility("default")]] void CableRack_JoinPieces(host::ObjectId* first,
                                                         host::ObjectId second) noexcept;
}
