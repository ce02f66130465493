// Painting world-drawing primitives onto a canvas, measuring them, and pictures of one entity.
#include "host/editor/canvas_world_draw.h"

#include "host/base/paths.h"
#include "host/db/entities/text_metrics.h"
#include "host/db/entity.h"
#include "host/db/object.h"
#include "host/editor/drawing_render.h"
#include "host/ui/aci_colors.h"
#include "host/ui/canvas.h"
#include "host/ui/color_contrast.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace host {

namespace {

// CAD text height is the height of the capitals; the canvas fonts (Noto) have capitals about
// 0.73 of their em.
constexpr double kCapHeightPerEm = 0.73;
// Farther than this from the canvas, pixel coordinates are clamped so they stay integers.
constexpr double kMaxPixel = 1.0e6;

// A pattern shorter than this many pixels draws solid: its dashes would merge anyway.
constexpr double kMinPatternPx = 4.0;
// A path that would need more pieces than this draws solid rather than stall the picture.
constexpr double kMaxDashPieces = 200000.0;

// The pieces of a path (in pixels) that a dash pattern (in pixels) inks, the pattern starting
// afresh at the path's first point and running on across its corners. A dot is a one-point
// piece.
std::vector<std::vector<Point3d>> DashPieces(std::span<const Point3d> path,
                                             std::span<const double> dashes)
{
    // Walks the path once, with index naming the current pattern element and left what it still
    // has to cover. Positive elements ink, negative ones skip and zero ones make a dot. A pattern
    // of 6, -3 along 20 pixels gives the pieces 0 to 6, 9 to 15 and 18 to 20, the last cut short
    // by the path's end.
    std::vector<std::vector<Point3d>> pieces;
    std::vector<Point3d> current;
    std::size_t index = 0;
    double left = 0.0;  // what remains of the current element
    auto enter = [&](const Point3d& at) {
        left = std::fabs(dashes[index]);
        if (dashes[index] > 0.0)
            current.push_back(at);
        else if (dashes[index] == 0.0)
            pieces.push_back({at});
    };
    auto leave = [&](const Point3d& at) {
        if (dashes[index] > 0.0) {
            current.push_back(at);
            pieces.push_back(std::move(current));
            current.clear();
        }
        index = (index + 1) % dashes.size();
        enter(at);
    };
    // Reads the first point and the first element unchecked, so both spans must be non-empty;
    // DrawDashed sees to that.
    enter(path.front());
    for (std::size_t i = 1; i < path.size(); ++i) {
        Point3d from = path[i - 1];
        const Point3d& to = path[i];
        double length = std::hypot(to.x - from.x, to.y - from.y);
        // The pattern has length, so each turn through it moves on along the path.
        while (left <= length) {
            const double t = length > 0.0 ? left / length : 0.0;
            from = {from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t, 0.0};
            length -= left;
            leave(from);
        }
        // The unfinished element carries over the corner with what the segment left of it, and a
        // dash takes the corner as a vertex so that it bends there instead of breaking.
        left -= length;
        if (dashes[index] > 0.0)
            current.push_back(to);
    }
    if (current.size() > 1)
        pieces.push_back(std::move(current));
    return pieces;
}

Rgb ForegroundFor(Rgb background)
{
    // The weights add up to 1000, so the result stays within 0 to 255. Pure red gives 76 and gets
    // white, pure green gives 149 and gets black.
    const int luminance = (background.r * 299 + background.g * 587 + background.b * 114) / 1000;
    return luminance >= 128 ? Rgb{0, 0, 0} : Rgb{255, 255, 255};
}

}  // namespace

int LineWeightPx(LineWeight weight, double pixelsPerMm)
{
    // Negative weights count as 0 and so end at the one-pixel minimum. At the default resolution a
    // weight of 50 is 0.5 mm, or 1.89 pixels, and rounds to 2; the result is held to at most 100.
    const double px = std::max(static_cast<int>(weight), 0) / 100.0 * pixelsPerMm;
    if (!std::isfinite(px))
        return 1;
    return static_cast<int>(std::clamp(std::lround(px), 1L, 100L));
}

