// The process-wide flags of a drawing-scale change (KX_SCALE_CHGE, in the shell): the route
// builders, the redraw routines and the note writers of the engines read them. Main thread only.
#pragma once

namespace tarvo {

// 1 while KX_SCALE_CHGE works on a changed scale; read by the route builders.
extern int scaleChangeRunning;
// The same flag under the name the annotation and size-text writers read: while it is set they
// take their placement from the remembered notes.
extern int& ScaleChangeFlag;
// Set to 1 before routes are redrawn for a changed scale; read by the redraw routines.
extern int rescaleRedraw;

}  // namespace tarvo
