// KX_ANNO_STAND2: the riser-note menu places one note for up to a hundred risers. The user
// selects the risers, draws the leader from the first one corner by corner (snapped to the
// correction angle, or onto a route line, route piece or circle under the pick), presses Enter
// and places the note; the leader then carries KX_TANNO_LEADER and the route pieces
// KX_TANNO_TLINK, all in one group. Main thread only.
#pragma once

#include "tarvo/annotation/riser_note_menu.h"

#include "host/ui/message.h"

void RiserNote_PlaceCommand();

// Row (x spread at least the y spread; x ascending) or column (y descending); columnFlag and the
// state's verticalArrangement say which. Fewer than two items change nothing.
void SortRiserList(std::vector<RiserNoteItem>& items, bool& columnFlag);
// The leader (the first polyline of createdIds) gets KX_TANNO_LEADER, the n-th created entity
// with KX_LINK data KX_TANNO_TLINK "n,<handle of the n-th riser>", and all one group.
void WriteRiserNoteRecords(const std::vector<RiserNoteItem>& risers);

int RiserNotePlace_RunDrag(CATNoteMenuDlg& menu, const host::Point3d& start);
host::LResult RiserNotePlace_OnDragMessage(CATNoteMenuDlg& menu, host::Message& m);
