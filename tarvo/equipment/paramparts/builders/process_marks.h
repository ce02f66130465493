// Small process-equipment symbols. P036: a rectangle W (0) x D (1) with one diagonal, H (2) in the
// box elevations; P037: a circle of diameter D (0) with one diameter, H (1); both refuse a
// non-positive size and views other than 1 and 3 to 6 with -1. P363, the nozzle outlet: outer
// and inner diameters D1 (0), D2 (1), body height B (2), half square side a (4) and square top T
// (5); drawn as computed in views 1 to 6, nothing and 0 in any other view.
// P371 to P374: a box W (0) x D (1) x H (2) behind a dashed front line, P371 with an outward
// arrow, P372 with an inward wave arrow in front of it; all six views, nothing and 0 in others.
#pragma once

namespace partgeom::kit {
class Sketch;
class ParamView;
}  // namespace partgeom::kit

#define KX_PROCESS_MARK_BUILDER(name) \
    int name(partgeom::kit::Sketch& sketch, const partgeom::kit::ParamView& params, int view)

KX_PROCESS_MARK_BUILDER(ParamPart_DrawP036);
KX_PROCESS_MARK_BUILDER(ParamPart_DrawP037);
KX_PROCESS_MARK_BUILDER(ParamPart_DrawP363);
KX_PROCESS_MARK_BUILDER(ParamPart_DrawP371);
KX_PROCESS_MARK_BUILDER(ParamPart_DrawP372);
KX_PROCESS_MARK_BUILDER(ParamPart_DrawP373);
KX_PROCESS_MARK_BUILDER(ParamPart_DrawP374);

#undef KX_PROCESS_MARK_BUILDER
