// The remake of a flexible-duct route piece so that it ends at a new point, the rebuild of a
// route's first piece up to its last part on top of it, and the records the remade piece keeps.
// Main thread only.
#pragma once

#include "tarvo/flexduct/kduct/flex_route_forms.h"

#include "host/db/ids.h"
#include "host/geom/point_vector.h"

// Of pieces A and B, the one whose route line runs along P to Q (whole degrees, either sense; A
// first) is remade by maker along the line from S to Q: S is that line's end farther from Q with
// farEnd set (the second end when both are as far), else P. Where the first part joined to the
// piece at S (or Q) in its route group of groupKind is not a route piece ("RT"), its insertion
// point is handed to the maker instead of the end. The new piece joins that group, the old one is
// erased and its KX_LINK and KX_ATTR records (S304 the new length) go to the new piece. made and
// chosen := the new piece and the remade one; both null, with nothing changed, when P to Q runs
// along neither piece or the maker makes nothing (chosen is kept then). Returns made.
host::ObjectId KDuctCore_ReshapeRoutePiece(host::ObjectId& made, KDuctLineMaker maker,
                                           host::ObjectId pieceA, host::ObjectId pieceB,
                                           host::ObjectId& chosen, const host::Point3d& p,
                                           const host::Point3d& q, bool farEnd, int groupKind);
