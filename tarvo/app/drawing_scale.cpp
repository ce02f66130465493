// The drawing's annotation scale. The plug-in has no annotation scales of its own yet, so the
// drawing keeps the one it has; the drawing load calls this at its place in the order.
#include "tarvo/app/drawing_scale.h"

void SetDrawingAnnotationScale(bool /*makeCurrent*/) {}
