// The run state of a route part taken before its block is replaced, with the routes that cross
// its hidden-line gaps and the gap each of them left, and its carry onto the part that replaced
// it: the notes put back and the crossing routes hidden over it again with the gap they had.
// Main thread only.
#pragma once

#include "tarvo/routeedit/edit/rebuild/piece_snapshot.h"

#include "host/db/ids.h"

#include <vector>

// Takes the part's snapshot (CollectRouteRun, mode 2) and, for each of its hidden-line gaps, the
// routes crossing it: program parts in the gap's box with two connection points whose line runs
// through the gap. Each goes to crossings (once per gap it crosses) with its gap width: the mean
// distance of the gap's four corners from the nearest of its edge lines (CollectOutlineLineIds in
// mode 1, else CollectParallelHideLineIds; placed as the drawing shows them), × new / old drawing
// scale; a route without edge lines is left out.
// Mode 1 also makes gaps of half-width 1 between consecutive pairs of the snapshot's inner
// single-line points. 1; -1 (everything empty, origin at 0) for a part without exactly two
// connection points.
int BuildRouteRunOutline(host::ObjectId part, tarvo::routeedit::RoutePieceSnapshot& snapshot,
                         host::ObjectIdList& crossings, int mode);

// Carries the run state BuildRouteRunOutline took onto the part that replaced the old one: with
// any entity copy the part's own notes (annotation and route-sign layers, wire counts) are added
// to the copies and the part is rebuilt from them with the notes carried (RebuildRoutePart); then
// each crossing route hides the part again with its remembered gap (CarriedGapWidths, 0: the
// usual gap), a wiring piece under a route piece getting its hide marks. The snapshot and
// crossings are used up. 1.
int CarryNotesToReplacedPart(host::ObjectId part, tarvo::routeedit::RoutePieceSnapshot& snapshot,
                             host::ObjectIdList& crossings);