CanvasWorldDraw::CanvasWorldDraw(Canvas& canvas, const Matrix3d& worldToPixel, const Database* db,
                                 Rgb background, double pixelsPerMm)
    : DrawContext(db), m_canvas(canvas), m_toPixel(worldToPixel),
      m_foreground(ForegroundFor(background)), m_background(background),
      m_pixelsPerMm(pixelsPerMm)
{
    ViewportInfo viewport;
    viewport.worldToEye = Matrix3d::Identity();
    viewport.worldToPixel = worldToPixel;
    // The length of the matrix's first column is how many pixels one world unit along X covers;
    // its inverse is the world size of a pixel. A zero column falls back to 1 rather than dividing
    // by zero.
    const double scale = std::hypot(worldToPixel(0, 0), worldToPixel(1, 0));
    viewport.pixelSize = scale > 0 ? 1.0 / scale : 1.0;
    SetViewport(viewport);
}

Rgb CanvasWorldDraw::RgbOf(const DrawLook& look) const
{
    Rgb color = m_foreground;
    if (look.color.IsTrueColor()) {
        const std::uint32_t rgb = look.color.TrueColor();
        color = {static_cast<std::uint8_t>(rgb >> 16), static_cast<std::uint8_t>(rgb >> 8),
                 static_cast<std::uint8_t>(rgb)};
    } else if (const int index = look.color.Index(); index != 7 && index >= 1 && index <= 255) {
        // Index 7 (and what has no index) is "the other colour than the background": black on
        // white, white on black.
        color = AciToRgb(index);
    }
    return m_minContrast > 1.0 ? WithContrast(color, m_background, m_minContrast) : color;
}

Pen CanvasWorldDraw::PenOf(const DrawLook& look) const
{
    return Pen{kPenSolid, LineWeightPx(look.weightDrawn, m_pixelsPerMm), RgbOf(look)};
}

void CanvasWorldDraw::FillDot(const PointPx& at, const Pen& pen)
{
    // An odd width is centred on the pixel; an even one has its extra pixel to the right and
    // below. A width of 4 at x = 10 runs from 9 to 13.
    const int before = (pen.widthPx - 1) / 2;
    const int left = at.x - before, top = at.y - before;
    m_canvas.FillSolid({left, top, left + pen.widthPx, top + pen.widthPx}, pen.color);
}

PointPx CanvasWorldDraw::ToPixel(const Point3d& p, bool alreadyPixels) const
{
    const Point3d q = alreadyPixels ? p : m_toPixel * p;
    auto clamp = [](double v) {
        // Non-finite values become 0, because std::clamp would let NaN through and rounding it
        // gives no meaningful integer. Clamping before rounding keeps the result within int.
        if (!std::isfinite(v))
            return 0;
        return static_cast<int>(std::lround(std::clamp(v, -kMaxPixel, kMaxPixel)));
    };
    return {clamp(q.x), clamp(q.y)};
}

// Consecutive points on the same pixel collapse into one.
std::vector<PointPx> CanvasWorldDraw::ToPixels(std::span<const Point3d> points) const
{
    std::vector<PointPx> px;
    px.reserve(points.size());
    for (const Point3d& p : points) {
        const PointPx q = ToPixel(p);
        if (px.empty() || !(px.back() == q))
            px.push_back(q);
    }
    return px;
}

void CanvasWorldDraw::OnPath(std::span<const Point3d> points, bool closed, const DrawLook& look)
{
    if (!look.dashes.empty() && points.size() > 1 && DrawDashed(points, closed, look))
        return;
    std::vector<PointPx> px = ToPixels(points);
    if (px.size() == 1) {
        OnDot(points.front(), look);
        return;
    }
    if (closed && px.size() > 2)
        px.push_back(px.front());
    m_canvas.Use(PenOf(look));
    m_canvas.DrawPolyline(px);
}

