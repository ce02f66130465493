// The ladder dialog's sketch: the ladder from the front with its rungs and the measures of the
// rung spacings and the width, and a rail from the side with the top extension, cage hoops and
// bar and the wall plates, drawn in the sketch frame's client pixels around the value boxes.
#pragma once

#include "host/ui/geometry_px.h"

namespace host {
class Canvas;
}

namespace rungs {

void DrawLadderSketch(host::Canvas& canvas, host::Rgb ink);

}  // namespace rungs
