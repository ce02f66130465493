// The drawing's annotation scale followed when the host's CANNOSCALE changes.
#pragma once

// Brings the drawing frame and the drawing scales in line with a "KX 1:" annotation scale chosen
// in the host. The frame and scale-change engine is not part of this module yet: nothing is done.
void FollowCannoScale();
