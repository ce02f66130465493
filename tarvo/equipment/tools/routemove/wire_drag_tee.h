// The tee pieces of the wiring drag move: a bend fitting made into a tee by a line from its run
// end to the block origin and a connection point there, and the look-ups the tee's rebuild uses.
// Main thread only.
#pragma once

#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <array>

namespace tarvo::equipment {

// Whether the tee's block holds a hatch (a dot tee).
bool IsDotTeeBlock(host::ObjectId tee);
// A new dot tee at the corner: a block "RBT" plus four digits holding, in block coordinates, a
// connection point at the branch distance ([環境設定] 配線分岐, 5 when missing) along the direction
// (in whole degrees) to each leg's far end and a solid disc of that radius; referenced at the
// corner, rotation 0, scale 1, in model space. 0; -1 when the block cannot be made.
int MakeDotTee(host::ObjectId& made, const host::Point3d& corner,
               const std::array<host::Point3d, 3>& farEnds);
// Adds to the bend's block a line from connection point 0 to the block origin (point 1 when point
// 0's direction from the origin, with the block rotation, is neither runDirectionDeg nor its
// opposite in whole degrees) and a connection point at the origin. False when the bend has fewer
// than two connection points or its block cannot be written.
bool AddTeeOriginLeg(host::ObjectId bend, double runDirectionDeg);
// Of the fitting's connection points lying on the segment from start to end (within 2), the one
// nearest start; -1 when the fitting has no connection points, else 0 (out unchanged when none
// lies on the segment).
int NearestConnectPointOnLine(const host::Point3d& start, const host::Point3d& end,
                              host::ObjectId fitting, host::Point3d& out);

}  // namespace tarvo::equipment
