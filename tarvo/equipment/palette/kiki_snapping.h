// Snapping a dragged part: onto a line, around an arc or circle, along a route piece keeping
// the grip's offset, into the corner of two lines, and onto the crossings of construction lines
// under the part's outline. All in the XY plane; angles in degrees. Failures show only in the
// results (-1); outputs not computed stay as they were.
#pragma once

#include "host/db/fwd.h"
#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <array>
#include <vector>

class CKikiDlg;

namespace host {
class BlockReference;
}

namespace tarvo::equipment {

// 0 for an arc or circle: its centre, radius and the direction from the centre to point
// (angle first set to 0); -1 otherwise or when it cannot be opened.
int GetCurveCenterAngle(host::ObjectId curve, const host::Point3d& point, host::Point3d& centre,
                        double& angleDeg, double& radius);
// The sweep of an arc (end - start, a full turn for equal angles, an end below the start raised
// by 360) or 360 for a circle; -1 for anything else.
double CurveSweepDeg(host::ObjectId curve);

// The point of the curve towards the cursor and the direction from its centre: 2 when the
// cursor lies outside (at least 0.1 beyond the radius), 1 inside (at least 0.1 within), 0 on
// it; -1 when the curve cannot be opened or is not met.
int SnapToCircle(host::ObjectId curve, double x, double y, double& outX, double& outY,
                 double& angleDeg, double& radius);

// Item index of count items along the curve from base + offset by step (step 0 and offset 0:
// the sweep shared evenly): 0 with the point on the curve, -1 with it at the radius when the
// curve is not met; nothing set when the curve cannot be opened.
int PointOnArc(host::ObjectId curve, int count, int index, double offsetDeg, double stepDeg,
               double baseDeg, host::Point3d& point, double& angleDeg);

// The corner of two lines (both extended) with their directions, the cursor's side of the first
// and the turn sign; -1 when either is no line or they do not meet.
struct LineCorner {
    double x = 0, y = 0;
    double firstDeg = 0, secondDeg = 0;
    int side = 0;
    int turn = 0;
};
int CornerOfTwoLines(host::ObjectId first, host::ObjectId second, double x, double y,
                     LineCorner& corner);

// What SnapToRoutePiece may also take: the grip's offset from the part's insertion point, the
// part's rotation and an angle of the caller's record.
struct RoutePieceSnapOptions {
    bool keepOnPiece = false;  // the foot must lie on the piece; else its ends may be passed
    const double* offsetX = nullptr;
    const double* offsetY = nullptr;
    const double* rotationDeg = nullptr;
    const double* recordAngleDeg = nullptr;
};
// The foot on the piece's axis (moved by the offset) and the axis direction: 1 or 2 (the
// cursor's side) when the foot lies on the piece, 0 when the nearer end was taken, -1 on
// failure (fewer than two connection points: their reading's result).
int SnapToRoutePiece(const CKikiDlg& palette, host::ObjectId piece, double x, double y,
                     double& outX, double& outY, double& directionDeg,
                     const RoutePieceSnapOptions& options = {});

// The foot on the line (extended) and its direction: the cursor's side (1 or 2), or -1.
int SnapToLine(host::ObjectId line, double x, double y, double& outX, double& outY,
               double& directionDeg);

// Construction lines in the box of the four points (box selection) and those inside the block
// references selected there: 0, or -1 when nothing was selected.
int CollectConstructionLines(const std::array<host::Point3d, 4>& corners,
                             host::ObjectIdList& lines, std::vector<host::Point3d>& starts,
                             std::vector<host::Point3d>& ends);
// The construction lines of the reference's block (their layer the construction layer, also
// after an external reference's "|"), transformed as the reference shows them: 0, or -1 when
// its block cannot be opened.
int CollectBlockConstructionLines(const host::BlockReference& reference,
                                  std::vector<host::Point3d>& starts,
                                  std::vector<host::Point3d>& ends);
// The usable crossings of construction lines under the palette's outline into points; their
// number (0, points unchanged, when no construction line lies there).
int SnapToConstructionLines(const CKikiDlg& palette, int& result,
                            std::vector<host::Point3d>& points);

}  // namespace tarvo::equipment
