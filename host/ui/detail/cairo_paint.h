// Small pixel-exact drawing steps on a cairo context (antialiasing off), shared by the renderer's
// files: solid boxes and lines in device pixels, and the 3D borders and control parts.
#pragma once

#include "host/ui/draw_op.h"

#include <cairo.h>

namespace host::detail {

void SetSourceRgb(cairo_t* cr, Rgb color);
void FillBoxPx(cairo_t* cr, const RectPx& box, Rgb color);

// Borders per edge:: codes; returns the rectangle inside the borders drawn.
RectPx DrawEdgeBorders(cairo_t* cr, const RectPx& rect, unsigned edges, unsigned flags);
void DrawFrame3d(cairo_t* cr, const RectPx& rect, Rgb topLeft, Rgb bottomRight);
void DrawPart(cairo_t* cr, const RectPx& rect, unsigned kind, unsigned state);

}  // namespace host::detail
