// The plan symbol of a vertical duct piece (riser), drawn inside its block definition around the
// block origin: the section's outline, the lines that tell its system, a hidden-line copy of the
// outline, connection points at the centre and, with STAND_SNAP "ON", snap points on the outline.
#pragma once

#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <optional>
#include <string>
#include <vector>

namespace host {
class BlockRecord;
}

namespace kxifc {

// The system class of a use code: 0 supply ("SA", "PA", "RV" and unknown codes), 1 return and
// exhaust, 2 smoke ("SM"), 3 outside air; case is ignored.
int RiserSystemClass(const std::wstring& useCode);

// The symbol's lines as point pairs; a line whose ends were not produced is left out.
struct RiserSymbolLines {
    std::vector<std::pair<host::Point3d, host::Point3d>> outline;
    std::vector<std::pair<host::Point3d, host::Point3d>> outerOutline;
    std::vector<std::pair<host::Point3d, host::Point3d>> systemLines;
    std::vector<std::pair<host::Point3d, host::Point3d>> hiddenOutline;
    std::vector<host::Point3d> snapPoints;  // top, bottom, left, right
    double radius = 0.0;                   // round: the outline circle's radius
};
RiserSymbolLines ComputeRectRiserPoints(int systemClass, int linkFlag, double width,
                                        double height);
RiserSymbolLines ComputeRoundRiserPoints(int systemClass, int linkFlag, double size);

// Appends the symbol to the open definition; size is the width (rectangular) or the radius
// (round). The layer of the outline and system lines (none: the definition's default).
void DrawRiserSymbol(host::BlockRecord& definition, bool rectangular, int systemClass,
                     bool openArc, double rotationDeg, int linkFlag, double size, double height,
                     const std::optional<std::wstring>& layer);

// The block reference turned to degrees; false when it is none.
bool SetBlockRotation(host::ObjectId reference, double degrees);

// The riser's symbol drawn anew from its records, the riser turned by a further 90 degrees and
// marked as placed alone. 0; -1 when it is no block reference or its definition cannot be
// written.
int RebuildRiserSymbol(host::ObjectId riser);

}  // namespace kxifc
