// The route piece operations of the duct route drag and the route commit: the rebuild of a route
// piece so that it meets the route's last part, and the take-over of a picked piece into the duct
// palette and the drawing's current line settings. Main thread only.
#pragma once

#include "kxcomn/data/route/route_line_blocks.h"

#include "host/db/ids.h"

namespace tarvo::duct {
struct DuctPaletteModel;
}

// Rebuilds the route piece at index so that it ends at the facing connection point of the route's
// last element (DuctCore_RebuildPieceAlongLine): the new piece takes the old one's place in route,
// the old piece is erased and the new one reported to the 3D view (not in a section drawing).
// route keeps its length. Nothing changes when the index lies outside route, the piece or the last
// element has fewer than two connection points, the last element is no block reference, or the
// maker makes nothing.
void DuctCore_RebuildPieceToLastPart(int index, host::ObjectIdList& route);

// Loads the duct palette's fields from the picked route piece (DuctCore_LoadPaletteFromPiece,
// mode 0) and makes the piece's layer, linetype, colour and lineweight current. 0.
int DuctCore_TakeOverPickedPiece(host::ObjectId piece, tarvo::duct::DuctPaletteModel* palette);

namespace tarvo::duct {

// DuctCore_RebuildPieceToLastPart with the piece maker given. The maker gets the old piece, the
// new line and, as its measure points, the line's end, then its start. True when the piece was
// replaced.
bool RebuildPieceToLastPart(RouteLineMaker maker, int index, host::ObjectIdList& route);

}  // namespace tarvo::duct
