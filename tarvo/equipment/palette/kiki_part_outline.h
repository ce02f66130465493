// The texts of a turned part kept readable and outside its outline, and the outline tests the
// arrangement and construction-line snapping use.
#pragma once

#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <array>
#include <memory>
#include <vector>

namespace host {
class Entity;
class Line;
class Polyline;
}  // namespace host

class CKikiDlg;

// Turns the single-line texts of the definition to the negated angle (whole degrees) and moves
// those that stick out of the part's outline to its corners: the first below it, the second to
// its right, the third above it, the others to its left. Texts inside the outline, texts clear
// of it and texts already at the angle stay where they are.
void TurnPartTexts(host::ObjectId reference, double angleDeg);
// The candidates from which two construction lines of the length, along the angle and the angle
// + 90 degrees, each cross the outline exactly once (the points inside a closed outline); kept
// is emptied first. The number kept.
int PointsInsideOutline(const host::Entity& outline, double length, double angleDeg,
                        const std::vector<host::Point3d>& candidates,
                        std::vector<host::Point3d>& kept);
// A closed lightweight polyline through p1, p3, p2, p4 (not in the drawing).
std::unique_ptr<host::Polyline> MakeOutlinePolyline(const host::Point3d& p1,
                                                    const host::Point3d& p2,
                                                    const host::Point3d& p3,
                                                    const host::Point3d& p4);
// Edge 0 A to B, 1 A to C, 2 B to D, 3 C to D of the palette's outline corners, D being the
// palette's own for corner set 2 and the given point for set 1 (other sets: every corner at the
// origin); a line not in the drawing. 0, or -1 for an edge number above 3.
int MakeArrangementEdge(const CKikiDlg& palette, std::unique_ptr<host::Line>& out,
                        const host::Point3d& given, int edge, int cornerSet);
