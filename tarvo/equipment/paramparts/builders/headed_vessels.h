// Upright vessels: P391 a cylinder between two 2:1 heads (D 0, drawn height q1 - q2, tangent-line
// offset from the step size of index 5), P392 a wide cylinder with a head on top narrowing
// through a cone to a narrow one with a smaller head below (D 0, d 1, H 2, cone 3, narrow part 4,
// step size of index 8), P393 an octagonal prism (D 0 across flats, H 1), P394 a plain cylinder
// (D 0, H 1). P391, P392 and P394 refuse views outside 1 to 6 with -1, P394 also a size that is
// not positive; P393 draws its elevation for every view but 1 and 2.
#pragma once

namespace partgeom::kit {
class Sketch;
class ParamView;
}  // namespace partgeom::kit

int ParamPart_DrawP391(partgeom::kit::Sketch& sketch, const partgeom::kit::ParamView& params,
                       int view, int variant);

#define KX_HEADED_VESSEL_BUILDER(name) \
    int name(partgeom::kit::Sketch& sketch, const partgeom::kit::ParamView& params, int view)

KX_HEADED_VESSEL_BUILDER(ParamPart_DrawP392);
KX_HEADED_VESSEL_BUILDER(ParamPart_DrawP393);
KX_HEADED_VESSEL_BUILDER(ParamPart_DrawP394);

#undef KX_HEADED_VESSEL_BUILDER
