// Logical-to-pixel mapping and the drawing calls of DeviceContext.
#include "host/ui/device_context.h"

#include "host/ui/canvas.h"

#include <cmath>
#include <cstdlib>

namespace host {
namespace {

// Halves round away from zero: 2.5 gives 3 and -2.5 gives -3.
int Round(double value)
{
    return static_cast<int>(std::lround(value));
}

bool UsesExtents(MapMode mode)
{
    return mode == MapMode::Isotropic || mode == MapMode::Anisotropic;
}

// A nonzero length keeps at least one pixel.
int KeepNonzero(double scaled, int logical)
{
    // A length of 5 scaled to 0.3 becomes 1, and -12 scaled to -0.2 becomes -1, so the sign of the
    // logical value survives. A logical 0 stays 0.
    const int rounded = Round(scaled);
    if (rounded == 0 && logical != 0)
        return logical < 0 ? -1 : 1;
    return rounded;
}

}  // namespace

DeviceContext::DeviceContext(Canvas& canvas) : m_canvas(&canvas)
{
    // Starting from the canvas's current pen, font and point means that a later change of mapping
    // reapplies those instead of replacing them with defaults. The canvas is only pointed to, so
    // it must outlive this object.
    m_state.pen = canvas.CurrentPen();
    m_state.font = canvas.CurrentFont().spec;
    m_state.position = canvas.CurrentPoint();
}

DeviceContext::~DeviceContext() = default;

int DeviceContext::Save()
{
    State saved = m_state;
    // The canvas level is stored in the saved copy, not in the live state, so Restore can unwind
    // the canvas to the matching point. The returned level counts from 1.
    saved.canvasLevel = m_canvas->PushState();
    m_saved.push_back(saved);
    return static_cast<int>(m_saved.size());
}

bool DeviceContext::Restore(int level)
{
    // -1 means the latest save; with nothing saved it becomes 0 and is refused below.
    if (level == -1)
        level = static_cast<int>(m_saved.size());
    if (level < 1 || level > static_cast<int>(m_saved.size()))
        return false;
    // The copy is taken before the resize destroys the entry. The chosen level and all later ones
    // go: after three saves, Restore(2) leaves one. Pen and font are not reapplied here; the
    // canvas side is left to PopState.
    const State saved = m_saved[static_cast<std::size_t>(level - 1)];
    m_saved.resize(static_cast<std::size_t>(level - 1));
    m_canvas->PopState(saved.canvasLevel);
    m_state = saved;
    m_state.canvasLevel = 0;
    return true;
}

MapMode DeviceContext::SetMapMode(MapMode mode)
{
    const MapMode previous = m_state.mode;
    m_state.mode = mode;
    // Fixed modes go back to 1:1, while a switch between isotropic and anisotropic keeps the
    // extents already set.
    if (!UsesExtents(mode)) {
        m_state.windowExtent = {1, 1};
        m_state.viewportExtent = {1, 1};
    }
    ApplyPenAndFont();
    return previous;
}

SizePx DeviceContext::SetWindowExtent(SizePx extent)
{
    return SetExtent(m_state.windowExtent, extent);
}

SizePx DeviceContext::SetViewportExtent(SizePx extent)
{
    return SetExtent(m_state.viewportExtent, extent);
}

// Extents count only in the isotropic and anisotropic modes, and a zero side would divide by zero.
SizePx DeviceContext::SetExtent(SizePx& slot, SizePx extent)
{
    // The slot is one of the two extents inside m_state. A refused call changes nothing and
    // returns the extent still in force, so the mode has to be set before the extents.
    const SizePx previous = slot;
    if (!UsesExtents(m_state.mode) || extent.cx == 0 || extent.cy == 0)
        return previous;
    slot = extent;
    ApplyPenAndFont();
    return previous;
}

PointPx DeviceContext::SetWindowOrigin(PointPx origin)
{
    // Origins shift points but do not change the scale, so the pen and font need no reapplying.
    const PointPx previous = m_state.windowOrigin;
    m_state.windowOrigin = origin;
    return previous;
}

PointPx DeviceContext::SetViewportOrigin(PointPx origin)
{
    const PointPx previous = m_state.viewportOrigin;
    m_state.viewportOrigin = origin;
    return previous;
}

SizePx DeviceContext::WindowExtent() const
{
    return m_state.windowExtent;
}

SizePx DeviceContext::ViewportExtent() const
{
    // The isotropic fit is worked out on each call and m_state keeps the extent as requested, so a
    // later window extent is fitted against the full viewport again.
    SizePx view = m_state.viewportExtent;
    if (m_state.mode != MapMode::Isotropic)
        return view;
    // Both axes take the smaller of the two scales.
    const double sx = std::abs(static_cast<double>(view.cx) / m_state.windowExtent.cx);
    const double sy = std::abs(static_cast<double>(view.cy) / m_state.windowExtent.cy);
    // With window 100 x 100 and viewport 200 x 100 the scales are 2 and 1, so cx shrinks to 100.
    // The sign is put back afterwards, so a flipped axis stays flipped.
    if (sx < sy)
        view.cy = (view.cy < 0 ? -1 : 1) * Round(std::abs(m_state.windowExtent.cy) * sx);
    else if (sy < sx)
        view.cx = (view.cx < 0 ? -1 : 1) * Round(std::abs(m_state.windowExtent.cx) * sy);
    return view;
}

double DeviceContext::ScaleX() const
{
    if (!UsesExtents(m_state.mode))
        return 1.0;
    // Going through ViewportExtent() rather than the stored field brings in the isotropic fit. The
    // result is negative when the two extents differ in sign.
    return static_cast<double>(ViewportExtent().cx) / m_state.windowExtent.cx;
}

double DeviceContext::ScaleY() const
{
    if (!UsesExtents(m_state.mode))
        return 1.0;
    return static_cast<double>(ViewportExtent().cy) / m_state.windowExtent.cy;
}

PointPx DeviceContext::ToDevice(PointPx logical) const
{
    // With window origin 10, scale 2 and viewport origin 5, x = 30 maps to (30 - 10) * 2 + 5 = 45.
    return {Round((logical.x - m_state.windowOrigin.x) * ScaleX()) + m_state.viewportOrigin.x,
            Round((logical.y - m_state.windowOrigin.y) * ScaleY()) + m_state.viewportOrigin.y};
}

PointPx DeviceContext::ToLogical(PointPx device) const
{
    // Undoes ToDevice in reverse order, but rounding can lose detail: at scale 0.5 with zero
    // origins, 3 maps to 2 and comes back as 4.
    return {Round((device.x - m_state.viewportOrigin.x) / ScaleX()) + m_state.windowOrigin.x,
            Round((device.y - m_state.viewportOrigin.y) / ScaleY()) + m_state.windowOrigin.y};
}

int DeviceContext::WidthToDevice(int logical) const
{
    return Round(logical * ScaleX());
}

int DeviceContext::HeightToDevice(int logical) const
{
    return Round(logical * ScaleY());
}

RectPx DeviceContext::RectToDevice(const RectPx& logical) const
{
    // A negative scale swaps the mapped corners, so they are sorted again: at vertical scale -1
    // with zero origins, top 0 and bottom 10 become top -10 and bottom 0.
    const PointPx a = ToDevice({logical.left, logical.top});
    const PointPx b = ToDevice({logical.right, logical.bottom});
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
}

void DeviceContext::ApplyPen()
{
    // Scaling starts from the logical pen in m_state each time, so repeated calls do not compound.
    // Width follows the horizontal scale and never drops below one pixel; zero or negative logical
    // widths give exactly one.
    Pen device = m_state.pen;
    device.widthPx = m_state.pen.widthPx <= 0
                         ? 1
                         : std::max(1, std::abs(KeepNonzero(m_state.pen.widthPx * ScaleX(), 1)));
    m_canvas->Use(device);
}

void DeviceContext::ApplyFont()
{
    FontSpec device = m_state.font;
    // The absolute scale keeps the sign of the logical height even on a flipped axis: -12 at scale
    // -2 becomes -24.
    device.height = KeepNonzero(m_state.font.height * std::abs(ScaleY()), m_state.font.height);
    device.width = Round(m_state.font.width * std::abs(ScaleX()));
    m_canvas->Use(Font{device});
}

void DeviceContext::ApplyPenAndFont()
{
    ApplyPen();
    ApplyFont();
}

Pen DeviceContext::SelectPen(const Pen& pen)
{
    // The previous pen is returned in logical units, so selecting it again later does not scale it
    // twice.
    const Pen previous = m_state.pen;
    m_state.pen = pen;
    ApplyPen();
    return previous;
}

Brush DeviceContext::SelectBrush(const Brush& brush)
{
    return m_canvas->Use(brush);
}

FontSpec DeviceContext::SelectFont(const FontSpec& font)
{
    const FontSpec previous = m_state.font;
    m_state.font = font;
    ApplyFont();
    return previous;
}

Rgb DeviceContext::SetTextColor(Rgb color)
{
    return m_canvas->SetTextRgb(color);
}

bool DeviceContext::SetBackTransparent(bool transparent)
{
    return m_canvas->SetBackTransparent(transparent);
}

unsigned DeviceContext::SetTextAlign(unsigned align)
{
    return m_canvas->SetTextAlign(align);
}

PointPx DeviceContext::MoveTo(PointPx to)
{
    // The position is kept in logical units and the canvas is not told. LineTo maps it only when
    // drawing, so a mapping change in between moves the start of the line too.
    const PointPx previous = m_state.position;
    m_state.position = to;
    return previous;
}

void DeviceContext::LineTo(PointPx to)
{
    m_canvas->DrawLine(ToDevice(m_state.position), ToDevice(to));
    m_state.position = to;
}

void DeviceContext::Arc(const RectPx& box, PointPx start, PointPx end)
{
    m_canvas->DrawArc(RectToDevice(box), ToDevice(start), ToDevice(end));
}

void DeviceContext::FillRect(const RectPx& rect, Rgb color)
{
    m_canvas->FillSolid(RectToDevice(rect), color);
}

int DeviceContext::DrawText(const RectPx& rect, std::wstring_view text, unsigned flags)
{
    // The canvas lays the text out in pixels and its height is converted back for the caller: 20
    // px at scale 2 returns 10. A scale of 0 would divide by zero, so the pixel height is returned
    // then.
    RectPx device = RectToDevice(rect);
    const int heightPx = m_canvas->DrawTextIn(device, text, flags);
    const double scale = std::abs(ScaleY());
    return scale > 0 ? Round(heightPx / scale) : heightPx;
}

void DeviceContext::TextOut(PointPx at, std::wstring_view text)
{
    m_canvas->DrawTextAt(ToDevice(at), text);
}

void DeviceContext::SetClipRect(const RectPx* rect)
{
    if (rect == nullptr) {
        m_canvas->SetClip(nullptr);
        return;
    }
    // The rect is mapped with the scale and origins in force now; later mapping changes do not
    // recompute it.
    const RectPx device = RectToDevice(*rect);
    m_canvas->SetClip(&device);
}

int DeviceContext::DeviceCap(int index) const
{
    return m_canvas->DeviceCap(index);
}

}  // namespace host
