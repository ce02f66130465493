// The rebuild of a route piece from its snapshot, for the engines below the route-edit engine that
// redraw, replace or switch pieces: the snapshot taken before, the rebuild and redraw from it, the
// carry of a replaced piece's notes and crossings to its successor, and the hiding again of the
// routes it crosses. The route-edit engine owns these routines and the plug-in registers them when
// it loads (SetRebuildRoutines); until then each entry below does nothing and answers -1. Each
// entry does what the route-edit routine of the same name does. Main thread only.
#pragma once

#include "tarvo/common/rebuild/route_piece_snapshot.h"

#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <vector>

namespace tarvo::rebuild {

using routeedit::RoutePieceSnapshot;
using routeedit::RouteRunData;

struct RebuildRoutines {
    int (*collect)(host::ObjectId piece, RoutePieceSnapshot& snapshot, const int* mode,
                   bool withSigns) = nullptr;
    void (*rebuild)(host::ObjectId part, const host::Point3d& base, RoutePieceSnapshot& snapshot,
                    const int* kindFallback, int* mode, const int* hideFlag) = nullptr;
    void (*redrawRebuilt)(host::ObjectId part, RoutePieceSnapshot& snapshot) = nullptr;
    void (*carryToReplaced)(host::ObjectId part, RoutePieceSnapshot& snapshot,
                            bool reversed) = nullptr;
    void (*refreshAfterEdit)(host::ObjectId part) = nullptr;
    int (*readGapPoints)(host::ObjectId part, std::vector<host::Point3d>& points) = nullptr;
    int (*buildRunOutline)(host::ObjectId part, RoutePieceSnapshot& snapshot,
                           host::ObjectIdList& crossings, int mode) = nullptr;
    int (*carryRun)(host::ObjectId part, RoutePieceSnapshot& snapshot,
                    host::ObjectIdList& crossings) = nullptr;
    int (*hideCrossings)(host::ObjectId piece, const wchar_t* height, int heightTest) = nullptr;
};

// Registers the routines (a default-made set takes them back).
void SetRebuildRoutines(const RebuildRoutines& routines);
// Whether the snapshot, the rebuild and the carry to a replacement are registered: only then does
// a replaced part get its old notes back.
bool RebuildRoutinesRegistered();

// Takes the snapshot of piece (mode: as the capture of its notes; null for none). 0; -1 when the
// piece is no readable block reference or nothing is registered.
int CollectRouteRun(host::ObjectId piece, RoutePieceSnapshot& snapshot, const int* mode,
                    bool withSigns = false);
// Rebuilds part by its route kind and puts back its notes and gaps from the snapshot.
void RebuildRoutePart(host::ObjectId part, const host::Point3d& base,
                      RoutePieceSnapshot& snapshot, const int* kindFallback, int* mode,
                      const int* hideFlag);
// Redraws a part its own rebuild has just drawn again with the snapshot's points and gaps.
void RedrawRebuiltPartFromSnapshot(host::ObjectId part, RoutePieceSnapshot& snapshot);
// Carries a replaced part's snapshot to the part that replaced it; reversed when the new part runs
// the other way (its notes and line gaps are then measured from the old part's second end, and
// the route signs carried turn with it).
void CarryNotesToReplacedPart(host::ObjectId part, RoutePieceSnapshot& snapshot,
                              bool reversed = false);
// Brings a part a host command made back into shape.
void RefreshPartAfterEdit(host::ObjectId part);
// The hidden-line gaps of a cut part, four points per gap. 0; -1 without two connection points.
int ReadPartGapPoints(host::ObjectId part, std::vector<host::Point3d>& points);
// The part's snapshot with the routes crossing its gaps (CarriedGapWidths gets their gaps). 1.
int BuildRouteRunOutline(host::ObjectId part, RoutePieceSnapshot& snapshot,
                         host::ObjectIdList& crossings, int mode);
// Carries the run state BuildRouteRunOutline took onto the part that replaced the old one. 1.
int CarryNotesToReplacedPart(host::ObjectId part, RoutePieceSnapshot& snapshot,
                             host::ObjectIdList& crossings);
// Cuts the route pieces a rebuilt piece crosses again under its gaps. 0 when the search ran.
int FindCrossingRoutesForHide(host::ObjectId piece, const wchar_t* height, int heightTest);

// The snapshot and rebuild as the annotation carry-over and the wiring drag hold them: the
// snapshot of part goes into run (every note layer); with signPoints the route signs are asked
// for too and their points copied there. The collection's answer.
int CollectRouteRun(host::ObjectId part, RouteRunData& run, std::vector<host::Point3d>* signPoints);
// Rebuilds part from the snapshot in run taken of it (routeKind stands in for a part without a
// route kind); nothing when the collection failed (collected not 0). A snapshot of the part that
// part replaced is carried to it instead, keeping the route signs part already holds. reversed
// (the part now runs the other way) re-anchors the notes and line gaps at the old second end and
// turns the carried route signs with the part.
// extra is the caller's and, as in the rebuild it stands for, not read. The snapshot is used up.
// 0.
int RebuildRoutePart(host::ObjectId part, RouteRunData& run, int extra, int routeKind,
                     bool reversed, int collected);

}  // namespace tarvo::rebuild
