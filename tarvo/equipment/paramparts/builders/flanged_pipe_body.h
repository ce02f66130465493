// The flanged pipe body P512 along X, centred on the origin in every view: a spool of nominal size
// N0 (0) between flanged joints F (6) apart, the -X flange closing it, continuing on the +X side
// C (5) beyond its joint to a 2:1 cap, with four flanged nozzles whose faces stand Hn (7) off the
// body: N1 (1) on top at x = 0, N2 (2) on top near the cap, N3 (3) below at x = F, N4 (4) below at
// x = 0. Views 1 and 3 to 6 (6 the front mirrored); any other answers -1.
#pragma once

namespace partgeom::kit {
class Sketch;
class ParamView;
}  // namespace partgeom::kit

int ParamPart_DrawP512(partgeom::kit::Sketch& sketch, const partgeom::kit::ParamView& params,
                       int view);
