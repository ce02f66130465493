// The diameter change of round duct routes already drawn: every run of consecutive straight
// pieces of the change list becomes one piece of the new diameter (reducers inside the run go),
// the fittings inside the list take the new size with their pieces refitted, and the fitting
// at the head (and in both-ends mode the tail) keeps the route continuous through its new leg
// sizes or a reducer. Main thread only; never inside a drag sample.
#pragma once

#include "host/base/text.h"
#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <string>
#include <vector>

// The entry. skip non-zero changes nothing; picked gives the bus-duct flag ($BD1 of its first
// part); pickedPoints is not read. On return changeList holds the parts that carry the new
// diameter. 0; -1 (nothing changed) while a drag is running.
int DuctCore_ChangeRoundSize(int skip, double newDiameter, host::ObjectIdList picked,
                             std::vector<host::Point3d> pickedPoints,
                             host::ObjectIdList& changeList, const host::ObjectIdList& candidates,
                             int bothEnds);

// Rebuilds each run of straight pieces of changeList as one piece of newSize; runList (emptied
// first) receives the parts that remain, in route order; short pieces made next to kept end
// fittings go into newParts. 0; -1 when a reducer inside a run has fewer than two sizes (the
// runs rebuilt so far stay, no end fitting is adjusted).
int DuctCore_RebuildRoundRuns(host::ObjectIdList& runList, const std::wstring& newSize,
                              host::ObjectIdList changeList, host::ObjectIdList& candidates,
                              host::ObjectIdList& newParts, int bothEnds);

// Gives the fittings of runList (the head, and in both-ends mode the tail, excepted) the new
// diameter and refits the pieces at their legs; replaced pieces take their entries in runList
// or candidates.
void DuctCore_ResizeRoundFittings(host::ObjectIdList& runList, host::ObjectIdList& candidates,
                                  std::wstring newSize, int bothEnds);

// Replaces the straight piece so it meets the fitting's connection points again; its entry in
// first (searched first) or else second becomes the first new piece, further new pieces are
// appended there, and piece holds the first new piece. 0; -1 for a part that is no straight
// piece or cannot be opened for write, or when no new piece results.
int DuctCore_RefitPieceToFitting(host::ObjectId& piece, host::ObjectId fitting,
                                 host::ObjectIdList& first, host::ObjectIdList& second);

// Recomputes the hidden lines of every symbol (symbol code above 2) of ids.
void DuctCore_AutoHideSymbols(host::ObjectIdList ids);
// The pending colour of id when it stands in ids.
void DuctCore_ApplyPendingColorIfMember(host::ObjectIdList ids, host::ObjectId id);
// Appends the part's sizes: [S120] for a straight piece, else SSP1 split at every "x" (one empty
// text without SSP1).
void DuctCore_GetPartSizes(host::ObjectId part, host::StringList& sizes);

// target (emptied first) receives source in reverse order.
void IdArray_Reverse(host::ObjectIdList& target, const host::ObjectIdList& source);
void StringArray_Reverse(host::StringList& target, const host::StringList& source);
