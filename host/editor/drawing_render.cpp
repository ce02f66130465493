// Drawing pictures: the canvas painter and the extents collector over the entity walk, and the
// PNG renderer that puts them together.
#include "host/editor/drawing_render.h"

#include "host/base/paths.h"
#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/text_metrics.h"
#include "host/db/open.h"
#include "host/editor/detail/drawing_sink.h"
#include "host/geom/matrix.h"
#include "host/ui/canvas.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <vector>

namespace host {
namespace {

// CAD text height is the height of the capitals; the canvas fonts (Noto) have capitals about
// 0.73 of their em.
constexpr double kCapHeightPerEm = 0.73;
// Farther than this from the canvas, pixel coordinates are clamped so they stay integers.
constexpr double kMaxPixel = 1.0e6;
// Margin around fitted extents, as a share of their size on every side.
constexpr double kFitMargin = 0.05;

Rgb ForegroundFor(Rgb background)
{
    const int luminance = (background.r * 299 + background.g * 587 + background.b * 114) / 1000;
    return luminance >= 128 ? Rgb{0, 0, 0} : Rgb{255, 255, 255};
}

class CanvasPainter final : public detail::DrawingSink {
public:
    CanvasPainter(Canvas& canvas, const Matrix3d& worldToPixel)
        : m_canvas(canvas), m_toPixel(worldToPixel)
    {
    }

    void Path(std::span<const Point3d> points, bool closed, Rgb color) override
    {
        std::vector<PointPx> px = ToPixels(points);
        if (px.size() == 1) {
            Dot(points.front(), color);
            return;
        }
        if (closed && px.size() > 2)
            px.push_back(px.front());
        m_canvas.Use(Pen{kPenSolid, 1, color});
        m_canvas.DrawPolyline(px);
    }

    void Fill(std::span<const Point3d> outline, Rgb color) override
    {
        const std::vector<PointPx> px = ToPixels(outline);
        if (px.size() < 3) {
            Path(outline, false, color);
            return;
        }
        m_canvas.Use(Pen{kPenSolid, 1, color});
        m_canvas.Use(SolidBrush(color));
        m_canvas.DrawPolygon(px);
    }

    void Dot(const Point3d& at, Rgb color) override
    {
        const PointPx p = ToPixel(at);
        m_canvas.FillSolid({p.x, p.y, p.x + 1, p.y + 1}, color);  // one pixel, as points show
    }

    // Clipped to the canvas in pixels (Liang-Barsky), so no far-off coordinates are drawn.
    void Unbounded(const Point3d& base, const Vector3d& direction, bool oneWay,
                   Rgb color) override
    {
        const Point3d from = m_toPixel * base;
        const Vector3d along = m_toPixel * direction;
        if (!std::isfinite(from.x) || !std::isfinite(from.y) || (along.x == 0 && along.y == 0))
            return;
        const SizePx size = m_canvas.Size();
        double lo = oneWay ? 0.0 : -std::numeric_limits<double>::infinity();
        double hi = std::numeric_limits<double>::infinity();
        const double starts[] = {from.x, from.y};
        const double steps[] = {along.x, along.y};
        const double limits[] = {static_cast<double>(size.cx), static_cast<double>(size.cy)};
        for (int axis = 0; axis < 2; ++axis) {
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
        m_canvas.Use(Pen{kPenSolid, 1, color});
        const PointPx px[] = {ToPixel(ends[0], true), ToPixel(ends[1], true)};
        m_canvas.DrawPolyline(px);
    }
    void Label(const detail::TextLabel& label, Rgb color) override
    {
        const Point3d anchor = m_toPixel * label.anchor;
        const Vector3d along = m_toPixel * label.xAxis;
        const Vector3d up = m_toPixel * label.yAxis;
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
        font.escapement = static_cast<int>(std::lround(angleDeg * 10.0)) % 3600;

        unsigned align = text_align::kLeft;
        if (label.horz == detail::TextLabel::Horz::Center)
            align = text_align::kCenter;
        else if (label.horz == detail::TextLabel::Horz::Right)
            align = text_align::kRight;
        if (label.vert == detail::TextLabel::Vert::Baseline)
            align |= text_align::kBaseline;
        else if (label.vert == detail::TextLabel::Vert::Bottom)
            align |= text_align::kBottom;
        else
            align |= text_align::kTop;

        const int level = m_canvas.PushState();
        m_canvas.Use(Font{font});
        m_canvas.SetTextRgb(color);
        m_canvas.SetBackTransparent(true);
        m_canvas.SetTextAlign(align);
        m_canvas.DrawTextAt(ToPixel(anchor, true), label.text);
        m_canvas.PopState(level);
    }

private:
    PointPx ToPixel(const Point3d& p, bool alreadyPixels = false) const
    {
        const Point3d q = alreadyPixels ? p : m_toPixel * p;
        auto clamp = [](double v) {
            if (!std::isfinite(v))
                return 0;
            return static_cast<int>(std::lround(std::clamp(v, -kMaxPixel, kMaxPixel)));
        };
        return {clamp(q.x), clamp(q.y)};
    }

    // Consecutive points on the same pixel collapse into one.
    std::vector<PointPx> ToPixels(std::span<const Point3d> points) const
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

    Canvas& m_canvas;
    Matrix3d m_toPixel;
};

class ExtentsCollector final : public detail::DrawingSink {
public:
    void Path(std::span<const Point3d> points, bool, Rgb) override
    {
        for (const Point3d& p : points)
            m_box.AddPoint({p.x, p.y});
    }
    void Fill(std::span<const Point3d> outline, Rgb color) override { Path(outline, true, color); }
    void Dot(const Point3d& at, Rgb) override { m_box.AddPoint({at.x, at.y}); }

