// A variable part drawn by its outline: the rectangle the user picked by two diagonal corners,
// drawn in the part's own frame (the reference side on the X axis, centred on the origin) with
// its hidden-line edges, a connection point at the middle of each side, snap points on the
// reference side and, when the part's parameter set asks for one, an inner line along it.
#pragma once

#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <string>

class CKikiDlg;

namespace tarvo::equipment {

// The outline as picked: the two diagonal corners, the corner on the line through the first at
// the outline angle (A) and the one at the angle + 90 degrees (B), whether B ends the reference
// side, and the middle of that side.
struct DiagonalOutlineCorners {
    host::Point3d first, second, cornerA, cornerB, origin;
    bool referenceIsB = false;
};

// The inner line of the parameter set's TAI2 value "offset/line type/extension": drawn only
// with a line type, offset from the reference side and run on past both of its ends.
struct DiagonalOutlineInnerLine {
    double edgeOffset = 0;
    std::wstring lineType;
    double extension = 100.0;
};

// The three "/"-separated fields of a TAI2 value; a missing or empty field keeps its default.
DiagonalOutlineInnerLine ParseOutlineInnerLine(const std::wstring& value);

struct DiagonalOutlineSides {
    double reference = 0;  // the reference side's length
    double other = 0;      // the other side's from the first corner
};

// Appends the outline's entities to the block record: the four edges on layer "0" and again on
// the hidden-line layer (line type CONTINUOUS), the inner line on layer "3", the connection and
// snap points. The side lengths; zero lengths when the record cannot be written.
DiagonalOutlineSides DrawDiagonalOutline(const DiagonalOutlineCorners& corners,
                                         const DiagonalOutlineInnerLine& inner,
                                         host::ObjectId record);

// The variable part in hand drawn by the outline of the last two-corner drag; its side lengths
// are kept with the part. 0.
int BuildDiagonalOutline(CKikiDlg& palette, host::ObjectId record);

}  // namespace tarvo::equipment
