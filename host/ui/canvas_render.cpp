// Replays recorded drawing calls with cairo. Shapes are drawn without antialiasing on pixel
// centres, so one-pixel lines and boxes land on exact pixels; text is antialiased in grey. The
// output depends only on the recording and the installed fonts.
#include "host/ui/detail/canvas_render.h"

#include "host/base/text.h"
#include "host/ui/detail/cairo_font.h"
#include "host/ui/detail/cairo_paint.h"
#include "host/ui/detail/cairo_util.h"
#include "host/ui/font_metrics.h"

#include <cairo-svg.h>

#include <cmath>
#include <map>
#include <numbers>
#include <regex>

namespace host::detail {

namespace {

// Replays recorded drawing operations through one routine, ReplayOp, onto either an image surface
// kept by CanvasRenderer or an SVG stream that RenderSvg builds in one call. ReplayOp saves the
// context, clips, picks a helper by the operation's kind and restores, so a helper may leave its
// transform, clip, dash, fill rule or operator changed. The current path is not part of what cairo
// saves, so a helper has to end with it empty, or its shape would leak into the next operation.
// Polygons, round rectangles and ovals build one path, fill it while keeping it, then stroke it.
double Centre(int coordinate)
{
    // Pixel 3 spans 3.0 to 4.0 in cairo's coordinates, so its centre is 3.5. A one-pixel stroke
    // along 3.5 covers just that row or column; along 3.0 it would straddle two.
    return coordinate + 0.5;
}

// Sets up the pen; false for a null pen (nothing to stroke).
bool UsePen(cairo_t* cr, const Pen& pen)
{
    if (pen.style == kPenNull)
        return false;
    // A width of 0 or less still draws, as one pixel.
    const int width = std::max(pen.widthPx, 1);
    cairo_set_line_width(cr, width);
    // Butt caps keep a thin line from growing past its end points; round caps add half the width
    // at each end.
    cairo_set_line_cap(cr, width > 1 ? CAIRO_LINE_CAP_ROUND : CAIRO_LINE_CAP_BUTT);
    cairo_set_line_join(cr, width > 1 ? CAIRO_LINE_JOIN_ROUND : CAIRO_LINE_JOIN_MITER);
    // Dashes and dots apply to one-pixel pens only; wider ones draw solid.
    static constexpr double kDash[] = {18, 6};
    static constexpr double kDot[] = {3, 3};
    if (width == 1 && pen.style == kPenDash)
        cairo_set_dash(cr, kDash, 2, 0);
    else if (width == 1 && pen.style == kPenDot)
        cairo_set_dash(cr, kDot, 2, 0);
    else
        cairo_set_dash(cr, nullptr, 0, 0);
    SetSourceRgb(cr, pen.color);
    return true;
}

void StrokeWithPen(cairo_t* cr, const Pen& pen)
{
    if (UsePen(cr, pen))
        cairo_stroke(cr);
    // A null pen skips the stroke and so leaves the path that the fill preserved. Clearing it here
    // covers both cases.
    cairo_new_path(cr);
}

// An 8x8 tile of the hatch lines, repeated from the canvas origin.
SurfacePtr HatchTile(int hatch, Rgb color)
{
    Bitmap tile(8, 8);
    const Rgba ink{color.r, color.g, color.b, 255};
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 8; ++x) {
            // Within the tile "forward" runs from top left to bottom right and "backward" from top
            // right to bottom left. Both carry on unbroken into the neighbouring tiles: backward
            // leaves at (0, 7) and resumes at (7, 0) of the tile diagonally below.
            const bool horizontal = y == 0, vertical = x == 0, forward = x == y,
                       backward = x + y == 7;
            bool on = false;
            switch (hatch) {
                case kHatchHorizontal:
                    on = horizontal;
                    break;
                case kHatchVertical:
                    on = vertical;
                    break;
                case kHatchForwardDiagonal:
                    on = forward;
                    break;
                case kHatchBackwardDiagonal:
                    on = backward;
                    break;
                case kHatchCross:
                    on = horizontal || vertical;
                    break;
                case kHatchDiagonalCross:
                    on = forward || backward;
                    break;
                case kHatchChecker:
                    on = (x + y) % 2 == 0;
                    break;
                // An unknown hatch value falls back to horizontal lines.
                default:
                    on = horizontal;
                    break;
            }
            if (on)
                tile.Set(x, y, ink);
        }
    }
    return SurfaceFromBitmap(tile);
}

