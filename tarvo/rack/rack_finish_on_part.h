// Ending a rack route on an existing part: the drag ended on the part while the palette's
// equipment-riser switch is on. Main thread only.
#pragma once

#include "host/db/ids.h"

class CCRackView;
struct dragdata;

namespace tarvo::rack {

// The route's end on endPart (the drag ended on it with the equipment-riser switch on): the
// part's connection point nearest the drag point, the port record there (its level becomes the
// route level and the branch level), the level-change preview at the port turned along the last
// drawn piece and committed after the part joined picked (a shorter duplicate of a riser at the
// part dropped when the part's 45-degree bend is found), and the last piece drawn on to the
// part's connection point nearer to it (its new id replaces the old one in picked and the undo
// list; the linked drawing follows it). The commit runs with the route-commit mark raised and
// the 3D queue dropped before it; what is queued for the 3D view after it is reported as changed
// in one refresh. Nothing when picked is empty or its last part is no straight piece. Always
// true.
bool RackCore_FinishOnPart(dragdata& drag, host::ObjectId endPart, CCRackView& palette,
                           host::ObjectIdList& picked);

// When the part's 45-degree bend was found: the first riser section after endPart in picked (the
// one the finish committed at the part) goes when its route group already holds a longer riser
// at its place, with its counterpart in the linked drawing; it leaves picked and the palette's
// undo list. (A longer one found there is the shorter duplicate's rule's to erase.) True when it
// went.
bool DropShorterRiserBesidePart(host::ObjectId endPart, host::ObjectIdList& picked,
                                CCRackView& palette);

}  // namespace tarvo::rack
