// The entry with the leader box on: the user selects parallel routes, picks where the leader
// starts and draws it point by point, its segments snapped to the correction angle, ending with
// Enter; the notes of the layout are then made in model space on the annotation layer as one
// anonymous group. Main thread; the caller locks the document.
#pragma once

namespace kxannotation {

// False when the user cancelled the selection or the start point: the entry ends there.
bool RunLeaderAnnotation();

}  // namespace kxannotation
