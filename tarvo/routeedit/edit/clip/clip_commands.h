// The two commands of route clipping at crossings, which hand over to each other: KX_ROOT_CLIP
// shows the clipping dialog and, when an action was chosen, sends KX_ROOT_CLIPLOC; that one lets
// the user pick the pieces, runs the action on Enter and sends KX_ROOT_CLIP again, until the user
// cancels. Main thread only.
#pragma once

#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <vector>

namespace tarvo::routeedit::clip {

// One picked piece: the pick's foot on the piece's axis, and the piece.
struct ClipPick {
    host::Point3d foot;
    host::ObjectId piece;
};

// What one pick does to the picked list: the pick ended the loop with a two-point cut (the list
// is emptied), or the loop asks again.
enum class ClipPickOutcome { AskAgain, CutDone };
// Handles the pick of entity at point: entities other than single-line route pieces of kind 1 to 3
// are ignored, a recorded piece is deselected, and a second pick on the only recorded piece's
// line cuts the stretch between the two picks.
ClipPickOutcome HandleClipPick(std::vector<ClipPick>& picks, host::ObjectId entity,
                               const host::Point3d& point, double scale);

// The pick loop of KX_ROOT_CLIPLOC: "\n経路を選択:" until Enter (the chosen action on the picked
// pieces: 0) or a cancel (1; also Enter with nothing picked). The list is emptied either way.
int RunClipPickLoop();

void RootClipCommand();
void RootClipLocCommand();

}  // namespace tarvo::routeedit::clip
