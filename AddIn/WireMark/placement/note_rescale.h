// Placed marks and size texts brought to the drawing's present scale after a scale change:
// size texts to their height in millimetres times the global scale, marks to their wire-count
// scale times the drawing scale / 100, each about its own insertion point. Main thread only.
#pragma once

#include "host/db/ids.h"

namespace wiremark {

// The size texts (KX_JOSU_INDEX mode 2) of the pieces' blocks; their clearance from the route
// line grows with them. Returns how many entities changed.
int RescaleSizeTexts(const host::ObjectIdList& pieces);

// The wire-count marks (mode 1) of the pieces' blocks. Returns how many entities changed.
int RescaleMarks(const host::ObjectIdList& pieces);

}  // namespace wiremark
