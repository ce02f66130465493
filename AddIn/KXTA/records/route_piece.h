// The route piece as every check and sleeve command sees it: gathered from the piece's KX_ATTR
// attributes and the main plug-in's link queries, then given its geometry, allowances and sleeve
// size (route_geometry.h); and the sleeve record a piece makes.
#pragma once

#include "AddIn/KXTA/records/ta_records.h"

namespace kxta {

// Fills the record of the piece; false when one of the main plug-in's queries is missing or a
// required attribute is empty (S040 of a pipe, S121 of a rectangular duct, S120 of a round duct,
// SSL0, SSW0 or SSH0 of a part).
bool GatherRoutePiece(host::ObjectId id, RoutePieceInfo& piece);

// The sleeve record of a piece passing the beam at the angle: mode 1 (the make-sleeve command)
// gives the allowed sleeve types 1 and 2, other modes 3 and 4. Returns 1.
int MakeSleeveRecord(int mode, const RoutePieceInfo& piece, const BeamInfo& beam, double angle,
                     SleeveRecord& sleeve);

}  // namespace kxta
