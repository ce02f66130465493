// Two services the route engine runs after pieces were made or changed: tying a new section
// object to its plan counterpart with KX_PLANE records on both sides, and redrawing a straight
// duct piece's hatching and texts between two points from its own attributes. Main thread only.
#pragma once

#include "host/base/text.h"
#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <string>

namespace tarvo::duct {

// The attributes of a straight piece that its redraw is made from (KX_ATTR items and the
// parameter record's material and hatch).
struct PieceRedrawAttributes {
    std::wstring shape;      // S016
    std::wstring diameter;   // S120
    std::wstring width;      // S121
    std::wstring depth;      // S122
    std::wstring height;     // S401
    std::wstring elevation;  // SELV
    std::wstring use;        // S303
    std::wstring slope;      // S402
    int material = 0;
    std::wstring hatch;
};

// The attributes of the piece; empty texts for missing items.
PieceRedrawAttributes ReadPieceRedrawAttributes(host::ObjectId piece);

// "KAKU" in any case.
bool IsRectangularShapeText(const std::wstring& shape);

// The height text a redrawn piece shows: SELV instead of S401 when SELV is not empty and either
// EL_ROUTE is on or the RVM variant has ELHEIGHTANNOTATION on; rounded to the decimals of height
// notes (取付高注記精度桁数).
std::wstring PieceRedrawHeightText(const PieceRedrawAttributes& attributes);

}  // namespace tarvo::duct

// In a section drawing linked to a plan: the plan counterpart of object (found through its plan
// link) gets KX_PLANE naming object, and object gets KX_PLANE naming the counterpart followed by
// the palette's direction code (and for "F" the base angle text). The plan drawing is locked and
// current only for the call. Nothing changes in any other drawing or without a counterpart.
void DuctCore_LinkPlanCounterpart(host::ObjectId object);

// Redraws the straight piece along p1-p2 with the hatching between e1 and e2, from the piece's
// attributes (rectangular when S016 is "KAKU" in any case, driven by S121, else by S120).
// Nothing when the piece cannot be opened for writing or is no block reference.
void DuctCore_RehatchPiece(host::ObjectId piece, const host::Point3d& p1, const host::Point3d& p2,
                           const host::Point3d& e1, const host::Point3d& e2);
