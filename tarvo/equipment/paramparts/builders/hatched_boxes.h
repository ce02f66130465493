// Box symbols whose plan is the footprint with a marking inside: a hatch, a filled area, a
// dash-dot inner frame, diagonals or a triangle. Rectangle codes read W (0), D (1) and H (2);
// the square codes P021 and P022 read S (0) and H (1). Views 1 and 3 to 6; each answers 0 drawn
// or -1 refused with nothing appended.
#pragma once

namespace partgeom::kit {
class Sketch;
class ParamView;
}  // namespace partgeom::kit

#define KX_HATCHED_BOX_BUILDER(name) \
    int name(partgeom::kit::Sketch& sketch, const partgeom::kit::ParamView& params, int view)

KX_HATCHED_BOX_BUILDER(ParamPart_DrawP004);  // hatched
KX_HATCHED_BOX_BUILDER(ParamPart_DrawP005);  // hatched, with a dash-dot inner frame
KX_HATCHED_BOX_BUILDER(ParamPart_DrawP006);  // a diamond through the side middles
KX_HATCHED_BOX_BUILDER(ParamPart_DrawP013);  // a triangle on the -Y side
KX_HATCHED_BOX_BUILDER(ParamPart_DrawP113);  // as P013 with a sixth point
KX_HATCHED_BOX_BUILDER(ParamPart_DrawP014);  // a filled triangle on the -Y side
KX_HATCHED_BOX_BUILDER(ParamPart_DrawP114);  // as P014 with a sixth point
KX_HATCHED_BOX_BUILDER(ParamPart_DrawP021);  // a square with a diagonal and a half diagonal
KX_HATCHED_BOX_BUILDER(ParamPart_DrawP022);  // a square with two lines beside its diagonal

#undef KX_HATCHED_BOX_BUILDER

// P007 and P307 (variant 1: centred): half the plan filled along a diagonal.
int ParamPart_DrawP007(partgeom::kit::Sketch& sketch, const partgeom::kit::ParamView& params,
                       int view, int variant);
// P008 and P308 (variant 1: centred): two filled triangles meeting at the centre.
int ParamPart_DrawP008(partgeom::kit::Sketch& sketch, const partgeom::kit::ParamView& params,
                       int view, int variant);
