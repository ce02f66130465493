// A panel of equal modules in columns and rows with a gap of 10 between them: counts (0, 1, each
// rounded up from a hundredth above a whole number), module width (2), panel depth (3) and
// module height (4). Answers 0 drawn or -1 refused (no column or row, or a view outside 1 to 6).
#pragma once

namespace partgeom::kit {
class Sketch;
class ParamView;
}  // namespace partgeom::kit

int ParamPart_DrawP255(partgeom::kit::Sketch& sketch, const partgeom::kit::ParamView& params,
                       int view);
