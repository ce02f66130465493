// Deleting a wire-count or wire-size note from a wiring piece (or a raceway pipe): the notes of
// that index go from the piece's block, and when no piece of the wiring run still shows a note
// of that kind the run's pieces lose the record that says they have one. Main thread only.
#pragma once

#include "host/db/ids.h"

// Block classes by part name (exact case): "KK" 0 equipment, "RT" 1 route piece, "RBS" 7 riser
// symbol, "RBT" 3, any other "RB" 2, anything else (or an unreadable part) -1.
int ClassifyPartBlock(host::ObjectId part);

// 0 the note cannot be opened; 3 it is not on the wire-size layer; else element 1 of its
// KX_JOSU_INDEX when that has two elements, else 1 when the part carries KX_WIREJOSU, else 2.
int GetCountNoteKind(host::ObjectId note, host::ObjectId part);

// The part's wiring run: the part, then the pieces of its first route group of the kind reached
// from its connection points. The walk stops at equipment and does not pass tees (pieces with
// three or more connection points). Empty when the handle names no object.
void CollectWiringRun(const std::wstring& partHandle, int routeKind, host::ObjectIdList& run);

// Erases the note and its siblings of the same index from the part's block and keeps the run's
// KX_WIREJOSU / KX_WIRESIZE records in step. False when note is no count note (kind 1 or 2);
// true otherwise, also when the part is neither wiring nor a raceway pipe and nothing was done.
bool EraseCountNotes(host::ObjectId part, host::ObjectId note);