// Fills the current path with the brush and keeps the path for an outline.
void FillWithBrush(cairo_t* cr, const Brush& brush, const DrawOp& op)
{
    if (brush.kind == kBrushNull)
        return;
    if (brush.kind == kBrushSolid) {
        SetSourceRgb(cr, brush.color);
        cairo_fill_preserve(cr);
        return;
    }
    // In opaque mode the back colour goes down first, under the hatch. Preserving the path lets
    // the hatch pass fill the same area.
    if (!op.backTransparent) {
        SetSourceRgb(cr, op.backRgb);
        cairo_fill_preserve(cr);
    }
    SurfacePtr tile = HatchTile(brush.hatch, brush.color);
    if (!tile)
        return;
    cairo_pattern_t* pattern = cairo_pattern_create_for_surface(tile.get());
    cairo_pattern_set_extend(pattern, CAIRO_EXTEND_REPEAT);
    cairo_pattern_set_filter(pattern, CAIRO_FILTER_NEAREST);
    // Cairo ties a pattern to the transform in force when it becomes the source. No shape helper
    // has one active here, so the hatch of adjoining shapes lines up. The context takes its own
    // reference, which is why the pattern can be destroyed below.
    cairo_set_source(cr, pattern);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(pattern);
}

// The outline path of a box through the centres of its border pixels.
void BoxOutlinePath(cairo_t* cr, const RectPx& r)
{
    // For left 2 and right 6 the path runs from 2.5 to 5.5, the centres of border pixels 2 and 5;
    // hence the width less one.
    cairo_rectangle(cr, Centre(r.left), Centre(r.top), r.Width() - 1, r.Height() - 1);
}

void EllipsePath(cairo_t* cr, double cx, double cy, double rx, double ry, double from, double to,
                 bool negative)
{
    // Points are transformed as they are added, so the path keeps its elliptical form after the
    // restore, while the later stroke uses the unscaled pen and has an even width.
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    // A zero radius, as in a box one pixel wide, would make the matrix singular and put the
    // context into a lasting error state. The floor of 0.01 prevents that.
    cairo_scale(cr, std::max(rx, 0.01), std::max(ry, 0.01));
    if (negative)
        cairo_arc_negative(cr, 0, 0, 1, from, to);
    else
        cairo_arc(cr, 0, 0, 1, from, to);
    cairo_restore(cr);
}

void DrawLineOp(cairo_t* cr, const DrawOp& op)
{
    // Equal end points must stop here, because the length below would be zero and is divided by.
    if (op.points.size() != 2 || op.points[0] == op.points[1])
        return;
    // From pixel centre to pixel centre, moved back half a pixel so the last pixel is left out.
    const double dx = op.points[1].x - op.points[0].x, dy = op.points[1].y - op.points[0].y;
    const double length = std::hypot(dx, dy);
    // From (0, 0) to (4, 0) the shift is 0.5 in x, so the stroke spans 0.0 to 4.0 and covers
    // pixels 0 to 3, leaving out pixel 4.
    const double bx = 0.5 * dx / length, by = 0.5 * dy / length;
    cairo_move_to(cr, Centre(op.points[0].x) - bx, Centre(op.points[0].y) - by);
    cairo_line_to(cr, Centre(op.points[1].x) - bx, Centre(op.points[1].y) - by);
    StrokeWithPen(cr, op.pen);
}

void DrawPolyOp(cairo_t* cr, const DrawOp& op, bool closed)
{
    if (op.points.size() < 2)
        return;
    cairo_move_to(cr, Centre(op.points[0].x), Centre(op.points[0].y));
    for (std::size_t i = 1; i < op.points.size(); ++i)
        cairo_line_to(cr, Centre(op.points[i].x), Centre(op.points[i].y));
    // An open polyline ignores the brush. Unlike a single line, its stroke ends on the last
    // point's centre without the half-pixel shift.
    if (closed) {
        cairo_close_path(cr);
        // With even-odd filling, regions that the outline encloses twice stay empty, such as the
        // middle of a five-pointed star drawn in one stroke.
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
        FillWithBrush(cr, op.brush, op);
    }
    StrokeWithPen(cr, op.pen);
}

