// The size and level texts a cable-rack piece carries inside its own block: "WxH" and the
// prefixed level beside the piece's centre line, added when they fit its length and removed
// again. Main thread only.
#pragma once

#include "host/db/ids.h"
#include "host/geom/point_vector.h"

namespace tarvo::rack {

// A straight line in the coordinates of the piece's block.
struct BlockLine {
    host::Point3d start;
    host::Point3d end;
};

// The texts of the rack annotation settings beside the middle of the line (block coordinates),
// turned so that they never read upside down (a line drawn downwards reads as one drawn
// upwards), offset by the spacing and half the width: "%dX%d" on the size-text layer and the
// level prefix with "±%g"/"+%g"/"%g" on the level-text layer. Both go into the piece's block
// when the line is long enough for them, else neither. True when they were laid out (added or
// dropped); false in a linked section drawing, with both texts switched off, or when the piece
// is no block reference.
bool AddRackSizeTexts(host::ObjectId piece, const BlockLine& line, int width, int height,
                      double level);
// The same along the piece's first two points on the length layer; false with fewer.
bool AddRackSizeTextsById(host::ObjectId piece, int width, int height, double level);
// Every text of the piece's block on the size-text or level-text layer erased. True; false when
// the piece is no block reference.
bool RemoveRackSizeTexts(host::ObjectId piece);

}  // namespace tarvo::rack
