// The 3D model follows the host's own edits of plan parts: the parts MOVE, ROTATE, SCALE, MIRROR
// or STRETCH change, and those UNDO, U, REDO or MREDO put back, are reported to the 3D view when
// the command ends, as the plug-in's own commands report theirs (KX_LUMP_MOVE). Only parts that
// have a 3D model are reported. Main thread only.
#pragma once

#include "host/db/fwd.h"

class CKXEditorReactor;

namespace tarvo {

// Notes what the database reactor is told of while the editor's command runs: a plan part a host
// edit changed, or one undo or redo put back (not erased); a 3D block reference undo or redo put
// back or took away, whose plan part's model thereby came back as it was with the part. Nothing
// for other commands, or for what an undo command's reply changes after the undo itself.
void NoteForModel3d(CKXEditorReactor& editor, const host::Database& db,
                    const host::DbObject& object);

// At the command's end: reports the noted plan parts that still exist and have a 3D model as
// changed, except those whose model the undo brought back with them; forgets what was noted.
void ReportEditedPartsToModel3d(CKXEditorReactor& editor);

}  // namespace tarvo
