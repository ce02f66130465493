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

enum class DrawOpKind {
    Line,       // points: from, to (DrawLine, LineFromCurrent)
    Polyline,   // points
    Polygon,    // points; outlined with the pen, filled with the brush
    Rect,       // rect; outlined with the pen, filled with the brush
    RoundRect,  // rect, corner: the corner ellipse's size
    Oval,       // rect: the bounding box
    Arc,  // rect: the ellipse's box; points: start and end radial points, drawn counter-clockwise
    FillBox,      // rect, brush (FillBox and FillSolid)
    FrameBox,     // rect, brush: a one-pixel frame
    FocusBox,     // rect: a dotted frame that inverts what is under it
    EdgeFrame,    // rect, code: edge kinds, flags: sides and options (edge::)
    Frame3d,      // rect, colors: top-left, bottom-right
    ControlPart,  // rect, code: part kind, flags: part and state (part::)
    Text,         // text as given; runs: what is drawn where (DrawTextAt, DrawTextIn)
    Blit,  // rect: destination; image: the source pixels (Blit, StretchBlit, BlitKeyed, DrawBitmap)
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
    Font font;
    Rgb textRgb{};
    Rgb backRgb{};
    bool backTransparent = false;
    unsigned textAlign = 0;
    std::vector<RectPx> clip;  // disjoint boxes; drawing lands only inside them

    // Text calls.
    std::wstring text;
    std::vector<TextRun> runs;
    PointPx anchor{};         // DrawTextAt's point: the centre of an escapement's rotation
    bool clipToRect = false;  // DrawTextIn without kNoClip

    // Blits: the source pixels, scaled into rect; transparent pixels leave the destination as it
    // was.
    std::shared_ptr<const Bitmap> image;
    RectPx sourceRect{};  // where the pixels came from on the source
    unsigned rop = 0;
    bool keyed = false;  // BlitKeyed: key pixels were made transparent
    Rgb key{};
};

}  // namespace host
