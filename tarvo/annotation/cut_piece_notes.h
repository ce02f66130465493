// The notes of a route piece a placed part cuts in two (or that is rebuilt to meet a placed
// part): taken before the rebuild and put back, once and where they stood, on the new piece they
// stand along (the longer one when the part covers them), by the route redraw's own carry onto a
// replacing part. Main thread only.
#pragma once

#include "tarvo/routeedit/edit/rebuild/piece_snapshot.h"

#include "host/db/ids.h"
#include "host/geom/point_vector.h"

namespace tarvo::equipment {

struct CutPieceNotes {
    routeedit::RoutePieceSnapshot snapshot;
    host::Point3d anchor;  // the middle of the notes, in the drawing
    bool taken = false;    // the piece had notes
    bool carryWasSuppressed = false;
};

// The notes of the piece before it is cut (none for a piece that cannot be read). While they are
// taken the route engines' own carry-over to the new pieces is suppressed, so that each note
// comes back once: PutCutPieceNotesBack lifts it again.
CutPieceNotes TakeCutPieceNotes(host::ObjectId piece);

// Which of the new pieces takes notes centred at anchor: the one along which anchor lies
// (projected onto its run between its ends), else the longest; -1 for no pieces.
int PieceForCutNotes(const host::Point3d& anchor, const host::ObjectIdList& made);

// Puts the taken notes back onto the new piece PieceForCutNotes names. The notes are used up.
void PutCutPieceNotesBack(CutPieceNotes& notes, const host::ObjectIdList& made);

}  // namespace tarvo::equipment
