// What the flexible-duct piece makers and redraws read from an old piece, the drawn-side rules
// and the layout they draw the piece with.
#pragma once

#include "tarvo/flexduct/kduct/kduct_piece_block.h"

#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <optional>
#include <string>

namespace tarvo::duct::flex {

enum class PieceShape { Round, Rectangular, Unknown };

struct KDuctPieceRecords {
    PieceShape shape = PieceShape::Unknown;
    std::wstring diameter, width, depth, height, use,
        materialText;  // S120 S121 S122 S401 S303 S040
    int material = 0;
    double secondHeight = 0.0;              // S402
    std::optional<double> doubleLineAngle;  // 複線角度:
    int singlePlaced = 0;                   // 単独配置:
    std::wstring viewCode;                  // second KX_PLANE item
    std::wstring blockName;
    // The route line settings of the piece.
    bool lineRead = false;
    std::wstring lineLayer, lineLinetype;
    int lineWeight = 0;
    int lineColour = -1;
};

KDuctPieceRecords ReadPieceRecords(host::ObjectId piece);

// The orientation rule of a rectangular piece in a section: its width (false) or its height
// (true) by the direction a-b, its double-line angle, placed-alone flag and view code.
bool OrientationTakesHeight(const KDuctPieceRecords& records, const host::Point3d& a,
                            const host::Point3d& b);

// The size text of the side drawn: S121 or S122 by takesHeight.
double SideOf(const KDuctPieceRecords& records, bool takesHeight);

// The drawn side and flag of a piece: round pieces their diameter, rectangular ones their width
// outside a section; in a section the height, or the side the orientation rule picks when
// byOrientation is set. A piece of no known shape draws only its centre line.
struct DrawnSide {
    double size = 0.0;
    bool rectangular = false;
    bool centreLineOnly = false;
};
DrawnSide SideFor(const KDuctPieceRecords& records, bool inSection, bool byOrientation,
                  const host::Point3d& a, const host::Point3d& b);

// The layout of the piece along start-end with the length points a and b: the side drawn, the
// material and the texts of records (which must outlive the layout). Layer, preview and second
// height are left to the caller.
KDuctPieceLayout LayoutFromRecords(const KDuctPieceRecords& records, const DrawnSide& side,
                                   const host::Point3d& start, const host::Point3d& end,
                                   const host::Point3d& a, const host::Point3d& b);

}  // namespace tarvo::duct::flex
