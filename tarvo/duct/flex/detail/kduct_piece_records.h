// What the flexible-duct piece makers read from an old piece, and the drawn-side rules.
#pragma once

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

bool InSectionDrawing();

}  // namespace tarvo::duct::flex
