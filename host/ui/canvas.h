// A device-context-style drawing surface that records every drawing call (with the pen, brush,
// font, colours and clip in effect) and renders the recording to pixels or PNG on request. Tests
// assert on Recording(); pictures are for goldens and for looking at a dialog.
#pragma once

#include "host/export.h"
#include "host/ui/draw_op.h"
#include "host/ui/font_metrics.h"
#include "host/ui/geometry_px.h"
#include "host/ui/image.h"
#include "host/ui/painting.h"

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace host {

namespace detail {
class CanvasRenderer;
}

class HOST_API Canvas {
public:
    // A canvas of the given size (negative counts as 0) filled with background. It starts with a
    // black one-pixel pen, a white solid brush, the default font (Noto Sans CJK JP, 12 px), black
    // text on an opaque white background, left/top text alignment and no clip.
    Canvas(int widthPx, int heightPx, Rgb background = {255, 255, 255});
    ~Canvas();
    Canvas(Canvas&&) noexcept;
    Canvas& operator=(Canvas&&) noexcept;
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    SizePx Size() const;
    RectPx Bounds() const;  // {0, 0, width, height}

    // Drawing state. Each Use and Set returns what it replaces.
    Pen Use(const Pen& pen);
    Brush Use(const Brush& brush);
    Font Use(const Font& font);
    const Pen& CurrentPen() const;
    const Brush& CurrentBrush() const;
    const Font& CurrentFont() const;
    Rgb SetTextRgb(Rgb color);
    Rgb SetBackRgb(Rgb color);
    bool SetBackTransparent(bool transparent);  // background behind text and hatch lines
    unsigned SetTextAlign(unsigned align);      // text_align:: flags, used by DrawTextAt

    // Saves the whole drawing state (tools, colours, alignment, clip, current point); returns its
    // level, counting from 1. PopState(-1) restores the last saved state, PopState(level) the state
    // saved at that level (dropping the later ones). False, nothing changed, for a level not saved.
    int PushState();
    bool PopState(int level = -1);

    // Lines and shapes. Points name pixels; a line leaves out its last pixel; rectangles are
    // half-open, so DrawRect({0, 0, 10, 5}) outlines pixels 0..9 by 0..4.
    void DrawLine(PointPx from, PointPx to);
    PointPx MoveCurrent(PointPx to);   // returns the previous current point
    void LineFromCurrent(PointPx to);  // draws and moves the current point
    PointPx CurrentPoint() const;
    void DrawPolyline(std::span<const PointPx> points);
    void DrawPolygon(std::span<const PointPx> points);
    void DrawRect(const RectPx& rect);                      // pen outline, brush fill
    void DrawRoundRect(const RectPx& rect, SizePx corner);  // corner: the corner ellipse's size
    void DrawOval(const RectPx& box);
    void DrawArc(const RectPx& box, PointPx from, PointPx to);  // counter-clockwise, pen only
    void FillBox(const RectPx& rect, const Brush& brush);
    void FillSolid(const RectPx& rect, Rgb color);
    void FrameBox(const RectPx& rect, const Brush& brush);  // a one-pixel frame painted with brush
    void DrawFocusBox(const RectPx& rect);                  // dotted, inverting what is under it

    // 3D borders in the classic grey scheme (classic_color::). With edge::kAdjust, rect shrinks by
    // the borders drawn. False, nothing recorded, when edges names no border.
    bool DrawEdgeFrame(RectPx& rect, unsigned edges, unsigned flags);
    void Draw3dFrame(const RectPx& rect, Rgb topLeft, Rgb bottomRight);
    // A theme-less check box, radio button, push button, combo arrow or scroll arrow (part::).
    // False, nothing recorded, for a kind or part not in part::.
    bool DrawControlPart(const RectPx& rect, unsigned kind, unsigned state);

    // Text in the current font and text colour; the background behind it is filled unless it is
    // transparent. DrawTextAt places the text by SetTextAlign and turns it by the font's
    // escapement about the point. DrawTextIn lays it out in rect by text_flag:: flags and returns
    // the text height (with kVCenter or kBottom: from rect.top to the bottom of the text); with
    // kCalcRect nothing is drawn and rect grows or shrinks to fit the text.
    void DrawTextAt(PointPx at, std::wstring_view text);
    // As above, the run scaled along its direction by scaleX about at (a narrowed or widened
    // font); the alignment keeps its meaning, since left, centre and right scale with the run.
    // The recorded cells are those of the unscaled run.
    void DrawTextAt(PointPx at, std::wstring_view text, double scaleX);
    int DrawTextIn(RectPx& rect, std::wstring_view text, unsigned flags);
    SizePx MeasureText(std::wstring_view text) const;  // one line: advance width and cell height
    FontMetricsPx CurrentFontMetrics() const;

    // Copies pixels of source (this canvas included) as they are at the call. Only kRopSourceCopy
    // is supported; other raster operations return false and record nothing. Source pixels outside
    // the source leave the destination unchanged.
    bool Blit(const RectPx& dest, const Canvas& source, PointPx from,
              unsigned rop = kRopSourceCopy);
    bool StretchBlit(const RectPx& dest, const Canvas& source, const RectPx& from,
                     unsigned rop = kRopSourceCopy);
    // Like StretchBlit, leaving out source pixels of the key colour.
    bool BlitKeyed(const RectPx& dest, const Canvas& source, const RectPx& from, Rgb key);
    void DrawBitmap(PointPx at, const Bitmap& image);          // blended by the image's alpha
    void DrawBitmap(const RectPx& dest, const Bitmap& image);  // scaled to dest

    // Clipping: SetClip(nullptr) allows the whole canvas, SetClip(&rect) only rect (within the
    // canvas); ExcludeClip removes a box from what is allowed. ClipBox bounds what is allowed
    // (empty when nothing is).
    void SetClip(const RectPx* rect);
    void ExcludeClip(const RectPx& rect);
    RectPx ClipBox() const;

    // device_cap:: values: 96 pixels per inch, the size in pixels, 32 bits per pixel, one plane;
    // 0 for other indexes.
    int DeviceCap(int index) const;

    // Every drawing call so far, in order.
    const std::vector<DrawOp>& Recording() const;

    // The picture the recording draws. Rendering is incremental: only calls added since the last
    // render are drawn.
    Bitmap RenderToBitmap() const;
    // Renders as RenderToBitmap and copies row y (from the top) of its bitmap into row, which is
    // Size().cx pixels long: a plot of tens of millions of pixels is read out a row at a time,
    // never copied whole. False for a row outside the picture or a picture that could not be
    // rendered.
    bool ReadRenderedRow(int y, std::span<Rgba> row) const;
    // Renders and writes a PNG through a temporary file and a rename; false, with the reason
    // logged, when it cannot.
    bool SavePng(const std::wstring& path) const;
    // Writes the recording as an SVG document (cairo's SVG output; the same recording gives the
    // same bytes) through a temporary file and a rename; false, with the reason logged, when it
    // cannot.
    bool SaveSvg(const std::wstring& path) const;
    // The same two, answering the bytes written, or the error naming the path and the reason
    // ("a.png: read-only"); nothing is logged.
    Result<std::size_t> WritePng(const std::wstring& path) const;
    Result<std::size_t> WriteSvg(const std::wstring& path) const;

private:
    friend class RenderedRows;
    struct Impl;
    DrawOp& Record(DrawOpKind kind);
    // The renderer holding every recorded call, when one is already made; null otherwise.
    const detail::CanvasRenderer* FullyRendered() const;
    // Rows top .. top + rows - 1 of the picture, every recorded call drawn afresh on a renderer of
    // their own that the canvas does not keep.
    std::unique_ptr<detail::CanvasRenderer> RenderBand(int top, int rows) const;
    // The renderer with every recorded call drawn.
    const detail::CanvasRenderer& Rendered() const;
    bool RecordBlit(const RectPx& dest, const Canvas& source, const RectPx& from, const Rgb* key,
                    unsigned rop);
    std::unique_ptr<Impl> m_impl;
};

}  // namespace host
