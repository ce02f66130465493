// Plan-only symbols of a box standing on a wider strip (view 1; other views refused): P025 plain,
// P026 turned a quarter turn, P027 with a dashed strip middle and a half-filled box, P327 the same
// measured by its strip with an equipment-origin point. Values: box width W (0) and depth D (1);
// for P327 the strip width W (0) and the box height H (1). Answers 0 drawn or -1 refused.
#pragma once

namespace partgeom::kit {
class Sketch;
class ParamView;
}  // namespace partgeom::kit

#define KX_STRIP_SYMBOL_BUILDER(name) \
    int name(partgeom::kit::Sketch& sketch, const partgeom::kit::ParamView& params, int view)

KX_STRIP_SYMBOL_BUILDER(ParamPart_DrawP025);
KX_STRIP_SYMBOL_BUILDER(ParamPart_DrawP026);
KX_STRIP_SYMBOL_BUILDER(ParamPart_DrawP027);
KX_STRIP_SYMBOL_BUILDER(ParamPart_DrawP327);

#undef KX_STRIP_SYMBOL_BUILDER