bool CanvasWorldDraw::DrawDashed(std::span<const Point3d> points, bool closed,
                                 const DrawLook& look)
{
    const double scale = std::hypot(m_toPixel(0, 0), m_toPixel(1, 0));
    std::vector<double> dashesPx;
    double patternPx = 0.0;
    for (double dash : look.dashes) {
        dashesPx.push_back(dash * scale);
        patternPx += std::fabs(dash * scale);
    }
    // A pattern of 12, -6 at 0.1 pixels per unit is 1.8 pixels long and is left solid; at 0.5 it
    // is 9 and is dashed. This test also turns away an all-zero pattern, which would never advance
    // in DashPieces.
    if (!std::isfinite(patternPx) || patternPx < kMinPatternPx)
        return false;
    std::vector<Point3d> path;
    path.reserve(points.size() + 1);
    double lengthPx = 0.0;
    for (const Point3d& p : points) {
        const Point3d q = m_toPixel * p;
        // An infinite segment would never be used up by the pattern, so a path with such a point
        // is left to OnPath's solid drawing, where ToPixel bounds it.
        if (!std::isfinite(q.x) || !std::isfinite(q.y))
            return false;
        if (!path.empty())
            lengthPx += std::hypot(q.x - path.back().x, q.y - path.back().y);
        path.push_back(q);
    }
    if (closed && points.size() > 2) {
        lengthPx += std::hypot(path.front().x - path.back().x, path.front().y - path.back().y);
        path.push_back(path.front());
    }
    // The piece count is estimated before any piece is made: a path of 1,000,000 pixels with a
    // 9-pixel pattern of two elements would take about 222,222 and draws solid.
    if (lengthPx / patternPx * static_cast<double>(dashesPx.size()) > kMaxDashPieces)
        return false;
    const Pen pen = PenOf(look);
    m_canvas.Use(pen);
    for (const std::vector<Point3d>& piece : DashPieces(path, dashesPx)) {
        if (piece.size() == 1) {
            FillDot(ToPixel(piece.front(), true), pen);
            continue;
        }
        std::vector<PointPx> px;
        for (const Point3d& p : piece) {
            const PointPx q = ToPixel(p, true);
            if (px.empty() || !(px.back() == q))
                px.push_back(q);
        }
        if (px.size() == 1)
            FillDot(px[0], pen);
        else
            m_canvas.DrawPolyline(px);
    }
    return true;
}

void CanvasWorldDraw::OnFill(std::span<const Point3d> outline, const DrawLook& look)
{
    const std::vector<PointPx> px = ToPixels(outline);
    // Fewer than three pixels enclose no area, so a sliver is drawn as an open line or a dot
    // rather than vanishing.
    if (px.size() < 3) {
        OnPath(outline, false, look);
        return;
    }
    const Rgb color = RgbOf(look);
    m_canvas.Use(Pen{kPenSolid, 1, color});
    m_canvas.Use(SolidBrush(color));
    m_canvas.DrawPolygon(px);
}

void CanvasWorldDraw::OnDot(const Point3d& at, const DrawLook& look)
{
    FillDot(ToPixel(at), PenOf(look));  // as wide as a line of its weight
}

// Liang-Barsky clipping against the canvas, in pixels.
void CanvasWorldDraw::OnUnbounded(const Point3d& base, const Vector3d& direction, bool oneWay,
                                  const DrawLook& look)
{
    const Point3d from = m_toPixel * base;
    const Vector3d along = m_toPixel * direction;
    if (!std::isfinite(from.x) || !std::isfinite(from.y) || (along.x == 0 && along.y == 0))
        return;
    const SizePx size = m_canvas.Size();
    // Points on the line are from + along * t, and lo to hi is the range of t still inside. A ray
    // starts at t = 0, a full line at minus infinity. In pixels, a ray from (-50, 100) along (1,
    // 0) on a 400 by 300 canvas gets t from 50 to 450 and is drawn from (0, 100) to (400, 100).
    double lo = oneWay ? 0.0 : -std::numeric_limits<double>::infinity();
    double hi = std::numeric_limits<double>::infinity();
    const double starts[] = {from.x, from.y};
    const double steps[] = {along.x, along.y};
    const double limits[] = {static_cast<double>(size.cx), static_cast<double>(size.cy)};
    for (int axis = 0; axis < 2; ++axis) {
        // A line parallel to this axis has no step to divide by: it is either wholly outside the
        // canvas or not limited by this axis. The other step is non-zero by the check above, so lo
        // and hi both end up bounded.
        if (steps[axis] == 0) {
            if (starts[axis] < 0 || starts[axis] > limits[axis])
                return;
            continue;
        }
        double t0 = (0 - starts[axis]) / steps[axis];
        double t1 = (limits[axis] - starts[axis]) / steps[axis];
        if (t0 > t1)
            std::swap(t0, t1);
        lo = std::max(lo, t0);
        hi = std::min(hi, t1);
    }
    if (lo > hi)
        return;
    const Point3d ends[] = {from + along * lo, from + along * hi};
    m_canvas.Use(PenOf(look));
    const PointPx px[] = {ToPixel(ends[0], true), ToPixel(ends[1], true)};
    m_canvas.DrawPolyline(px);
}

