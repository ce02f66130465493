// The height notes of a rack or duct group rewritten from the heights of its symbols: each note
// carries a difference text (S304) and a height (S401 with its elevation items). Main thread only.
#pragma once

#include "host/db/ids.h"
#include "host/geom/fwd.h"

#include <string>

// Writes the note at noteIndex of notes (S304 = difference when writeDifference is set; S401 =
// height with the elevation items when writeHeight is set) and advances noteIndex. When
// noteIndex is past the last note a copy of notes[0] is made beside it, added to group and to
// notes (noteCount grows with it) and written instead. Nothing, noteIndex unchanged, when notes
// is empty or the copy cannot be made.
void DuctCore_WriteNextHeightNote(int& noteIndex, int& noteCount, host::ObjectId group,
                                  host::ObjectIdList& notes, const std::wstring& difference,
                                  int writeDifference, const std::wstring& height, int writeHeight);

// Rewrites group's height notes from the symbols in their order: per symbol kind
// (DuctCore_GetSymbolKind) and the kind carried from the symbol before, a rise "+" or drop "-"
// with the symbol's height, or the difference to the height before written over the last note.
// point is where the notes stand; equipment (kind 5) takes the height of its connection point
// nearest to it. notes grows by copies of its first note when it is too short.
void DuctCore_UpdateHeightNotes(host::ObjectId group, const host::Point3d& point,
                                host::ObjectIdList& notes, const host::ObjectIdList& symbols);

namespace tarvo::duct {

void WriteNextHeightNote(int& noteIndex, int& noteCount, host::ObjectId group,
                         host::ObjectIdList& notes, const std::wstring& difference,
                         bool writeDifference, const std::wstring& height, bool writeHeight);
void UpdateHeightNotes(host::ObjectId group, const host::Point3d& point, host::ObjectIdList& notes,
                       const host::ObjectIdList& symbols);

}  // namespace tarvo::duct