void DrawRectOp(cairo_t* cr, const DrawOp& op)
{
    const RectPx& r = op.rect;
    if (r.IsEmpty())
        return;
    // Without a pen the fill stops one pixel short on the right and bottom, as it always has.
    const bool hasPen = op.pen.style != kPenNull;
    // The fill follows pixel edges, not centres. A box 10 pixels wide fills 10 columns with a pen,
    // whose outline then covers the border, and 9 without one.
    cairo_rectangle(cr, r.left, r.top, r.Width() - (hasPen ? 0 : 1), r.Height() - (hasPen ? 0 : 1));
    FillWithBrush(cr, op.brush, op);
    cairo_new_path(cr);
    BoxOutlinePath(cr, r);
    StrokeWithPen(cr, op.pen);
}

void RoundRectPath(cairo_t* cr, const RectPx& r, SizePx corner)
{
    const double left = Centre(r.left), top = Centre(r.top);
    const double right = left + r.Width() - 1, bottom = top + r.Height() - 1;
    // The corner holds the full size of the corner ellipse, so it is halved, then capped so that
    // opposite corners cannot overlap. A corner of 16 on a box 11 wide gives min(8, 5) = 5.
    const double rx = std::min(corner.cx / 2.0, (right - left) / 2),
                 ry = std::min(corner.cy / 2.0, (bottom - top) / 2);
    constexpr double pi = std::numbers::pi;
    // Starting a new sub-path avoids a line from an earlier current point. After that cairo_arc
    // joins each corner to the previous one by itself, which draws the right, bottom and left
    // sides; closing the path adds the top.
    cairo_new_sub_path(cr);
    EllipsePath(cr, right - rx, top + ry, rx, ry, -pi / 2, 0, false);
    EllipsePath(cr, right - rx, bottom - ry, rx, ry, 0, pi / 2, false);
    EllipsePath(cr, left + rx, bottom - ry, rx, ry, pi / 2, pi, false);
    EllipsePath(cr, left + rx, top + ry, rx, ry, pi, 3 * pi / 2, false);
    cairo_close_path(cr);
}

void DrawShapeOp(cairo_t* cr, const DrawOp& op)
{
    const RectPx& r = op.rect;
    if (r.IsEmpty())
        return;
    // Radii run between the centres of the outermost pixels: a width of 11 gives 5, with the
    // ellipse centred on the sixth column.
    const double rx = (r.Width() - 1) / 2.0, ry = (r.Height() - 1) / 2.0;
    const double cx = Centre(r.left) + rx, cy = Centre(r.top) + ry;
    constexpr double pi = std::numbers::pi;
    if (op.kind == DrawOpKind::RoundRect) {
        RoundRectPath(cr, r, op.corner);
    } else if (op.kind == DrawOpKind::Oval) {
        cairo_new_sub_path(cr);
        EllipsePath(cr, cx, cy, rx, ry, 0, 2 * pi, false);
        cairo_close_path(cr);
    } else {  // Arc: angles of the radial points, drawn counter-clockwise on screen
        if (op.points.size() != 2)
            return;
        // Dividing by the radii turns the point into the unit-circle space that EllipsePath draws
        // in. Only the direction from the centre counts, so the point need not lie on the ellipse.
        auto angleOf = [&](PointPx p) {
            return std::atan2((Centre(p.y) - cy) / std::max(ry, 0.01),
                              (Centre(p.x) - cx) / std::max(rx, 0.01));
        };
        const double from = angleOf(op.points[0]);
        double to = angleOf(op.points[1]);
        // The y axis points down, so falling angles go counter-clockwise on screen. From 0 (right)
        // to pi/2 (bottom), the end becomes -3pi/2 and the arc takes three quarters of a turn over
        // the top.
        if (to >= from)
            to -= 2 * pi;  // the same radial twice draws the whole ellipse
        cairo_new_sub_path(cr);
        EllipsePath(cr, cx, cy, rx, ry, from, to, true);
        // An arc is an open outline, so it returns before the brush is used.
        StrokeWithPen(cr, op.pen);
        return;
    }
    FillWithBrush(cr, op.brush, op);
    StrokeWithPen(cr, op.pen);
}

void DrawFrameBoxOp(cairo_t* cr, const DrawOp& op)
{
    const RectPx& r = op.rect;
    if (r.IsEmpty())
        return;
    // The bars overlap at the corners. They fill solid because the default winding rule is in
    // force; an even-odd rule would leave the corners as holes.
    cairo_rectangle(cr, r.left, r.top, r.Width(), 1);
    cairo_rectangle(cr, r.left, r.bottom - 1, r.Width(), 1);
    cairo_rectangle(cr, r.left, r.top, 1, r.Height());
    cairo_rectangle(cr, r.right - 1, r.top, 1, r.Height());
    FillWithBrush(cr, op.brush, op);
    cairo_new_path(cr);
}

