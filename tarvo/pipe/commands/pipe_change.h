// The change of drawn pipe routes to the pipe palette's current settings (KX_PIPE_CHANGE): the
// routes picked get new link and attribute records, the drawing's current layer and line
// properties and sizes in the palette's designation, then are redrawn single- or double-line.
// Main thread only.
#pragma once

#include "host/db/ids.h"

#include <string>

class CPipeView;

// The size text in the palette's designation: its index in the palette's size list when it is
// there; else the bore table "<system>\配管口径.csv" ("|" rows of the two designations of one
// bore, either column matching, ignoring case; a row of fewer than two columns matches nothing)
// replaces it by the other column and -1 is returned; 0 when nothing fits or the table is
// missing.
int PipeComn_NormalizeBoreText(std::wstring& text);

// The routes of the piece (null: picked by the user) changed to the palette's settings. A piece
// that is no route piece changes nothing.
void PipeComn_ChangePipeRoutes(host::ObjectId piece);

// The fitting table a fitting is rewritten from: "<route-parts index>\<joint>\<table>.csv", the
// palette's joint at or above its boundary size unless the fitting's second port size is below
// it; the table its $P03, else the kind after the last "/" of its SSCL (2 "L", 3 "45L", 4 "T",
// 5 and 7 "X", 6 "Y", another " ").
std::wstring PipeComn_FittingTablePath(const CPipeView& palette, host::ObjectId fitting);

// The entry "R2:" (the radius) or the entry of the key ("D1:", "D2:") of a programmed part's
// block definition takes the value ("%lf"); an entry that is not there is not added.
void PipeComn_SetProgPartsRadius(host::ObjectId block, double radius);
void PipeComn_SetProgPartsValue(host::ObjectId block, const std::wstring& key, double value);

// Each programmed elbow takes the bend radius (its block's "R2:") and is redrawn with the route
// pieces joined to it, single- or double-line as it is drawn, as the pipe change redraws; the
// pieces' hidden lines, 3D view and linked sections follow.
void PipeComn_ChangeElbowRadius(const host::ObjectIdList& elbows, double radius);

// KX_PIPE_CHANGE.
void PipeView_ChangePipes();