void CanvasWorldDraw::OnText(const DrawnText& text, const DrawLook& look)
{
    const Point3d anchor = m_toPixel * text.anchor;
    const Vector3d along = m_toPixel * text.xAxis;
    const Vector3d up = m_toPixel * text.yAxis;
    const double heightPx = std::hypot(up.x, up.y);
    const int emPx = static_cast<int>(std::lround(heightPx / kCapHeightPerEm));
    if (emPx < 1 || !std::isfinite(heightPx))
        return;
    // Pixel Y runs down, so the angle seen on screen is measured against -y.
    double angleDeg = std::atan2(-along.y, along.x) * 180.0 / std::numbers::pi;
    if (angleDeg < 0)
        angleDeg += 360.0;
    FontSpec font;
    font.height = -emPx;
    // The escapement is in tenths of a degree. The modulo is needed because 359.97 degrees rounds
    // to 3600, which must become 0.
    font.escapement = static_cast<int>(std::lround(angleDeg * 10.0)) % 3600;

    unsigned align = text_align::kLeft;
    if (text.look.horz == TextLook::Horz::Center)
        align = text_align::kCenter;
    else if (text.look.horz == TextLook::Horz::Right)
        align = text_align::kRight;
    if (text.look.vert == TextLook::Vert::Baseline)
        align |= text_align::kBaseline;
    else if (text.look.vert == TextLook::Vert::Bottom)
        align |= text_align::kBottom;
    else
        align |= text_align::kTop;

    const int level = m_canvas.PushState();
    m_canvas.Use(Font{font});
    m_canvas.SetTextRgb(RgbOf(look));
    m_canvas.SetBackTransparent(true);
    m_canvas.SetTextAlign(align);
    // The font gives the glyphs their natural width; the text's width factor narrows them, and
    // the run never runs past the box the database measures the text with (what the hatching
    // and the extents go by).
    const double alongPx = std::hypot(along.x, along.y);
    // With an X axis of 16 pixels and a height of 20 the factor is 0.8. A natural width of 120
    // would become 96; if the box is 80, the factor drops to 80 / 120, about 0.67.
    double scaleX = heightPx > 0.0 ? alongPx / heightPx : 1.0;
    const int naturalPx = m_canvas.MeasureText(text.text).cx;
    const double boxPx = textmetrics::ApproxWidth(text.text, 1.0, 1.0) * alongPx;
    if (naturalPx > 0 && naturalPx * scaleX > boxPx)
        scaleX = boxPx / naturalPx;
    m_canvas.DrawTextAt(ToPixel(anchor, true), text.text, scaleX);
    m_canvas.PopState(level);
}

// ---- extents ----

int CanvasWorldDraw::CircleSamples(const Vector3d& xAxis, const Vector3d& yAxis) const
{
    const Vector3d x = m_toPixel * xAxis;
    const Vector3d y = m_toPixel * yAxis;
    const double radiusPx = std::max(std::hypot(x.x, x.y), std::hypot(y.x, y.y));
    // A chord of n to the turn lies radius (1 - cos(pi / n)) inside the circle.
    int samples = 8;
    // Doubling from 8, a radius of 100 pixels misses by 7.6, 1.9, 0.48 and then 0.12, and so gets
    // 64 points. The count stops at 128 however large the circle is.
    while (samples < 128 && radiusPx * (1.0 - std::cos(std::numbers::pi / samples)) > 0.2)
        samples *= 2;
    return samples;
}

