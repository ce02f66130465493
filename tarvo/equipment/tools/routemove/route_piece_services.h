// Small routines on route pieces and part blocks that the lump move and the wiring drag move both
// use when they duplicate, re-create or re-fit pieces. They work on ids, open objects only for
// one call and keep nothing between calls. Main thread only.
#pragma once

#include "host/base/status.h"
#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <vector>

namespace tarvo::equipment {

struct LumpMoveItem;

// Part classes by part name.
inline constexpr int kClassEquipment = 0;  // "KK"
inline constexpr int kClassRoutePiece = 1;  // "RT"
inline constexpr int kClassBend = 2;        // "RBL", or "RB-" on a wiring route
inline constexpr int kClassSymbol = 3;      // any other "RB"

// Duplicates the piece's part block (KxceComn_DuplicatePartBlock) and puts the copy into the
// source's route groups; true when a copy was made.
bool DuplicateRoutePiece(host::ObjectId source, host::ObjectId& copy);
// Adds target to every route group of source's route kind; nothing for null ids or a source
// without a route kind.
void CopyRouteGroups(host::ObjectId source, host::ObjectId target);
// Layer, linetype, line weight and colour, then every application's extended data of source onto
// target. Ok; NullId for a null id; else the status of the first open that failed.
host::Status CopyPieceProperties(host::ObjectId source, host::ObjectId target);

host::Point3d MidPoint3d(const host::Point3d& a, const host::Point3d& b);
// Radius of the first arc of the part's block definition; 150 when there is none.
double GetPartArcRadius(host::ObjectId part);
// The part's class by its part name (kClass… above); -1 for other names.
int GetPartClassByName(host::ObjectId part);
// The class for a part name and route kind, as GetPartClassByName decides it.
int PartClassOfName(const std::wstring& partName, int routeKind);
// A one-point end mark: no route kind, no readable KX_ATTR, exactly one connection point.
bool IsEndMarkBlock(host::ObjectId part);
// Shows or hides the entity with its attributes; nothing for a null id or a failed open.
void ShowEntity(host::ObjectId entity, bool show);

// The part's marks on a layer (world coordinates), without any stand-in for missing marks.
std::vector<host::Point3d> PartMarksOnLayer(host::ObjectId part, const std::wstring& layer);
// Angle in whole degrees (0 to 359) from a to b in the plan.
double WholeDegreesFromTo(const host::Point3d& a, const host::Point3d& b);

// Moves the first end mark found at a connection point of oldPiece onto the same-numbered point
// of newPiece, turned along newPiece (mirrored in X when it points left or down). With a move
// list (item not null) the mark's item is marked done and kept.
void MoveEndMarks(LumpMoveItem* item, host::ObjectId oldPiece, host::ObjectId newPiece);
// Of two candidate pieces a rebuild produced, keeps the one that reaches the end point farther
// from the replaced piece's position (tolerance 1.0) and erases the other. points and candidates
// are emptied.
void SelectRoute(host::ObjectId replaced, std::vector<host::Point3d>& points,
                 host::ObjectIdList& candidates, host::ObjectId& kept);
// Puts the piece's two length points on the line through its connection points.
void AlignLengthPoints(host::ObjectId piece);
// Writes S304 as the whole length between the two length points (plus the wired equipment's
// distance for wiring), rounded; false without two length points or a readable KX_ATTR.
bool UpdatePieceLength(host::ObjectId piece);

}  // namespace tarvo::equipment
