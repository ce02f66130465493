// The main plug-in's route exports the area information setting uses, bound by name from
// Tarvo.arx at the moment of use: the line kind of a route piece and the rebuild of a piece along
// a new route line. The function types are written here as the add-in interface declares them.
#pragma once

#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <optional>

namespace host {
class Line;
}

namespace kxreport {

// KXAddinIsRootSD: 1 route-mark piece, 0 plain piece, else the piece's own line kind; nullopt
// when the export is missing.
std::optional<int> RoutePieceLineKind(host::ObjectId piece);

// The rebuild of the piece as one of its route kind (1 pipe, 2 duct, 3 wiring, 4 cable rack)
// along line, between the length points start and end, inside its own reference: the export's
// result, or nullopt when the kind has no export or Tarvo.arx lacks it.
std::optional<int> RebuildRoutePiece(int routeKind, host::ObjectId piece, host::Line& line,
                                     const host::Point3d& start, const host::Point3d& end);

}  // namespace kxreport
