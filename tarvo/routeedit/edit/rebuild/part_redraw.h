// The redraw of a route part after it was stretched, moved, re-sized or replaced: its notes come
// back from its snapshot and follow the part, its hidden-line gaps keep their place along it and
// are cut again, and its hiding against the parts it crosses is redone. Also the rebuild along
// its own ends, the refresh after a host command made it, and the rebuild for its hatching.
// Main thread only.
#pragma once

#include "tarvo/routeedit/edit/rebuild/piece_snapshot.h"

#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <vector>

// Redraws part between start and end (its first two connection points when it has them): with
// any note copy or line point the notes in its block are erased and the copies put back moved by
// base point minus the part's position plus the shift from the line start-end to the part's own
// route line (across it; none for a part without one), a rectangular double-line duct's hatching
// then cut around its first three texts (CutDuctHatchAroundTexts). The gap points (four per gap)
// move by that shift, get their break marks at the drawn width (a cast-in pipe's: its hidden
// outline) and are widened for the cut: a cast-in pipe to its drawn width, a rectangular
// double-line duct to its width + 50, a single-line round part of no route kind to its hidden
// outline + 100 (drawn width + 100 without one); then they are cut into the part again. Then the
// part is hidden again against what crosses it (keepLower from hideFlag; at the replaced block's
// height the annotation carry hands over, RouteHeightText, when set; no crossing work while the
// drawing scale changes with CarryingNotes on). A mode of 2 (a drag) is written back as 1; a
// mode of 1 (the part now runs the other way) re-anchors the notes and the single line at the old
// second end (RestoreNotesAndOutline). copies and linePoints are used up; gapPoints is left as cut.
// kindFallback stands for a part without a route kind.
void RedrawRoutePartBetween(host::ObjectId part, const host::Point3d& start,
                            const host::Point3d& end, const host::Point3d& base,
                            tarvo::routeedit::EntityCopies& copies,
                            std::vector<host::Point3d>& linePoints,
                            std::vector<host::Point3d>& gapPoints, void* extra, int* mode,
                            const int* hideFlag, const int* kindFallback);

// Rebuilds part along its first two connection and length points: its block is replaced by its
// route kind (not while the drawing scale changes), then RedrawRoutePartBetween with the
// snapshot taken before. Nothing for a part with fewer than two connection or length points.
// This, the redraw and the refresh after an edit draw a bus-duct part (its $BD1 set) as one:
// without flanges.
void RebuildRoutePart(host::ObjectId part, const host::Point3d& base,
                      tarvo::routeedit::RoutePieceSnapshot& snapshot, const int* kindFallback,
                      int* mode, const int* hideFlag);

// Redraws a part its own rebuild has just drawn again with its notes, between its first two
// connection points: the notes stay as the rebuild drew them, the snapshot's single-line points
// and hidden-line gaps come back and the part is hidden again against what crosses it (see
// RedrawRoutePartBetween). The snapshot's copies and points are used up; nothing for a part
// without two connection points.
void RedrawRebuiltPartFromSnapshot(host::ObjectId part,
                                   tarvo::routeedit::RoutePieceSnapshot& snapshot);

// Carries the notes, single-line points and hidden-line gaps of a replaced part (its snapshot) to
// the part that replaced it, between the new part's first two connection points, moved by the
// snapshot's origin minus the new part's position. Route signs the new part already holds stay
// (the old part's sign copies are then left out); without any the old part's signs come back.
// With reversed (the new part runs the other way) the notes and the single line's gaps are
// re-anchored: measured from the old part's second end, placed from the new part's first; the
// carried route signs turn with the part (RestoreNotesAndOutline).
// The snapshot's copies and points are used up; nothing for a part without two connection points.
void CarryNotesToReplacedPart(host::ObjectId part, tarvo::routeedit::RoutePieceSnapshot& snapshot,
                              bool reversed = false);

// Brings a part a host command made (COPY, ARRAY, MIRROR, an erase repair) back into shape: with
// the route-symbol keep switch on (and KeepMarksSuspended off), its snapshot is taken with its
// route signs, its hidden-line breaks undone, it is rebuilt with its notes and gaps, its signs are
// drawn again in their line gaps (instead of coming back as copies), its fitting is refreshed and
// it is hidden again; otherwise its breaks are undone and it is hidden again.
void RefreshPartAfterEdit(host::ObjectId part);

// Rebuilds a double-line duct piece (route kind 2) whose KX_DUCTPARA "Hatch:" item names a hatch
// (not empty, not "None" in any case) so that its hatching is drawn again; nothing for others.
void UpdateDuctHatch(host::ObjectId part);

// Replaces the part's block along the line start-end with its length points by its route kind:
// 1 pipe, 2 duct (a flexible duct by its twin), 3 wiring, 4 cable rack (route_replace.h); nothing
// for any other kind. 0 always.
int RootReplaceBlockByKind(int kind, host::ObjectId part, const host::Point3d& start,
                           const host::Point3d& end, const host::Point3d& length1,
                           const host::Point3d& length2);
