// KX_ANNO_TNSTRETCH: the user picks a segment of a riser note's leader (or its underline) and
// slides the corner at its start along the segment leading into it; the rest of the leader and
// the whole note move with it. The drag is owned by the riser-note menu (mode 2). Main thread
// only.
#pragma once

#include "tarvo/annotation/riser_note_menu.h"

#include "host/db/ids.h"
#include "host/geom/extents.h"
#include "host/geom/point_vector.h"
#include "host/ui/message.h"

#include <optional>

void RiserNote_StretchCommand();

// The entity holds a non-empty KX_TANNO_LEADER record.
bool HasRiserNoteLeaderRecord(host::ObjectId entity);
// A level line of a group that holds a leader with that record: the leader.
bool FindLeaderFromUnderline(host::ObjectId entity, host::ObjectId& leader);
// The note's other members (its first group that opens, less the leader) and whether the note
// ends level (the leader's last segment, or a level line member). False after message 972 or 973.
bool CollectNoteMembers(host::ObjectId leader, host::ObjectIdList& members, bool& levelTail);
// The text measured at its height and width factor from its insertion point.
std::optional<host::Extents3d> TextBoxExtents(host::ObjectId text);
// Stores the stretch state, switches the menu to mode 2 and runs its drag.
void StartLeaderStretch(CATNoteMenuDlg& menu, host::ObjectId leader, int leaderVertex,
                        host::ObjectIdList members, bool lastVertexOffered);
// The leader's vertex moved to point with every later vertex, the first pair of coincident
// vertices removed and the members moved by the same shift. 0, or -1 after message 1970.
int ApplyLeaderStretch(const RiserStretchState& state, const host::Point3d& point);

// The menu's drag in mode 2: set up and run; the drag messages.
int RiserNoteStretch_RunDrag(CATNoteMenuDlg& menu);
host::LResult RiserNoteStretch_OnDragMessage(CATNoteMenuDlg& menu, host::Message& m);
