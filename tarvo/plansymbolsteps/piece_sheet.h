// The contact sheet of the straight duct piece drawing: ten pieces of both shapes, each drawn
// into a new piece block by the route code's piece drawing and hatched, at several directions,
// in a labelled grid in model space: rectangular pieces with joints and flanges (one sloped, two
// with all three texts, one too short for its texts) and round ones with and without seams (one
// with its texts). The drawing scale is 1:100 and the duct hatch on while the sheet draws; both
// are put back after. Main thread only.
#pragma once

#include "host/base/result.h"
#include "host/db/fwd.h"
#include "host/db/ids.h"

#include <string>
#include <vector>

namespace tarvo::piecesheet {

// The sheet's drawing scale: texts 2.5 on paper stand 250 high beside pieces of a few metres.
inline constexpr double kSheetScale = 100.0;

struct PieceCell {
    std::wstring label;  // under the piece: shape, size, direction and what it shows
    bool rectangular = true;
    double directionDeg = 0.0;
    double length = 0.0;
    host::ObjectId block;      // the piece's "RTM-" block
    host::ObjectId reference;  // its reference in model space
    int status = 0;            // what the piece drawing returned
};

// Draws the ten pieces into db's model space, in sheet order. An error when a piece block, a
// layer or the model space could not be written.
host::Result<std::vector<PieceCell>> DrawPieceSheet(host::Database& db);

}  // namespace tarvo::piecesheet
