// The change of drawn pipe routes to the pipe palette's current settings (KX_PIPE_CHANGE): the
// routes picked get new link and attribute records, the drawing's current layer and line
// properties and sizes in the palette's designation, then are redrawn single- or double-line.
// Main thread only.
#pragma once

#include "host/db/ids.h"

#include <string>

// The size text in the palette's designation: its index in the palette's size list when it is
// there; else the bore table "<system>\配管口径.csv" ("|" rows of the two designations of one
// bore, either column matching, ignoring case; a row of fewer than two columns matches nothing)
// replaces it by the other column and -1 is returned; 0 when nothing fits or the table is
// missing.
int PipeComn_NormalizeBoreText(std::wstring& text);

// The routes of the piece (null: picked by the user) changed to the palette's settings. A piece
// that is no route piece changes nothing.
void PipeComn_ChangePipeRoutes(host::ObjectId piece);

// KX_PIPE_CHANGE.
void PipeView_ChangePipes();
