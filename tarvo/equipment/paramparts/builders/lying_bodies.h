// Bodies lying along X, boxes with axis arrows and two wrappers of the plain box. Each answers 0
// drawn or -1 refused with nothing appended; P221 answers 1 for a dimension that is not positive;
// P252 and P253 answer what the box builders answer.
#pragma once

namespace partgeom::kit {
class Sketch;
class ParamView;
}  // namespace partgeom::kit

// P201 (variant 1) and P202 (variant 2): a box W (0) x D (1) x H (2) with two labelled axis
// arrows in views 1 and 2, the axis elevation in views 3 to 6.
int ParamPart_DrawP201(partgeom::kit::Sketch& sketch, const partgeom::kit::ParamView& params,
                       int view, int variant);

#define KX_LYING_BODY_BUILDER(name) \
    int name(partgeom::kit::Sketch& sketch, const partgeom::kit::ParamView& params, int view)

KX_LYING_BODY_BUILDER(ParamPart_DrawP211);  // lying body of length 2, widths 0 and 1
KX_LYING_BODY_BUILDER(ParamPart_DrawP212);  // cylinder of lengths 0 + 1 + 2, diameter 3
KX_LYING_BODY_BUILDER(ParamPart_DrawP213);  // lying body of lengths 2 + 3 + 4, widths 0 and 1
KX_LYING_BODY_BUILDER(ParamPart_DrawP254);  // cylinder from 0 to length 0, diameter 1
KX_LYING_BODY_BUILDER(ParamPart_DrawP221);  // body from the origin along X with an axis arrow
KX_LYING_BODY_BUILDER(ParamPart_DrawP252);  // the plain box with its bottom view
KX_LYING_BODY_BUILDER(ParamPart_DrawP253);  // as P252

#undef KX_LYING_BODY_BUILDER
