// The commands that edit placed wire-count notes: KXWT_DELJOSU removes a picked mark or size
// text, KXWT_JOSUMOVE drags one to another place on its run, KXWT_CHANGESCALE gives the marks of
// picked runs the palette's wire-count scale and KXWT_CHANGESCALE2 brings every note of the
// drawing to its scale after the main plug-in's scale change. Main thread only.
#pragma once

#include "host/db/ids.h"

#include <optional>

namespace wiremark {

// The number and mode (1 mark, 2 size text) a placed note's KX_JOSU_INDEX record gives; nullopt
// for an entity that is no placed note.
struct NoteNumber {
    int number = 0;
    int mode = 0;
};
std::optional<NoteNumber> NumberOf(host::ObjectId entity);

// Erases the note and the entities of the same number and kind in the piece, gives the piece's
// line back where it was broken, and when no note of that kind is left on the run removes the
// run's KX_WIREJOSU or KX_WIRESIZE. False when the entity is no placed note of the piece.
bool DeleteNote(host::ObjectId piece, host::ObjectId note);

// Gives every mark of the pieces the wire-count scale (block scale: scale x drawing scale / 100)
// and the pieces' KX_WIREJOSU that scale. Returns the marks changed.
int SetMarkScale(const host::ObjectIdList& pieces, double scale);

void DeleteJosuCommand();
void JosuMoveCommand();
void ChangeScaleCommand();
void ChangeScale2Command();

}  // namespace wiremark
