// Small painting helpers the standard controls share: the canvas a paint message carries and the
// sunken white field that edit boxes, lists and trees sit in.
#pragma once

#include "host/ui/canvas.h"
#include "host/ui/message.h"

namespace host::detail {

// The canvas of a paint message (see controls.h); null when the message asks for none.
inline Canvas* PaintTarget(WParam wParam)
{
    return reinterpret_cast<Canvas*>(wParam);
}

// A white field with a sunken border; returns the inside.
inline RectPx DrawSunkenField(Canvas& canvas, RectPx rect, Rgb fill = classic_color::kWindow)
{
    canvas.FillSolid(rect, fill);
    canvas.DrawEdgeFrame(rect, edge::kSunken, edge::kRect | edge::kAdjust);
    return rect;
}

// Row height of list boxes, combo lists, list views and trees; hit tests count rows by it.
constexpr int kRowHeightPx = 16;

}  // namespace host::detail
