// The drag of KX_WIRING_PIPE: a cast-in conduit part (打込配管) slid along the wiring piece under
// the cursor and placed twice, the second turned by 180 degrees against the first. Shift with a
// click turns the preview without placing it, "R" flips it, and a part chosen in the wiring
// palette meanwhile replaces the preview's block at the next cursor move. Main thread only.
#pragma once

#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <optional>
#include <string>
#include <vector>

struct dragdata;

namespace tarvo::wiring {

// What the command hands the drag functions as the drag's user data.
struct CastInPlacement {
    std::vector<host::Point3d> piecePoints;  // connection points of the current wiring piece
    host::ObjectId piece;                    // the current wiring piece
    host::ObjectIdList placed;               // the placed parts, in placing order (0 to 2)
    std::wstring partTable;                  // the table of the part the preview shows
    host::ObjectIdList candidates;           // the picked wire's pieces
    bool flipped = false;  // Shift or "R" turned the preview: kept through the following moves
};

// Whether the cast-in drag is running (the palette hands the focus back to the drawing then).
bool CastInDragRunning();
void SetCastInDragRunning(bool running);

// The drag functions (CDrag::Dynamic's callback form; the record's userData is the
// CastInPlacement). Accept: 0 ends the drag (Enter, or the second part placed), 1 goes on.
int PlaceConduitPart(dragdata* data);
// Cancel: always 0, the drag ends with what was placed.
int CancelConduitPart(dragdata* data);
// Cursor moved: the preview follows the nearest piece of the wire.
void SnapConduitPart(dragdata* data);
// Option keywords: "R" turns the preview by 180 degrees, "E1" / "E2" choose the use 天井隠ぺい /
// 露出 in the palette. Always 1.
int ConduitPartOption(dragdata* data);

// The part's display scale for the current drawing scale (CastInPartScale).
double CastInDisplayScale();
// The part's table path (the ".csv" of a cast-in conduit part) read for its SSNM and turned
// into the part drawing's path; none when the table cannot be read or its SSNM is refused.
std::optional<std::wstring> CastInDrawingOfTable(const std::wstring& table);

// Where a point lies against the segment from a to b: its perpendicular foot and whether the foot
// falls between a and b (ends included).
struct SegmentFoot {
    host::Point3d foot;
    bool within = false;
};
SegmentFoot FootOnSegment(const host::Point3d& point, const host::Point3d& a,
                          const host::Point3d& b);
// Whether point lies within tolerance of the segment from a to b.
bool SegmentHolds(const host::Point3d& a, const host::Point3d& b, const host::Point3d& point,
                  double tolerance);

}  // namespace tarvo::wiring
