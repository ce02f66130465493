/*
 * Builds the grid of placement points for a section from two opposite corners and an angle.
 * LayOutGrid drives the steps in a fixed order: complete the rectangle, normalise it, find the
 * first grid point, then step out rows and columns. The later steps rely on the corner order that
 * normalising sets up, with P2 at the end of the side along the angle and P3 at the end of the
 * side across it. Input and result both live in the shared Placement() frame.
 */
#include "AddIn/KXGenTaniDlg/geometry/placement_frame.h"

#include "AddIn/KXGenTaniDlg/geometry/section_geometry.h"
#include "AddIn/KXGenTaniDlg/records/gentani_bar.h"

#include "kxcomn/data/curve_intersections.h"
#include "kxcomn/data/numeric_helpers.h"
#include "kxcomn/data/points_angles.h"

#include <cmath>

namespace gentani {

namespace {

host::Point3d Along(const host::Point3d& from, double distance, double angleDeg)
{
    host::Point3d to;
    RootComn_PointRotation2(from, distance, angleDeg, to);
    return to;
}

// The crossing of the line through a along angleA with the line through b along angleB, by
// auxiliary points 100 along each; a when they are parallel.
host::Point3d Crossing(const host::Point3d& a, double angleA, const host::Point3d& b,
                       double angleB)
{
    host::Point3d point = a;
    (void)RootComn_IntersectionLineAndLine(a, Along(a, 100, angleA), b, Along(b, 100, angleB),
                                           point);
    return point;
}

// 90 itself is outside and 270 inside, so an angle of 270 becomes 90 and a normalised angle never
// lies in this range.
bool InTurnedHalf(double angleDeg)
{
    return angleDeg > 90.0 && angleDeg <= 270.0;
}

}  // namespace

// For angle 0, P0 (0,0) and P1 (1000,500) this gives P2 (1000,0) and P3 (0,500).
void CompleteRectangle(double angleDeg, Corners& corners)
{
    const host::Point3d base = corners[0], opposite = corners[1];
    corners[2] = Crossing(base, angleDeg, opposite, angleDeg + 90);
    corners[3] = Crossing(base, angleDeg + 90, opposite, angleDeg);
}

void NormaliseRectangle(double& angleDeg, Corners& corners)
{
    const host::Point3d base = corners[0];
    // The corners seen in the rectangle's own frame, for the test only.
    const auto seen = [&](const host::Point3d& p) {
        return angleDeg == 0.0 ? p : TurnedAbout(base, p, -angleDeg);
    };
    // Example: angle 180, P0 (1000,500), P1 (0,0), so P2 (0,500) and P3 (1000,0). Turned by -180
    // about P0, P3 has y 1000 and P2 has y 500, so the test says no and the turned half inverts it
    // to yes.
    bool reverse = seen(corners[3]).y < seen(corners[2]).y;
    if (InTurnedHalf(angleDeg))
        reverse = !reverse;
    if (reverse)
        corners = {corners[3], corners[2], corners[1], corners[0]};
    // Continuing that example, the reversed corners are (1000,0), (0,500), (0,0), (1000,500). The
    // angle becomes 0 and the shift by two gives P0 (0,0), P1 (1000,500), P2 (1000,0), P3 (0,500).
    if (InTurnedHalf(angleDeg)) {
        angleDeg = KXComn_AngleAptitude(angleDeg - 180);
        corners = {corners[2], corners[3], corners[0], corners[1]};
    }
}

void GridStart(const host::Point3d& base, const host::Point3d& firstSideEnd, double angleDeg,
               int columns, double& pitch1, double& pitch2, host::Point3d& start)
{
    const double side = std::hypot(firstSideEnd.x - base.x, firstSideEnd.y - base.y);
    // A first side of 6000 with 3 columns gives 1000. With 0 columns the middle of the side is
    // used, which also avoids dividing by zero.
    const double along = columns == 0 ? side / 2 : side / (2.0 * columns);
    pitch1 = pitch2 = 500.0;
    const double across = KXComn_AngleAptitude(angleDeg + 90);
    // With angle 0, base (0,0) and the 1000 above, the start is (1000,250); 250 is half the row
    // pitch.
    start = Crossing(Along(base, along, angleDeg), across, Along(base, 250, across), angleDeg);
}

void MakeGridPoints(const host::Point3d& base, const host::Point3d& firstDirection,
                    const host::Point3d& secondDirection, const host::Point3d& start, int columns,
                    int rows, double pitch1, double pitch2, PointList& points)
{
    // Directions are measured from the corners, so the grid follows the rectangle's sides. Zero
    // rows or columns leave the list empty.
    const double direction1 = DirectionDeg(base, firstDirection);
    const double direction2 = DirectionDeg(base, secondDirection);
    points.clear();
    for (int row = 0; row < rows; ++row) {
        const host::Point3d rowStart = Along(start, row * pitch2, direction2);
        for (int column = 0; column < columns; ++column)
            points.push_back(Along(rowStart, column * pitch1, direction1));
    }
}

}  // namespace gentani

void CGentaniJob01::LayOutGrid()
{
    // Only P0 is taken from the bar. P1 and the angle must already be in the frame, and the angle
    // and corners are written back normalised, while m_baseCorner keeps its value.
    gentani::PlacementFrame& frame = gentani::Placement();
    gentani::Corners corners = frame.corners;
    corners[0] = m_baseCorner;
    gentani::CompleteRectangle(frame.angleDeg, corners);
    gentani::NormaliseRectangle(frame.angleDeg, corners);
    frame.corners = corners;
    // The first side runs from the base corner to P2, the second to P3.
    double pitch1 = 0, pitch2 = 0;
    host::Point3d start;
    gentani::GridStart(corners[0], corners[2], frame.angleDeg, frame.columns, pitch1, pitch2,
                       start);
    gentani::MakeGridPoints(corners[0], corners[2], corners[3], start, frame.columns, frame.rows,
                            pitch1, pitch2, frame.gridPoints);
}