bool ExtentsWorldDraw::OnCircle(const Point3d& centre, const Vector3d& xAxis,
                                const Vector3d& yAxis, const DrawLook&)
{
    // Over a full turn, centre + xAxis cos + yAxis sin strays from the centre by at most the
    // hypotenuse of the two axes' components in each direction. Axes (3, 0) and (4, 2) give a half
    // width of 5 and a half height of 2.
    const double halfWidth = std::hypot(xAxis.x, yAxis.x);
    const double halfHeight = std::hypot(xAxis.y, yAxis.y);
    m_box.AddPoint({centre.x - halfWidth, centre.y - halfHeight});
    m_box.AddPoint({centre.x + halfWidth, centre.y + halfHeight});
    return true;
}

void ExtentsWorldDraw::OnPath(std::span<const Point3d> points, bool, const DrawLook&)
{
    for (const Point3d& p : points)
        m_box.AddPoint({p.x, p.y});
}

void ExtentsWorldDraw::OnFill(std::span<const Point3d> outline, const DrawLook& look)
{
    OnPath(outline, true, look);
}

void ExtentsWorldDraw::OnDot(const Point3d& at, const DrawLook&)
{
    m_box.AddPoint({at.x, at.y});
}

// The box of the approximate glyphs the database measures texts with.
void ExtentsWorldDraw::OnText(const DrawnText& text, const DrawLook&)
{
    const double width = textmetrics::ApproxWidth(text.text, 1.0, 1.0);
    double left = 0.0;
    if (text.look.horz == TextLook::Horz::Center)
        left = -width / 2;
    else if (text.look.horz == TextLook::Horz::Right)
        left = -width;
    double bottom = 0.0;
    if (text.look.vert == TextLook::Vert::Bottom)
        bottom = 0.3;
    else if (text.look.vert == TextLook::Vert::Top)
        bottom = -1.0;
    // With bottom as the baseline, y covers -0.3 to 1.0 for baseline text, 0 to 1.3 for bottom and
    // -1.3 to 0 for top, in units of the text's own Y axis. All four corners are transformed,
    // since with turned text a different one can be outermost on each side.
    for (double x : {left, left + width}) {
        for (double y : {bottom - 0.3, bottom + 1.0}) {
            const Point3d p = text.anchor + text.xAxis * x + text.yAxis * y;
            m_box.AddPoint({p.x, p.y});
        }
    }
}

// ---- one entity as a picture ----

Status RenderEntityPng(const Entity& entity, const EntityPicture& picture,
                       const std::filesystem::path& pngPath)
{
    if (picture.size.cx < 1 || picture.size.cy < 1)
        return Status::InvalidInput;
    if (picture.window && !picture.window->IsValid())
        return Status::InvalidInput;
    const Database* db = picture.db != nullptr ? picture.db : entity.GetDatabase();
    Extents2d window;
    if (picture.window) {
        window = *picture.window;
    } else {
        // The measuring pass runs only when no window is given, and gets the same dragging flag as
        // the painting pass, since an entity may draw itself differently while dragged.
        ExtentsWorldDraw measure(db);
        measure.SetDragging(picture.dragging);
        measure.Draw(entity);
        window = measure.Box();
        if (!window.IsValid())
            return Status::NullExtents;
        window = FitWindow(window);
    }
    Canvas canvas(picture.size.cx, picture.size.cy, picture.background);
    CanvasWorldDraw draw(canvas, WindowToPixel(window, picture.size), db, picture.background);
    draw.SetDragging(picture.dragging);
    // With a given window nothing checks that the entity lies in it, so the result may be an empty
    // picture and still Ok.
    draw.Draw(entity);
    return canvas.SavePng(PathToText(pngPath)) ? Status::Ok : Status::WriteFailed;
}

}  // namespace host
