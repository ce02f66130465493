// One recorded drawing call of a Canvas, with the drawing state it used, so tests can assert on
// what was drawn and the renderer can replay it without the canvas.
#pragma once

#include "host/ui/geometry_px.h"
#include "host/ui/image.h"
#include "host/ui/painting.h"

#include <memory>
#include <string>
#include <vector>

namespace host {

// What each kind uses besides the drawing state:
//   Line: points (from, to). Polyline, Polygon: points. Rect, Oval: rect. RoundRect: rect and
//   corner (the corner ellipse's size). Arc: rect (the ellipse's box) and points (start and end
//   radial points, drawn counter-clockwise). FillBox (FillBox, FillSolid), FrameBox: rect and
//   brush. FocusBox: rect. EdgeFrame: rect, code (edge kinds), flags (sides, options).
//   Frame3d: rect, colors (top-left, bottom-right). ControlPart: rect, code (kind), flags (part
//   and state). Text: text as given and runs (what is drawn where); code 0 for DrawTextAt (rect:
//   the cell, anchor: the point), 1 for DrawTextIn (rect and flags as passed). Blit (Blit,
//   StretchBlit, BlitKeyed, DrawBitmap): rect (destination), image, sourceRect, rop, keyed, key.
enum class DrawOpKind {
    Line,
    Polyline,
    Polygon,
    Rect,
    RoundRect,
    Oval,
    Arc,
    FillBox,
    FrameBox,
    FocusBox,
    EdgeFrame,
    Frame3d,
    ControlPart,
    Text,
    Blit,
};

// One laid-out line of text: the glyphs to draw and the box of its cell.
struct TextRun {
    std::wstring text;
    PointPx baselineStart;    // where the first glyph's origin sits
    RectPx cell;              // left/right by the advance width, top/bottom by ascent and descent
    int underlineIndex = -1;  // a character marked by "&" in DrawTextIn, -1 for none
};

struct DrawOp {
    DrawOpKind kind = DrawOpKind::Line;
    RectPx rect{};
    std::vector<PointPx> points;
    SizePx corner{};
    unsigned code = 0;
    unsigned flags = 0;
    Rgb colors[2]{};

    // The drawing state when the call was made.
    Pen pen;
    Brush brush;
    Font font;  // text calls only; the default font for the others
    Rgb textRgb{};
    Rgb backRgb{};
    bool backTransparent = false;
    unsigned textAlign = 0;
    std::vector<RectPx> clip;  // disjoint boxes; drawing lands only inside them

    // Text calls.
    std::wstring text;
    std::vector<TextRun> runs;
    PointPx anchor{};         // DrawTextAt's point: the centre of an escapement's rotation
    double scaleX = 1.0;      // DrawTextAt: the run's glyphs scaled along the text about anchor
    bool clipToRect = false;  // DrawTextIn without kNoClip

    // Blits: the source pixels, scaled into rect; transparent ones leave the destination alone.
    std::shared_ptr<const Bitmap> image;
    RectPx sourceRect{};  // where the pixels came from on the source
    unsigned rop = 0;
    bool keyed = false;  // BlitKeyed: key pixels were made transparent
    Rgb key{};
};

}  // namespace host
