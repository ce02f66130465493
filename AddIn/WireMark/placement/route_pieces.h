// The pieces of a wiring or raceway run as the placement sees them: the run of a picked piece,
// a piece's kind by its part name, the floor-duct test and the foot of a perpendicular. Main
// thread only; every routine reads the working drawing.
#pragma once

#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <optional>
#include <string>
#include <vector>

namespace wiremark {

inline constexpr int kWiringRoute = 3;
inline constexpr int kPipeRoute = 1;  // raceways and floor ducts are pipe routes

// Piece kinds by the first letters of the part name.
inline constexpr int kEquipmentPiece = 0;  // "KK"
inline constexpr int kStraightPiece = 1;   // "RT"
inline constexpr int kBendPiece = 2;       // any other "RB": bends and symbols
inline constexpr int kTeePiece = 3;        // "RBT"
inline constexpr int kRiserPiece = 7;      // "RBS"

// 0 "KK", 1 "RT", 3 "RBT", 7 "RBS", 2 any other "RB", -1 otherwise or unreadable.
int PieceKind(host::ObjectId id);

// Field 0 of the piece's KX_LINK record (1 pipes and raceways, 3 wiring); -1 without one.
int RouteKindOf(host::ObjectId id);

// Field 1 of the piece's KX_LINK record is "フロアダクト".
bool IsFloorDuct(host::ObjectId id);
// Field 1 of the piece's KX_LINK record is "レースウエイ".
bool IsRaceway(host::ObjectId id);

// The object of the working drawing with that handle; none when there is none.
std::optional<host::ObjectId> ObjectOfHandle(host::Handle handle);

// Empties ids and fills them with the run of the piece: the piece first, then the pieces of the
// same route group and kind connected to it, walking from piece to piece; a wiring run stops at
// branch pieces (three connection points or more) and equipment. Empty for an unknown handle.
void CollectRoutePieces(host::Handle piece, int routeKind, host::ObjectIdList& ids);

// All entities of the piece's first route group of kind 3; empty without one.
host::ObjectIdList CollectRouteGroupMembers(host::ObjectId piece);

// 0 with foot = the foot of the perpendicular from p onto a-b when it lies on the segment;
// 1 with foot = p otherwise (a zero-length segment included).
int FootOnSegment(const host::Point3d& a, const host::Point3d& b, const host::Point3d& p,
                  host::Point3d& foot);

// The piece's connection points on the connection layer, world coordinates; empty when they
// cannot be read.
std::vector<host::Point3d> ConnectionPoints(host::ObjectId piece);

}  // namespace wiremark
