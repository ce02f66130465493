// In-line valves with a stem and a handwheel on a pipe along X (D 0 across the pipe, L 1 face to
// face, H 2 the wheel's height, S 3 the stem above it, W 4 the wheel's diameter): P381, and P382
// with a filled disc of diameter E 5 at the body's centre. Views 1 to 14, the six common ones and
// eight turned and oblique pictures; any other view draws nothing and answers 0. Visible elements
// lie on layer "0"; there is no hidden-line outline.
#pragma once

namespace partgeom::kit {
class Sketch;
class ParamView;
}  // namespace partgeom::kit

int ParamPart_DrawP381(partgeom::kit::Sketch& sketch, const partgeom::kit::ParamView& params,
                       int view);
int ParamPart_DrawP382(partgeom::kit::Sketch& sketch, const partgeom::kit::ParamView& params,
                       int view);
