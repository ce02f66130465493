// Simple solid bodies drawn in all six views: a box centred in every view (P256: D 0, W 1, H 2;
// refused unless the first 18 values are positive), a box with a half-round bottom (P271: A 0,
// B 1, C 2), a square body tapering to a neck (P360: A 0, B 1, C 2, H 3, Hb 4), its round twin
// (P361: A 0, B 1, H 2, Hb 3) and a disc 100 thick (P362: A 0). P271 refuses views outside 1 to 6;
// P360 to P362 draw nothing there and answer 0.
#pragma once

namespace partgeom::kit {
class Sketch;
class ParamView;
}  // namespace partgeom::kit

#define KX_SIMPLE_BODY_BUILDER(name) \
    int name(partgeom::kit::Sketch& sketch, const partgeom::kit::ParamView& params, int view)

KX_SIMPLE_BODY_BUILDER(ParamPart_DrawP256);
KX_SIMPLE_BODY_BUILDER(ParamPart_DrawP271);
KX_SIMPLE_BODY_BUILDER(ParamPart_DrawP360);
KX_SIMPLE_BODY_BUILDER(ParamPart_DrawP361);
KX_SIMPLE_BODY_BUILDER(ParamPart_DrawP362);

#undef KX_SIMPLE_BODY_BUILDER
