// Adding notes to an equipment and changing one note: the previews shown at the cursor while the
// user drags, written into the equipment's block definition when the point is accepted, the
// SN01 list updated, and the command sent again for the next pick until a pick is cancelled or
// the palette is closed. The drag reports to the palette, which hands its messages on here.
#pragma once
#include "AddIn/KxAinNoteModify/palette/note_settings.h"
#include "AddIn/KxAinNoteModify/rules/apply_note_settings.h"

#include "host/db/fwd.h"
#include "host/geom/point_vector.h"
#include "host/ui/message.h"

#include <string>
#include <vector>

namespace kxnotemodify {

// KX_AIN_NOTEMODIFY_ADDITION.
void AddNotesCommand();
// KX_AIN_NOTEMODIFY_INDIVIDUALCHANGE: takes a note handed over by the export instead of a pick.
void ChangeNoteCommand();

// One drag sample's work: each preview reference's text takes the settings (line i of an
// addition, the whole text otherwise) and the reference moves to the point. Whether each
// preview shows (a missing or blank line does not).
std::vector<bool> UpdateNotePreviews(const std::vector<host::Entity*>& previews,
                                     const NoteSettings& settings, const std::wstring& text,
                                     NoteApplyContext context, const host::Point3d& at);

// The palette's drag messages (move, cancel, accept); the drag's answer.
host::LResult OnNoteDragMessage(const host::Message& m);

}  // namespace kxnotemodify
