// The 3D model follows the host's own edits of plan parts: the parts MOVE, ROTATE, SCALE, MIRROR
// or STRETCH change are reported to the 3D view when the command ends, as the plug-in's own
// commands report theirs (KX_LUMP_MOVE). Only parts that have a 3D model are reported. Their 3D
// blocks are rebuilt (or, with real-time updates off, removed) within the edit's undo step, so
// UNDO and REDO take a part and its 3D blocks back and forth together: an undo command reports
// nothing, and nothing is written in reply to it. Main thread only.
#pragma once

#include "host/db/fwd.h"

class CKXEditorReactor;

namespace tarvo {

// Notes a plan part (a program block reference, not erased) that a host edit running as the
// editor's command changes; nothing for other objects or commands.
void NoteForModel3d(CKXEditorReactor& editor, const host::DbObject& object);

// At the command's end: reports the noted plan parts that still exist and have a 3D model to the
// 3D view as changed; forgets them.
void ReportEditedPartsToModel3d(CKXEditorReactor& editor);

}  // namespace tarvo