    // The box of the approximate glyphs the database measures texts with.
    void Label(const detail::TextLabel& label, Rgb) override
    {
        const double width = textmetrics::ApproxWidth(label.text, 1.0, 1.0);
        double left = 0.0;
        if (label.horz == detail::TextLabel::Horz::Center)
            left = -width / 2;
        else if (label.horz == detail::TextLabel::Horz::Right)
            left = -width;
        double bottom = 0.0;
        if (label.vert == detail::TextLabel::Vert::Bottom)
            bottom = 0.3;
        else if (label.vert == detail::TextLabel::Vert::Top)
            bottom = -1.0;
        for (double x : {left, left + width}) {
            for (double y : {bottom - 0.3, bottom + 1.0}) {
                const Point3d p = label.anchor + label.xAxis * x + label.yAxis * y;
                m_box.AddPoint({p.x, p.y});
            }
        }
    }

    const Extents2d& Box() const { return m_box; }

private:
    Extents2d m_box;
};

}  // namespace

void PaintEntities(const Database& db, const ObjectIdList& ids, Canvas& canvas,
                   const Matrix3d& worldToPixel, Rgb background)
{
    CanvasPainter painter(canvas, worldToPixel);
    detail::WalkEntities(db, ids, painter, ForegroundFor(background));
}

Extents2d DrawnExtents(const Database& db, const ObjectIdList& ids)
{
    ExtentsCollector collector;
    detail::WalkEntities(db, ids, collector, Rgb{0, 0, 0});
    return collector.Box();
}

Matrix3d WindowToPixel(const Extents2d& window, SizePx size)
{
    const double widthWorld = std::max(window.Max().x - window.Min().x, 1e-9);
    const double heightWorld = std::max(window.Max().y - window.Min().y, 1e-9);
    const double scale = std::min(size.cx / widthWorld, size.cy / heightWorld);
    const double centerX = (window.Min().x + window.Max().x) / 2;
    const double centerY = (window.Min().y + window.Max().y) / 2;
    Matrix3d m = Matrix3d::Identity();
    m(0, 0) = scale;
    m(0, 3) = size.cx / 2.0 - centerX * scale;
    m(1, 1) = -scale;
    m(1, 3) = size.cy / 2.0 + centerY * scale;
    return m;
}

namespace {

enum class PictureFormat { Png, Svg };

Status RenderDrawingAs(const Database& db, const DrawingPicture& picture,
                       const std::filesystem::path& path, PictureFormat format)
{
    if (picture.size.cx < 1 || picture.size.cy < 1)
        return Status::InvalidInput;
    if (picture.window && !picture.window->IsValid())
        return Status::InvalidInput;
    auto block =
        OpenForRead<BlockRecord>(picture.block.IsNull() ? db.ModelSpaceId() : picture.block);
    if (!block)
        return block.status();
    if (block->GetDatabase() != &db)
        return Status::WrongKind;
    const ObjectIdList ids = block->EntityIds();
    block.Close();

    Extents2d window;
    if (picture.window) {
        window = *picture.window;
    } else {
        window = DrawnExtents(db, ids);
        if (window.IsValid()) {
            // A single point or a straight horizontal or vertical run still gets a margin.
            const double sizeWorld =
                std::max({window.Max().x - window.Min().x, window.Max().y - window.Min().y, 1e-6});
            window.Expand(sizeWorld * kFitMargin);
        }
    }

    Canvas canvas(picture.size.cx, picture.size.cy, picture.background);
    if (window.IsValid())
        PaintEntities(db, ids, canvas, WindowToPixel(window, picture.size), picture.background);
    const bool written = format == PictureFormat::Svg ? canvas.SaveSvg(PathToText(path))
                                                      : canvas.SavePng(PathToText(path));
    return written ? Status::Ok : Status::WriteFailed;
}

}  // namespace

Status RenderDrawing(const Database& db, const DrawingPicture& picture,
                     const std::filesystem::path& pngPath)
{
    return RenderDrawingAs(db, picture, pngPath, PictureFormat::Png);
}

Status RenderDrawingSvg(const Database& db, const DrawingPicture& picture,
                        const std::filesystem::path& svgPath)
{
    return RenderDrawingAs(db, picture, svgPath, PictureFormat::Svg);
}

}  // namespace host
