// Ending a rack route on an existing part: the drag ended on the part while the palette's
// equipment-riser switch is on. Main thread only.
#pragma once

#include "host/db/ids.h"

class CCRackView;
struct dragdata;

namespace tarvo::rack {

// The route's end on endPart. It is built from the route commit of the preview, the equipment
// rack-port reader and the riser rack-part search, which come with "Drawing a cable-rack route";
// until then it records the call with the end part, changes neither the drawing, the preview nor
// the picked ids, and answers true, as the finished end does.
bool RackCore_FinishOnPart(dragdata& drag, host::ObjectId endPart, CCRackView& palette,
                           host::ObjectIdList& picked);

}  // namespace tarvo::rack