// The border pixels of a checkerboard fixed to the canvas, inverted: drawing it twice removes it.
void DrawFocusBoxOp(cairo_t* cr, const DrawOp& op)
{
    const RectPx& r = op.rect;
    if (r.IsEmpty())
        return;
    // The test uses canvas coordinates, not offsets from the box, so a second drawing of the same
    // box hits the same pixels.
    auto dot = [&](int x, int y) {
        if (((x + y) & 1) == 0)
            cairo_rectangle(cr, x, y, 1, 1);
    };
    for (int x = r.left; x < r.right; ++x) {
        dot(x, r.top);
        if (r.Height() > 1)
            dot(x, r.bottom - 1);
    }
    // The corners belong to the row loop above, so the columns start one pixel in and end one
    // pixel early.
    for (int y = r.top + 1; y < r.bottom - 1; ++y) {
        dot(r.left, y);
        if (r.Width() > 1)
            dot(r.right - 1, y);
    }
    // The difference with white is 255 minus the old channel value: 200 becomes 55, and a second
    // pass brings 200 back.
    cairo_set_operator(cr, CAIRO_OPERATOR_DIFFERENCE);
    SetSourceRgb(cr, {255, 255, 255});
    cairo_fill(cr);
}

void DrawTextOp(cairo_t* cr, const DrawOp& op)
{
    // Cairo applies the last transform to points first: the anchor moves to the origin, then come
    // scaling, turning and the move back. The escapement is in tenths of a degree, so 900 is a
    // quarter turn.
    if (op.code == 0 && (op.font.spec.escapement != 0 || op.scaleX != 1.0)) {
        // Counter-clockwise on screen about the anchor, then scaled along the turned run.
        cairo_translate(cr, op.anchor.x, op.anchor.y);
        cairo_rotate(cr, -op.font.spec.escapement * std::numbers::pi / 1800.0);
        cairo_scale(cr, op.scaleX, 1.0);
        cairo_translate(cr, -op.anchor.x, -op.anchor.y);
    }
    // The clip is set after any turn, so the rectangle turns with the text. An empty rectangle
    // clips everything away.
    if (op.clipToRect) {
        cairo_rectangle(cr, op.rect.left, op.rect.top, std::max(op.rect.Width(), 0),
                        std::max(op.rect.Height(), 0));
        cairo_clip(cr);
    }
    const FontMetricsPx metrics = MeasureFont(op.font);
    const int lineThickness = std::max(1, metrics.emPx / 16);
    for (const TextRun& run : op.runs) {
        // The cell is filled before the font, colour and start point are set, because FillBoxPx
        // replaces both the source colour and the path.
        if (!op.backTransparent && !run.cell.IsEmpty())
            FillBoxPx(cr, run.cell, op.backRgb);
        SelectFont(cr, op.font);
        SetSourceRgb(cr, op.textRgb);
        cairo_move_to(cr, run.baselineStart.x, run.baselineStart.y);
        const std::string utf8 = ToUtf8(run.text);
        cairo_show_text(cr, utf8.c_str());
        cairo_new_path(cr);

        // A descent of 6 puts the underline 2 pixels below the baseline; the minimum of 1 keeps it
        // off the baseline in small fonts.
        const int underlineTop = run.baselineStart.y + std::max(1, metrics.descentPx / 3);
        if (op.font.spec.underline)
            FillBoxPx(cr,
                      {run.cell.left, underlineTop, run.cell.right, underlineTop + lineThickness},
                      op.textRgb);
        if (op.font.spec.strikeOut) {
            const int strikeTop = run.baselineStart.y - metrics.emPx * 3 / 10;
            FillBoxPx(cr, {run.cell.left, strikeTop, run.cell.right, strikeTop + lineThickness},
                      op.textRgb);
        }
        // Underlines a single character. An index outside the text, such as -1, means none.
        if (run.underlineIndex >= 0 && run.underlineIndex < static_cast<int>(run.text.size())) {
            const std::vector<int> advances = MeasureCharAdvances(op.font, run.text);
            int left = run.baselineStart.x;
            // Adds up the advances before the character to find its left edge. With advances 7, 5,
            // 6 and index 2, the line starts 12 pixels after the baseline start and is 6 long.
            for (int i = 0; i < run.underlineIndex; ++i)
                left += advances[static_cast<std::size_t>(i)];
            const int right = left + advances[static_cast<std::size_t>(run.underlineIndex)];
            FillBoxPx(cr, {left, underlineTop, right, underlineTop + lineThickness}, op.textRgb);
        }
    }
}

