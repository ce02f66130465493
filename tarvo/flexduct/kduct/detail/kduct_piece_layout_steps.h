// The frame and styles the flexible-duct piece layout draws with, and its text step. Block
// coordinates: the origin is the route line's start S, the piece runs to D = E - S.
#pragma once

#include "tarvo/duct/piece/detail/piece_drawing_steps.h"

#include "host/geom/point_vector.h"

namespace host {
class BlockRecord;
}

namespace tarvo::duct::flex {

struct KDuctPieceLayout;

struct PieceFrameGeometry {
    double half = 0.0;    // w, half the drawn width
    double length = 0.0;  // L = |E - S|
    double cosine = 1.0;  // of the route line's exact direction
    double sine = 0.0;
    host::Point3d endPoint;  // D

    // (x, y) of the piece's own frame turned by the direction about the origin, or about D.
    host::Point3d AtStart(double x, double y) const;
    host::Point3d AtEnd(double x, double y) const;
};

// The straight duct piece's line styles serve the flexible piece too.
struct PieceStyleSet {
    LineStyle piece, fine, hide, centre, shelter;
};

PieceFrameGeometry MakePieceFrameGeometry(const KDuctPieceLayout& layout);
PieceStyleSet MakePieceStyleSet(const KDuctPieceLayout& layout);

// The height and size texts, when the piece has what they need and room for them.
void AppendPieceTexts(host::BlockRecord& block, const PieceFrameGeometry& frame,
                      const KDuctPieceLayout& layout);

}  // namespace tarvo::duct::flex
