// The route following of the lump move: when the move is accepted, a straight route piece of the
// set that runs along the move is stretched between the current places of its end parts, one
// across it simply moves. Main thread only.
#pragma once

#include "tarvo/equipment/tools/routemove/lump_move_item.h"

#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <array>
#include <vector>

namespace tarvo::equipment {

// The part's finer class by its part name: "KK" 0, "RT" 1, "RB" and a third letter ("4" 10,
// "C" 4, "E" 9, "L" 2, "R" 8, "S" 5/6/7 by the fourth "L"/"T"/other, "T" 3, "9" 11, other 12);
// -1 for other names.
int PartSubclassOfName(const std::wstring& name);
int GetPartSubclassByName(host::ObjectId part);

// Commits one listed object at its preview's place; a duplicate stays at the old place for the
// rest of the commit and is erased at the end. The object that stands for it now; null when it
// is not listed or cannot be duplicated.
host::ObjectId PlaceAtPreview(LumpMoveItem* first, host::ObjectId id, bool autoHide);
// The parts at the piece's connection points, one per point: of several, the fitting or symbol
// of the piece's kind, else the equipment, else a piece of its kind.
bool CollectEndNeighbours(host::ObjectId piece, host::ObjectIdList& neighbours);
// The index of the neighbour's connection point nearest to the piece's end nearer to it; -1 when
// the neighbour has none.
int NearestConnectPointIndex(const std::array<host::Point3d, 2>& pieceEnds,
                             host::ObjectId neighbour);

// The rotation (whole degrees, 0 to 359) a rack fitting of the given finer class takes at the
// end of a reversed rack piece running at direction (whole degrees): when it faces the piece
// head-on (rotation and direction 180 apart) an elbow (class 2) turns to direction - 90 and any
// other fitting half a turn; otherwise an elbow turns to direction and any other keeps rotation.
double RackFittingTurn(double rotation, double direction, int subclass);

// When the piece's direction between its neighbours reversed with the move, the fixed fittings
// at its ends that turn with it (tees always, bends by kind and angle) are turned and mirrored,
// and listed as adjusted neighbours of the run.
void TurnNeighboursOfReversedPiece(LumpMoveItem* first, const host::ObjectIdList& neighbours,
                                   const std::array<host::Point3d, 2>& oldEnds,
                                   const std::vector<host::Point3d>& movedEnds, int kind);
// A pipe, duct or cable-rack piece of the set (its item) re-fitted for a move at moveAngleDeg. A
// rack piece is rebuilt at each fitting that stays by the rack engine's piece builder; one the
// builder cannot rebuild moves as it is.
void FollowStraightPiece(LumpMoveItem* first, LumpMoveItem& item, int kind, double moveAngleDeg);

// The wiring piece's neighbours: every part at its connection points of no route kind or of the
// piece's, except route pieces.
bool CollectWiringNeighbours(host::ObjectId piece, host::ObjectIdList& neighbours);
// A wiring piece of the set (its item) re-created as a straight piece between its new ends: the
// moved parts' places, and the old ends at parts that stay. A bend at either end, moving or
// staying, is refitted as an arc where it now stands between the wire and the piece beyond it.
// Left to the general commit (moved unchanged) when it has no neighbours, a neighbour other than
// equipment or a bend stays, or both its neighbours move with it (its bends refitted all the
// same).
void FollowWiringPiece(LumpMoveItem* first, LumpMoveItem& item);

}  // namespace tarvo::equipment
