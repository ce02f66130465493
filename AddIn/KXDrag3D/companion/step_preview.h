// The 3D form of a part or equipment at the cursor: the 3D blocks its last step captured
// (companion/step_sets.h), drawn into the drag's preview where the drag's first block piece
// stands, turned as it is, in its colour. Nothing enters the drawing. Main thread only, inside
// a followed drag's preview drawing.
#pragma once

struct dragdata;

namespace kxdrag3d {

class CKxDrag3D;

void DrawCapturedBlocks(CKxDrag3D& companion, dragdata& data);

}  // namespace kxdrag3d
