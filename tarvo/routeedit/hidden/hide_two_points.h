// KX_HIDE_TWOPOINTS: one route piece hidden between two points picked on it, as if something lay
// across it there, with marks at the feet of the points (single line) or break marks across the
// sides (double line).
#pragma once

#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <vector>

// The four corners around the stretch of the piece from its start s to its end e between p1 and
// p2: each point moved 1000 units to either side of the piece's direction.
std::vector<host::Point3d> TwoPointHideArea(const host::Point3d& s, const host::Point3d& e,
                                            const host::Point3d& p1, const host::Point3d& p2);

// Hides piece between p1 and p2 and draws its marks. False when the piece has no end points.
bool HideBetweenTwoPoints(host::ObjectId piece, const host::Point3d& p1, const host::Point3d& p2);

// The command: "\n1点目を選択:" and "\n2点目を選択:" on one route piece, repeated until the
// user cancels; points on different entities, or not on a route piece, print
// "\n同じ経路内で2点指定してください。" and ask again.
void HideTwoPointsCommand();
