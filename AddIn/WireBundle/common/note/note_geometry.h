// The geometry of a multi-wire note: the half ellipse and the tick it draws round the route where
// the user picked it, the leader's start, the box of rows at the leader's end and the shift that
// moves the box to the other side of the anchor. Plain numbers in drawing units, no entities;
// the drag that previews and places the note builds its entities from these.
#pragma once

#include "AddIn/WireBundle/common/build_kind.h"

#include "host/geom/point_vector.h"

#include <filesystem>
#include <optional>
#include <vector>

namespace wirebundle::note {

// The eight note settings as numbers, at drawing scale 1.
struct NoteSizes {
    double textHeight = 2.0;
    double widthFactor = 0.8;  // text width / text height
    double lineSpacing = 2.5;
    double offset = 4.0;
    bool angleCorrection = true;
    double correctionAngleDeg = 15.0;
    double majorRadius = 1.0;
    double minorRadius = 0.8;
};
// The build's note section of WireTool.ini with the defaults for missing keys (no file: all
// defaults). A text height of 0 keeps the default width factor.
NoteSizes ReadNoteSizes(BuildKind build, const std::optional<std::filesystem::path>& file);

struct Segment {
    host::Point3d start, end;
};

// What a note draws round a route piece.
struct RouteMarks {
    host::Point3d base;          // foot of the perpendicular from the pick on the piece
    double arcMajorAxisDeg = 0;  // the half ellipse's major axis; parameters 0 to pi
    double arcMajorRadius = 0;
    double arcMinorRadius = 0;
    Segment tick;               // across the route through the base point
    host::Point3d leaderStart;  // the tick's end with the greater y (the second on a tie)
};
// The marks for a piece between its two connection points picked at pick; none when the foot of
// the perpendicular falls outside the piece. A route drawn the other way round gets the same arc
// and the same tick.
std::optional<RouteMarks> RouteMarksFor(const host::Point3d& first, const host::Point3d& second,
                                        const host::Point3d& pick, double scale,
                                        const NoteSizes& sizes);
// The same marks about a base point already found on the piece.
RouteMarks RouteMarksAt(const host::Point3d& base, const host::Point3d& first,
                        const host::Point3d& second, double scale, const NoteSizes& sizes);

// The end of the tick nearer to the cursor: the leader starts there (the tick's start on a tie).
host::Point3d NearerTickEnd(const Segment& tick, const host::Point3d& cursor);
// The leader's end for the cursor: snapped to the correction angle's steps about the leader's
// start when the correction is on.
host::Point3d LeaderEnd(const host::Point3d& leaderStart, const host::Point3d& cursor,
                        const NoteSizes& sizes);

// The box of rows with its corner at the anchor, on the right of it.
struct NoteBox {
    double width = 0;                          // W
    double pitch = 0;                          // row pitch P
    double textHeight = 0;                     // drawn height of the texts
    std::vector<Segment> lines;                // count + 1 lines, the bottom one first
    std::vector<host::Point3d> textPositions;  // baselines' starts, the top row first
    Segment farBorder;                         // at anchor x + W
    Segment nearBorder;                        // at anchor x
};
// rowWidths: the drawn width of each row's text followed by "W", top row first. W is the widest
// plus the offset (0 without rows).
NoteBox LayoutNoteBox(const host::Point3d& anchor, const std::vector<double>& rowWidths,
                      const NoteSizes& sizes, double scale);

// +1 when the cursor is right of the anchor or above it, -1 when left.
int SideOfCursor(const host::Point3d& anchor, const host::Point3d& cursor);
// How far along x a preview entity with flip factor moves when the box goes to side.
double SideShift(double flipFactor, double width, int side);

}  // namespace wirebundle::note
