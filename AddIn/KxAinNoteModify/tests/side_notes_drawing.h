// The drawing the side_notes example works on (data/Drawings/side_notes.dxf): one equipment
// KK-1 at (20000,20000) with an empty note list (SN01 "-"), its symbol a 3000 x 1800 rectangle on
// the hidden-line layer with a cross, and a line on the recover layer, so that every note added
// gets its twin. The drawing's frame is 1:100: a note of size 2 is 200 high.
#pragma once
#include "host/db/fwd.h"
#include "host/db/ids.h"

namespace kxnotemodify_test {

host::ObjectId BuildSideNotesDrawing(host::Database& drawing);

}  // namespace kxnotemodify_test