void DrawBlitOp(cairo_t* cr, const DrawOp& op)
{
    if (!op.image || op.image->IsEmpty() || op.rect.IsEmpty())
        return;
    SurfacePtr source = SurfaceFromBitmap(*op.image);
    if (!source)
        return;
    // After this the image's own pixel coordinates apply: an image 16 wide in a rectangle 32 wide
    // gets a factor of 2. The source must be set afterwards to be stretched too.
    cairo_translate(cr, op.rect.left, op.rect.top);
    cairo_scale(cr, static_cast<double>(op.rect.Width()) / op.image->Width(),
                static_cast<double>(op.rect.Height()) / op.image->Height());
    cairo_set_source_surface(cr, source.get(), 0, 0);
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_NEAREST);
    cairo_rectangle(cr, 0, 0, op.image->Width(), op.image->Height());
    cairo_fill(cr);
}

void ReplayOp(cairo_t* cr, const DrawOp& op);

// Cairo numbers surfaces and images across the whole process, so the same picture would get other
// ids on a second save. Renumbers each kind of id from 1 in the order the ids first appear.
std::string NumberIdsInOrder(const std::string& svg)
{
    // Only ids and references to them, never the base64 of an embedded image.
    static const std::regex kId(R"((id="|#)(surface|image|source)(\d+))");
    // Maps an old id such as "surface12" to its new one, with a separate count for each kind. Ids
    // surface7, image9, surface12 become surface1, image1, surface2.
    std::map<std::string, std::string> renamed;
    std::map<std::string, int> countByKind;
    std::string out;
    out.reserve(svg.size());
    auto last = svg.cbegin();
    for (std::sregex_iterator it(svg.begin(), svg.end(), kId), end; it != end; ++it) {
        const std::smatch& m = *it;
        out.append(last, m[0].first);
        // A definition and its references share one key, so whichever comes first fixes the number
        // and the links stay intact.
        auto [slot, added] = renamed.try_emplace(m.str(2) + m.str(3));
        if (added)
            slot->second = m.str(2) + std::to_string(++countByKind[m.str(2)]);
        out += m.str(1) + slot->second;
        last = m[0].second;
    }
    out.append(last, svg.cend());
    return out;
}

}  // namespace

// Members are destroyed in reverse order, so the context goes before its surface. The context
// stays null if the surface could not be created.
struct CanvasRenderer::Impl {
    SurfacePtr surface;
    ContextPtr cr;
};

// The surface holds a horizontal band of the canvas beginning at row top. With top 100, an
// operation at y 130 lands in surface row 30, so callers draw with whole-picture coordinates.
CanvasRenderer::CanvasRenderer(SizePx size, Rgb background, int top)
    : m_impl(std::make_unique<Impl>())
{
    m_impl->surface.reset(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, std::max(size.cx, 0),
                                                     std::max(size.cy, 0)));
    if (cairo_surface_status(m_impl->surface.get()) != CAIRO_STATUS_SUCCESS)
        return;
    // A whole number of device pixels: the band's pixels are those of the whole picture.
    cairo_surface_set_device_offset(m_impl->surface.get(), 0, -static_cast<double>(top));
    m_impl->cr.reset(cairo_create(m_impl->surface.get()));
    SetSourceRgb(m_impl->cr.get(), background);
    cairo_paint(m_impl->cr.get());
}

CanvasRenderer::~CanvasRenderer() = default;

bool CanvasRenderer::IsValid() const
{
    // A cairo context keeps its first error, so one failed operation makes this false from then on
    // and Draw skips whatever follows.
    return m_impl->cr && cairo_status(m_impl->cr.get()) == CAIRO_STATUS_SUCCESS;
}

void CanvasRenderer::Draw(const DrawOp& op)
{
    if (IsValid())
        ReplayOp(m_impl->cr.get(), op);
}

