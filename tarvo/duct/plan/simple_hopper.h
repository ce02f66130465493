// The single-line plan symbol of a reducer (hopper) drawn into its fitting's block definition,
// refitting what the block already holds. Main thread only.
#pragma once

#include "host/geom/fwd.h"

namespace host {
class BlockRecord;
}

// Draws the reducer symbol of kind (0 and 3 plain, 1, 2, 4 and 5 inclined) into the block (open
// for write): sets the block's base point to the origin, gives the block's lines (not on the hide
// or recover layer) the triangle, stem and bar in entity order and parks the rest at the origin on
// KXSHELTER_LAYER (0.00 mm; lines found on the hide or recover layer keep their weight), gives
// the connection-layer points the connection points (second first when mode is nonzero) and parks
// further ones and hide-layer points, then creates what is missing. Drawn lines are ByBlock, on
// layer when one is given. stemLength is divided by the display factor when that is not 0; the
// direction turns the whole symbol about the origin. first and second get the connection points
// (T or S, and V). A kind outside 0 to 5 draws nothing and parks every line and connection point.
// 0; -1 when the block is not open for write (nothing changed).
int DuctCore_DrawSimpleHopper(host::BlockRecord& block, int mode, double directionDeg,
                              host::Point3d& first, host::Point3d& second, int kind,
                              double stemLength, double fittingLength, double inclineDeg,
                              const wchar_t* layer);
