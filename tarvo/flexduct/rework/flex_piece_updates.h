// The straight-piece operations flexible-duct rework shares: the nearest connection point of a
// part, a piece's route angle, the rebuild of a piece along new points with its size and height
// items, and the refit of the pieces that end at a changed fitting. Main thread only.
#pragma once

#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <vector>

// nearest := the part's connection point nearest point (the first of equals). 0, nearest
// untouched when the part has no connection points; -1 when it is no block reference.
int KDuctCore_GetNearestConnectPoint(host::ObjectId part, const host::Point3d& point,
                                     host::Point3d& nearest);

// The direction from the piece's second axis end to its first, in degrees [0, 360); 0 when the
// piece has no route line.
double KDuctCore_GetRouteAngle(host::ObjectId piece);

// Rebuilds the piece: "RTM" pieces as route-mark pieces, others as plain pieces; then its hidden
// lines are recomputed. points: axis start, axis end, length start, length end (fewer than four
// leave the block as it is). A null size or height keeps the piece's own. 0.
int KDuctCore_UpdatePiece(host::ObjectId piece, std::vector<host::Point3d> points,
                          const wchar_t* size, const wchar_t* height);
// The route-mark form: the size goes to S120 (round) or S121 (rectangular, S016 else S041 "KAKU"),
// the height to S401, and the block is redrawn along the points (KDuctCore_ReplaceRouteMarkBlock).
int KDuctCore_UpdateMarkPiece(host::ObjectId piece, std::vector<host::Point3d> points,
                              const wchar_t* size, const wchar_t* height);
// The plain form: the size always goes to S120 (a rectangular piece without a given size copies
// its S121 there), and the block is redrawn by KDuctCore_ReplacePieceBlock.
int KDuctCore_UpdateStraightPiece(host::ObjectId piece, std::vector<host::Point3d> points,
                                  const wchar_t* size, const wchar_t* height);

// Every piece of the list that ends at the fitting is rebuilt to meet it (the duct rework's refit
// plan), its annotation texts kept across the rebuild, and S304 set to its old length span,
// rounded. Null ids, pieces that cannot be opened or have fewer than two connection points, and
// every piece when the fitting has no connection points, are left as they are.
void KDuctCore_RefitConnectedPieces(const host::ObjectIdList& pieces, host::ObjectId fitting);
