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
// drawn piece and committed after the part joined picked, and the last piece drawn on to the
// part's connection point nearer to it (its new id replaces the old one in picked and the undo
// list). Nothing when picked is empty or its last part is no straight piece. Always true.
bool RackCore_FinishOnPart(dragdata& drag, host::ObjectId endPart, CCRackView& palette,
                           host::ObjectIdList& picked);

}  // namespace tarvo::rack
