// Undo history of a drawing: the editor begins a step for each command typed at the command
// prompt; the objects changed, added or erased in the step and the header variables it set are
// kept as they were (with the lists of list owners: a group's members, a dictionary's entries),
// so that UNDO can put them back, and REDO what UNDO took back. Steps can be grouped (groups
// nest) and marked, to go back to the mark. Nothing is kept until the first step begins, so a
// drawing only read and written by a program keeps no history.
#pragma once

#include "host/base/status.h"
#include "host/db/fwd.h"
#include "host/export.h"

#include <cstddef>

namespace host {

// Starts a new step: what changes from now on is undone together. Inside an open group it does
// nothing (the group is one step). An empty last step is reused.
HOST_API void BeginUndoStep(Database& db);

// Opens a group: every step begun until the matching end is one step. Groups nest; only the
// outermost one begins and ends a step.
HOST_API void BeginUndoGroup(Database& db);
// Closes the innermost open group; NotApplicable when none is open.
HOST_API Status EndUndoGroup(Database& db);
// How many groups are open.
HOST_API int UndoGroupDepth(const Database& db);

// Puts a mark after what has been done so far and begins a new step.
HOST_API void SetUndoMark(Database& db);

// An undo command typed at the prompt (UNDO, U, REDO, MREDO) begins its follow-up: what changes
// from then until EndUndoFollowUp (the plug-ins' replies: their command-end and object reactors)
// is kept in a step of its own, not in the user's last step, and leaves what can be redone. That
// step is no step of the user's: the next undo or redo takes it back first and does not redo it,
// so that U then REDO gives back the drawing as it was before the U, and UNDO 1 after an undo
// takes back one step of the user's. Steps begun meanwhile (BeginUndoStep) are part of it.
HOST_API void BeginUndoFollowUp(Database& db);
// Ends the follow-up, as the command loop does once the undo command and the reactors told of
// its end have run; nothing when none runs.
HOST_API void EndUndoFollowUp(Database& db);

// Drops every undo and redo step and any open group: the drawing as it stands is where undo goes
// back to. For work that belongs to opening the drawing (a plug-in's set-up of a drawing just
// opened or made), which the user does not take back, as with the host's own start-up. What the
// running command changes afterwards is not kept either; the next command typed begins anew.
HOST_API void ForgetUndoHistory(Database& db);

// Whether undo or redo is putting objects back in the drawing. The reactors told of those changes
// must not change the drawing in turn: the objects come back exactly as they were, and a
// change made then would be kept by no step.
HOST_API bool IsUndoing(const Database& db);

// Steps that can be undone (those that changed something; follow-ups do not count).
HOST_API std::size_t UndoStepCount(const Database& db);

// Undoes the last count steps that changed something, closing any open group first. Objects
// changed come back as they were, objects added are erased, objects erased come back, unless
// the object's own undo recording was disabled for the change (DbObject::DisableUndoRecording):
// such a change is not kept and stays. Returns how many steps were undone; fewer than count
// when the history runs out, or when an object of the next step is open (that step stays).
HOST_API std::size_t UndoSteps(Database& db, std::size_t count);

// Undoes every step back to the last mark and drops the mark. Ok when a mark was reached;
// KeyNotFound when there was none and everything was undone; AlreadyOpen when an object of a
// step was open (undoing stops there).
HOST_API Status UndoBackToMark(Database& db);

// Steps undo took back that can be put back: every change made since drops them.
HOST_API std::size_t RedoStepCount(const Database& db);
// Puts back the last count steps undo took back, last undone first; they can be undone again.
// Returns how many were put back: fewer when none is left or an object of the next is open.
HOST_API std::size_t RedoSteps(Database& db, std::size_t count);
// Puts back every step of the last undo command (U, UNDO n, UNDO Back) still to redo. Returns
// how many steps; 0 when there is nothing to redo.
HOST_API std::size_t RedoLastUndo(Database& db);

}  // namespace host
