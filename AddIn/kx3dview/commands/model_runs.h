// The 3D model commands' shared state and steps: the drawing they work on, the choice of plan
// parts, the tracked 3D block definitions, the handles kept between the two passes of a create or
// interference run, the interference results, and the rebuild of a list of plan parts. Main
// thread only, inside a command.
#pragma once

#include "host/base/text.h"
#include "host/db/ids.h"

#include <functional>

namespace host {
class Database;
}

namespace kx3d {

// The current document's drawing; null without one, when its summary information cannot be read
// or its revision text is text 126 ("断面図", a section drawing) (so every model command does nothing there).
host::Database* CurrentModelDatabase();

// The handles of the plan parts (block references of a "*U" block that is no "_KX_3D" block)
// selected in the mode (null: interactively). A cancelled selection gives false; one that fails
// otherwise selects again with "A". True when at least one handle came.
bool Select2dParts(host::StringList& handles, const wchar_t* mode);

// The tracked 3D block definitions (the database reactor appends them).
void Track3dBlock(host::ObjectId block);
// Drops every tracked id that no longer opens; of the current drawing's, erases and drops the
// definitions without references; other drawings' stay.
void Purge3dBlocks();
// Drops every tracked id of the database and every one that no longer opens.
void Forget3dBlocks(const host::Database& db);
const host::ObjectIdList& Tracked3dBlocks();

// What the model commands keep between runs.
struct ModelRunState {
    host::StringList storedHandles;       // the first pass's parts, for the insulation pass
    host::ObjectIdList interferenceIds;   // the marks of the last interference run
    host::StringList interferenceTexts;   // two handle texts per mark
    int interferencePosition = 0;         // the result the interference dialog shows
};
ModelRunState& ModelRuns();

// What the model commands tell the windows that show the model: the 3D frame window of a drawing
// takes new references and refreshes, the interference dialog shows its first result. Filled by
// the 3D frame window and the interference dialog; unset hooks do nothing.
struct ModelViewHooks {
    std::function<bool(host::Database&)> hasFrame;                // a 3D frame window shows it
    std::function<void(host::Database&, host::ObjectId)> addObject;
    std::function<void(host::Database&)> refreshModel;
    std::function<void()> refreshWindows;                          // every 3D frame window
    std::function<void()> showFirstInterference;                   // the interference dialog
};
ModelViewHooks& ModelViews();

// Turns the plan parts into 3D: the reactor callback told, existing 3D blocks kept (their handles
// dropped) unless the 3D document is open, each part loaded, dispatched and built (parts defined
// in XML after the others), the connection pass, the display flushed, the floor and elevation
// links when option "3D" holds ",EX". Handles that do not load are dropped. The number built.
int Rebuild3dParts(host::Database& db, host::StringList& handles);

// Whether option "3D" of [ｵﾌﾟｼｮﾝ] holds ",EX"; false without the main settings.
bool LinksInsideRebuild();

// Puts the commands' state back to load time (the add-in's process reset).
void ResetModelRuns();

}  // namespace kx3d
