// The part a route length change moves: the part at the moving end of the piece, or a straight
// piece found beyond it that runs across the piece, or a temporary end part at a free end. Main
// thread only.
#pragma once

#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <optional>

namespace kxdim {

struct MovedPart {
    host::ObjectId id;
    bool relative = true;  // a displacement; false: the point it moves to
    bool temporary = false;
};

// The part to move at the end point end of piece; nullopt when the end holds equipment that is
// also connected to another route part (the change is refused).
std::optional<MovedPart> PartToMove(host::ObjectId piece, const host::Point3d& end,
                                    const host::Point3d& pieceStart);

// The temporary end part at point, put at the front of the piece's route group; null when it
// cannot be made.
host::ObjectId MakeTemporaryEndPart(host::ObjectId piece, const host::Point3d& point);

// Erases the temporary end part when the route edit that follows ends, with OK or cancelled.
void EraseTemporaryPartAfterEdit(host::ObjectId part);

}  // namespace kxdim
