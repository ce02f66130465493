// The geometry of the route - route check: whether two route pieces collide, by their level
// modes (horizontal or vertical), their outer sizes (insulation on each side) and their heights,
// and where the mark goes; and the pairs that are never tested (linked or touching pieces).
#pragma once

#include "AddIn/KXTA/records/ta_records.h"

#include <vector>

namespace kxta {

// 1 with the mark points appended when the pieces interfere (a the earlier of the pair), else 0.
int CheckPiecePair(RoutePieceInfo a, RoutePieceInfo b, std::vector<host::Point3d>& points);
// The test for two horizontal pieces whose centrelines do not cross; the same contract.
int CheckOutlineOverlap(RoutePieceInfo a, RoutePieceInfo b, std::vector<host::Point3d>& points);
// One piece's id is in a linked list of the other.
bool ArePiecesLinked(const RoutePieceInfo& a, const RoutePieceInfo& b);
// An end point of one piece lies (in plan) on the line through the other's ends.
bool ArePiecesTouching(const RoutePieceInfo& a, const RoutePieceInfo& b);

// Half the outer size of a piece across (x) and up (y): pipes by their outer diameter.
struct OuterHalfSize {
    double width = 0.0;
    double height = 0.0;
};
OuterHalfSize OuterHalfSizeOf(const RoutePieceInfo& piece);

}  // namespace kxta
