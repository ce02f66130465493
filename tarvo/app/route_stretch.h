// The route stretch preview: one straight route piece dragged sideways with a live picture of how
// the connected route follows. It works on temporary copies only and leaves the drawing unchanged.
#pragma once

namespace tarvo {

// KX_EDIT_STRETCH: picks a route piece (pickfirst set first), previews the stretch and shows the
// hidden objects again when the drag ends, accepted or cancelled.
void EditStretch();
// The drag's snap angle for a piece running at pieceAngle whole degrees: square to the piece,
// in 180 to 359.
int StretchSnapAngle(int pieceAngle);

}  // namespace tarvo
