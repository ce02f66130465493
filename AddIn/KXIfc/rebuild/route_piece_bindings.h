// The main plug-in's route-piece services the rebuild and the route joining reach: a straight
// piece rebuilt along a new line, the automatic hidden lines of one piece and the 3D models of
// rebuilt pieces. Each export of "Tarvo.arx" is looked up by name at the call; a missing module
// or export makes the call do nothing.
#pragma once

#include "host/db/ids.h"
#include "host/geom/point_vector.h"

namespace kxifc {

// The straight piece of route kind 1 (pipe) or 2 (duct) rebuilt along the line from c0 to c1
// between its length points l0 and l1; false when nothing was replaced.
bool ReplaceStraightPieceBlock(int routeKind, host::ObjectId piece, const host::Point3d& c0,
                               const host::Point3d& c1, const host::Point3d& l0,
                               const host::Point3d& l1);

// The automatic hidden-line processing of the piece alone.
void AutoHidePiece(host::ObjectId piece);

// The 3D model view told of the pieces with the change kind (0 new, 2 changed), then refreshed
// when asked.
void MakePieceModels(const host::ObjectIdList& pieces, int changeKind, bool refresh);

// The slope height of a sloped piece at a point into height; false when the export is missing.
bool SlopeHeightAt(host::ObjectId piece, const host::Point3d& point, double& height);

// Whether the main plug-in rebuilds vertical pipe parts; the rebuild of one (false when it
// could not).
bool VerticalPipeMakerBound();
bool MakeVerticalPipe(host::ObjectId riser);

}  // namespace kxifc
