// The preview pair of a dragged duct segment: a piece block and a line between the segment's two
// points, both tagged "RT <size table>", and the switch between showing one or the other.
#pragma once

#include "host/db/fwd.h"
#include "host/geom/fwd.h"

class CDrag;
namespace tarvo::duct {
struct DuctPaletteModel;
}
struct dragdata;

// Appends a new piece block reference, then a line from first to second, to the drag of drag
// (both tagged "RT " + the palette's size-table path; the drag owns them). The appended line;
// null without a drag, a palette or a drag object, or when the line could not be appended (the
// block is then still appended when it could be made).
host::Line* DuctCore_MakeDragLine(const host::Point3d& first, const host::Point3d& second,
                                  dragdata* drag, tarvo::duct::DuctPaletteModel* palette);

// showBlock non-zero: the last-but-one preview entity (the block) drawn and the last (the line)
// not; 0 the reverse. Nothing with fewer than two preview entities or without a drag.
void DuctCore_SetDragPieceVisibility(CDrag* drag, int showBlock);
