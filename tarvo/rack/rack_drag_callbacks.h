// The rack engine's drag call-backs: the list the cable-rack palette hands every drag
// notification to, filled when a drawing command starts (RackCore_Setup). Each call-back takes
// the drag record, the route pieces drawn so far, the palette and the accept flag (0 while the
// cursor moves, 1 when a point was taken) and answers 0, 1, -1 or another value. Main thread
// only.
#pragma once

#include "host/db/ids.h"

#include <functional>
#include <vector>

class CCRackView;
struct dragdata;

namespace tarvo::rack {

using RackDragCallback =
    std::function<int(dragdata& drag, host::ObjectIdList& pieces, CCRackView& palette, int accept)>;
std::vector<RackDragCallback>& RackDragCallbacks();

// Fills the call-back list for a new route: the route drawing registers its filler at load
// (InstallRackRouteDrawing), which puts the start call-back in the list.
using RackCallbackFiller = std::function<void(std::vector<RackDragCallback>& callbacks)>;
void RegisterRackCallbackFiller(RackCallbackFiller filler);

// The engine set-up of a rack drawing command: the list emptied; without a standard-parts folder
// in the settings nothing more. Else the list filled by the registered filler, the display factor
// and rule scale set by the drawing scale (the rule scale handed to the route rules) and the rack
// data folder set under the standard-parts folder.
void RackCore_Setup(CCRackView& palette);

// The engine's work on the drag's undo keyword, registered at load by the rack route drawing.
struct RackEngineRoutines {
    // The last point of the route taken back.
    std::function<void(dragdata& drag, host::ObjectIdList& pieces, CCRackView& palette)> undoKeyword;
};
RackEngineRoutines& RackEngine();
void RackCore_UndoKeyword(dragdata& drag, host::ObjectIdList& pieces, CCRackView& palette);

// Back to the state at load: no call-backs, no filler, no engine routines.
void ResetRackDragCallbacks();

}  // namespace tarvo::rack
