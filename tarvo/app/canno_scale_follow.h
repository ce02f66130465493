// Follows a change of the drawing's current annotation scale to one of the program's scales.
#pragma once

namespace tarvo {

// When CANNOSCALE names a "KX 1:" scale other than the frame's, that scale becomes the drawing
// scale (the frame's record, the common library and the drag engine) and, when the custom
// drawing variable KXSCALE is not 0, KX_SCALE_CHGE is queued to rescale the drawing.
void FollowCannoScale();

}  // namespace tarvo
