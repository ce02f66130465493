// The two makers of wiring pieces the route rules call back (RuleComn_rootReplace,
// RuleComn_rootMerge): a new route-line block along the line that takes the old piece's records,
// display, route group and notes. The old piece is never erased here. Main thread only.
#pragma once

#include "host/db/ids.h"
#include "host/geom/point_vector.h"

namespace host {
class Line;
}

// The replaced piece: the old piece's linetype scale, layer, linetype, line weight, colour, notes
// (carried with its start height), route group and KX_LINK record go to a new block along line
// with its length points at measureStart and measureEnd; its hidden lines are redone with the old
// piece's S401. The old piece's layer, when locked, is unlocked for the rebuild and locked again. newId and
// length (each may be null) get the new piece and its measured length. 0 made; -1 not.
int RebuildWiringPiece(host::ObjectId oldPiece, host::Line* line, host::Point3d measureStart,
                       host::Point3d measureEnd, host::ObjectId* newId, double* length);
// The merged piece: the same without the linetype scale, joining the route group as soon as it is
// made and carrying the notes without the start height.
int MergeWiringPiece(host::ObjectId oldPiece, host::Line* line, host::Point3d measureStart,
                     host::Point3d measureEnd, host::ObjectId* newId, double* length);

// Whether route signs are kept on the pieces they stand in (経路記号強制保持 ON): then a piece laid
// anew has its run rebuilt with it.
bool WiringKeepsRouteSigns();

// The names the route moves call the same makers by.
int WiringRoute_RebuildPieceAlongLine(host::ObjectId oldPiece, host::Line* line,
                                      host::Point3d measureStart, host::Point3d measureEnd,
                                      host::ObjectId* newId, double* length);
int MergeWiringLineBlock(host::ObjectId oldPiece, host::Line* line, host::Point3d measureStart,
                         host::Point3d measureEnd, host::ObjectId* newId, double* length);
