// A duct fitting part on the cursor takes the size of the duct piece it follows, so that it fits
// the duct it is cut into. Main thread only; changes the duct fitting parts dialog's sizes.
#pragma once

#include "host/db/ids.h"

namespace tarvo::equipment {

// A rectangular fitting takes the piece's width and height (S121, S122) as W1/H1 and as the size
// of its outlet (W2/H2, or W3/H3 on a fitting of more than two arms); on a section piece the two
// are exchanged by the view, the axis angle and the piece's plane (SectionFittingSize). A round
// fitting takes the diameter (S120) as D1 and D2. True when a size changed (the preview is to be
// drawn again); false when the piece gives no size or the sizes are the fitting's already.
bool TakeDuctPieceSize(host::ObjectId piece, bool sectionPiece, double axisAngle, int view);

}  // namespace tarvo::equipment
