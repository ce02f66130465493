// The cable-rack palette's part of the rack drag: the drag notifications handed to the engine's
// call-backs, the route finished or cancelled, and the drawing command KX_MAKE_CRACK that runs
// the drag with the palette as its owner. Main thread only.
#pragma once

#include "host/db/ids.h"
#include "host/ui/message.h"

class CCRackView;

namespace tarvo::rack::palette {

// A drag notification (0x1400 to 0x1409); false for any other message.
bool HandleRackDragMessage(CCRackView& palette, host::Message& m, host::LResult& result);
// The drawn pieces grouped, the drag forgotten, and the level list as the system mode wants it.
void FinishRackRoute(CCRackView& palette);
// The pick filter of the drag: 0 accepts an equipment part (KX_LINK kind 0) and a rack part
// (kind 4) whose part name begins "KK", "RT" or "RB"; 1 refuses the rest.
int FilterRackPick(host::ObjectId candidate);

}  // namespace tarvo::rack::palette

namespace tarvo::rack {

// KX_RACK_HEIGHT: a height picked from the drawing becomes the palette's mounting level.
void RackHeightCommand();
// KX_MAKE_CRACK: one rack route drawn from the palette (made when missing).
void MakeCRackCommand();

}  // namespace tarvo::rack
