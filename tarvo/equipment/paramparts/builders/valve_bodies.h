// Valve body symbols without a stem on a pipe along X, in views 1 to 8 (7 and 8 the body seen at
// 45 degrees); any other view draws nothing and answers 0. P383 the two triangles with a centre
// circle (D 0, L 1, C 2), P384 the same with one diagonal and an open frame seen along the pipe
// (D 0, L 1, G 2), P385 an angle valve of two triangles (D 0 their base, M 1 their length), P386
// two end lines, a diagonal and a disc (D 0, L 1, F 2). Visible elements lie on layer "0".
#pragma once

namespace partgeom::kit {
class Sketch;
class ParamView;
}  // namespace partgeom::kit

#define KX_VALVE_BODY_BUILDER(name) \
    int name(partgeom::kit::Sketch& sketch, const partgeom::kit::ParamView& params, int view)

KX_VALVE_BODY_BUILDER(ParamPart_DrawP383);
KX_VALVE_BODY_BUILDER(ParamPart_DrawP384);
KX_VALVE_BODY_BUILDER(ParamPart_DrawP385);
KX_VALVE_BODY_BUILDER(ParamPart_DrawP386);

#undef KX_VALVE_BODY_BUILDER