Bitmap CanvasRenderer::Snapshot() const
{
    if (!m_impl->surface)
        return {};
    return BitmapFromSurface(m_impl->surface.get());
}

bool CanvasRenderer::ReadRow(int y, std::span<Rgba> row) const
{
    if (!m_impl->surface)
        return false;
    // Finishes pending drawing so that the pixel memory is current before it is read directly.
    cairo_surface_flush(m_impl->surface.get());
    return SurfaceRow(m_impl->surface.get(), y, row);
}

Result<std::vector<std::byte>> CanvasRenderer::EncodePng() const
{
    if (!m_impl->surface)
        return Error{Status::InvalidInput, L"PNG: cannot encode an empty image"};
    return EncodeSurfacePng(m_impl->surface.get());
}

std::optional<std::string> RenderSvg(SizePx size, Rgb background, std::span<const DrawOp> ops)
{
    // Declared before the surface so that it outlives it: the surface writes here through the
    // callback and may still do so while being destroyed on an early return.
    std::string svg;
    const auto append = [](void* closure, const unsigned char* data, unsigned int length) {
        static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
        return CAIRO_STATUS_SUCCESS;
    };
    SurfacePtr surface(cairo_svg_surface_create_for_stream(append, &svg, std::max(size.cx, 0),
                                                           std::max(size.cy, 0)));
    if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS)
        return std::nullopt;
    cairo_svg_surface_restrict_to_version(surface.get(), CAIRO_SVG_VERSION_1_1);
    cairo_svg_surface_set_document_unit(surface.get(), CAIRO_SVG_UNIT_PX);
    {
        // The inner scope releases the context before the surface is finished.
        ContextPtr cr(cairo_create(surface.get()));
        SetSourceRgb(cr.get(), background);
        cairo_paint(cr.get());
        for (const DrawOp& op : ops)
            ReplayOp(cr.get(), op);
        if (cairo_status(cr.get()) != CAIRO_STATUS_SUCCESS)
            return std::nullopt;
    }
    // Finishing writes the rest of the document, so the string is complete only after this call,
    // and the status check below also catches late errors.
    cairo_surface_finish(surface.get());
    if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS)
        return std::nullopt;
    return NumberIdsInOrder(svg);
}

namespace {

// An empty clip list means that nothing is visible, not that drawing is unclipped.
void ReplayOp(cairo_t* cr, const DrawOp& op)
{
    if (op.clip.empty())
        return;
    cairo_save(cr);
    // The boxes go into one path, so the clip is their union.
    for (const RectPx& box : op.clip)
        cairo_rectangle(cr, box.left, box.top, box.Width(), box.Height());
    cairo_clip(cr);
    cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
    switch (op.kind) {
        case DrawOpKind::Line:
            DrawLineOp(cr, op);
            break;
        case DrawOpKind::Polyline:
            DrawPolyOp(cr, op, false);
            break;
        case DrawOpKind::Polygon:
            DrawPolyOp(cr, op, true);
            break;
        case DrawOpKind::Rect:
            DrawRectOp(cr, op);
            break;
        case DrawOpKind::RoundRect:
        case DrawOpKind::Oval:
        case DrawOpKind::Arc:
            DrawShapeOp(cr, op);
            break;
        // Fills the full rectangle whatever the pen, unlike Rect, which depends on it.
        case DrawOpKind::FillBox:
            if (!op.rect.IsEmpty()) {
                cairo_rectangle(cr, op.rect.left, op.rect.top, op.rect.Width(), op.rect.Height());
                FillWithBrush(cr, op.brush, op);
                cairo_new_path(cr);
            }
            break;
        case DrawOpKind::FrameBox:
            DrawFrameBoxOp(cr, op);
            break;
        case DrawOpKind::FocusBox:
            DrawFocusBoxOp(cr, op);
            break;
        case DrawOpKind::EdgeFrame:
            DrawEdgeBorders(cr, op.rect, op.code, op.flags);
            break;
        case DrawOpKind::Frame3d:
            DrawFrame3d(cr, op.rect, op.colors[0], op.colors[1]);
            break;
        case DrawOpKind::ControlPart:
            DrawPart(cr, op.rect, op.code, op.flags);
            break;
        case DrawOpKind::Text:
            DrawTextOp(cr, op);
            break;
        case DrawOpKind::Blit:
            DrawBlitOp(cr, op);
            break;
    }
    cairo_restore(cr);
}

}  // namespace

}  // namespace host::detail
