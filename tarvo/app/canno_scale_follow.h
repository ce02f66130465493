// Follows a change of the drawing's current annotation scale to one of the program's scales.
#pragma once

namespace tarvo {

// When CANNOSCALE names a "KX 1:" scale other than the frame's, that scale becomes the drawing
// scale: the frame is remade at that scale with its paper, floor and levels (when its frame
// drawing cannot be had, the frame's record takes the scale instead), the current frame handle
// follows, and the common library and the drag engine take the scale. When the custom drawing
// variable KXSCALE is not 0, KX_SCALE_CHGE is queued to rescale the drawing.
void FollowAnnotationScale();

}  // namespace tarvo
