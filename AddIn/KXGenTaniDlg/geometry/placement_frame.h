// The placement rectangle of a section: completing it from two corners and an angle, turning it
// so that its angle lies in the placement's half turn, and the grid of placement points in it.
#pragma once

#include "AddIn/KXGenTaniDlg/records/outline_vertices.h"

#include <array>

namespace gentani {

using Corners = std::array<host::Point3d, 4>;  // P0 base, P1 opposite, P2, P3

// P2 = the line through P0 along the angle met with the line through P1 across it; P3 = the line
// through P0 across the angle met with the line through P1 along it.
void CompleteRectangle(double angleDeg, Corners& corners);
// Reverses the corners when P3 lies below P2 in the rectangle's frame (the test inverted for
// 90 < angle <= 270); for 90 < angle <= 270 then turns the angle by 180 and the corners by two.
void NormaliseRectangle(double& angleDeg, Corners& corners);
// The first grid point: the base corner moved along the first side by half a column and 250
// across it. Both pitches are 500.
void GridStart(const host::Point3d& base, const host::Point3d& firstSideEnd, double angleDeg,
               int columns, double& pitch1, double& pitch2, host::Point3d& start);
// rows x columns points from start, row by row: columns along base -> firstDirection, rows along
// base -> secondDirection.
void MakeGridPoints(const host::Point3d& base, const host::Point3d& firstDirection,
                    const host::Point3d& secondDirection, const host::Point3d& start, int columns,
                    int rows, double pitch1, double pitch2, PointList& points);

}  // namespace gentani
