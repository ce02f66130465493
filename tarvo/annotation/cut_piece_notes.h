// The notes of a route piece a part cuts in two (a placed part, a branch tee) or that is rebuilt to
// meet a placed part: taken before the rebuild and put back, once and where they stood, on the new
// piece they stand along (the longer one when the part covers them), by the route redraw's own
// carry onto a replacing part; the other new pieces write notes of their own. Main thread only.
#pragma once

#include "tarvo/common/rebuild/route_piece_snapshot.h"

#include "host/db/ids.h"
#include "host/geom/point_vector.h"

namespace tarvo::annotation {

struct CutPieceNotes {
    routeedit::RoutePieceSnapshot snapshot;
    host::Point3d anchor;  // the middle of the notes, in the drawing
    host::Point3d low, high;  // the corners of the box around them, in the drawing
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

// Which new piece the notes stand wholly along: both corners of their box project onto its run
// between its ends; -1 for none.
int PieceWhollyUnderCutNotes(const CutPieceNotes& notes, const host::ObjectIdList& made);

// Where the taken notes go back: onto the piece PieceForCutNotes names, or (a piece split round a
// fitting, whose notes may reach over it) onto the piece they stand wholly along, no piece taking
// them when they reach over an end: each new piece then keeps the notes it wrote.
enum class CutNotesReturn { AlongTheirMiddle, OnlyWhollyAlongAPiece };

// Puts the taken notes back as `where` says. The notes are used up.
void PutCutPieceNotesBack(CutPieceNotes& notes, const host::ObjectIdList& made,
                          CutNotesReturn where = CutNotesReturn::AlongTheirMiddle);

}  // namespace tarvo::annotation
