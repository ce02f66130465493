// CAcadDxf::Draw: a part drawing fitted and centred into a rectangle, in one colour, on a canvas
// or a window (which can also record a metafile), and the view mapping it leaves for callers.
#include "kxcomn/data/dxf/part_drawing.h"
#include "kxcomn/data/dxf/preview_rules.h"

#include "host/base/result.h"
#include "host/ui/canvas.h"
#include "host/ui/device_context.h"
#include "host/ui/metafile.h"
#include "host/ui/paint_scope.h"
#include "host/ui/window_handle.h"

#include <optional>

namespace {

// The logical space: 30000 units along the longer side of the target.
constexpr int kLogicalSpan = 30000;
constexpr wchar_t kMetafileDescription[] = L"VirerEzizor 7.0";

// Everything is in logical units: scale is logical units per drawing unit, and the offsets shift
// the scaled drawing to the centre.
struct Fitting {
    int logicalWidth = 0;
    int logicalHeight = 0;
    double scale = 0;
    int offsetX = 0;
    int offsetY = 0;
};

// w and h are positive; dx and dy are the drawing's spans (positive).
Fitting Fit(int w, int h, double dx, double dy, double minX, double minY, double maxX, double maxY)
{
    Fitting f;
    if (w > h) {
        // The wide type matters because h * 30000 overflows a 32-bit int once h passes 71582. A
        // target of 400 by 200 gives 30000 by 15000.
        f.logicalHeight = static_cast<int>(static_cast<long long>(h) * kLogicalSpan / w);
        f.logicalWidth = kLogicalSpan;
    } else {
        f.logicalHeight = kLogicalSpan;
        f.logicalWidth = static_cast<int>(static_cast<long long>(w) * kLogicalSpan / h);
    }
    const double width = f.logicalWidth;
    const double height = f.logicalHeight;
    // The side that fills up first sets the scale. A 100 by 100 drawing in 30000 by 15000 is
    // limited by height: 15000 / 100 = 150, and the next line makes it 135, leaving a twentieth
    // free at either end.
    f.scale = dx / dy > width / height ? width / dx : height / dy;
    f.scale *= 0.9;
    // Centres the middle of the bounds. With bounds 0 to 100 and scale 135, x gets (30000 - 13500)
    // / 2 = 8250 and y gets 750.
    f.offsetX = kxcomn::preview::TruncToInt((width - (minX + maxX) * f.scale) * 0.5);
    f.offsetY = kxcomn::preview::TruncToInt((height - (minY + maxY) * f.scale) * 0.5);
    return f;
}

constexpr host::Pen kStockBlackPen{host::kPenSolid, 0, {0, 0, 0}};

// Points a drawing's target slot at a target for the scope, so no pointer outlives its target.
template <class T>
class ScopedTarget {
public:
    ScopedTarget(T*& slot, T* target) : m_slot(slot) { m_slot = target; }
    // Resets to null, not to the earlier value, so two scopes on the same slot must not be nested.
    ~ScopedTarget() { m_slot = nullptr; }
    ScopedTarget(const ScopedTarget&) = delete;
    ScopedTarget& operator=(const ScopedTarget&) = delete;

private:
    T*& m_slot;
};

}  // namespace

// The caller has to pass the returned level to Restore. The mapping kept in the members outlives
// the Draw, which is what lets ConvertPoint and GetSave answer afterwards.
int CAcadDxf::BeginView(host::DeviceContext& dc, int w, int h, double dx, double dy)
{
    const Fitting fit = Fit(w, h, dx, dy, MinX(), MinY(), MaxX(), MaxY());
    m_logicalHeight = fit.logicalHeight;
    m_scale = fit.scale;
    m_offsetX = fit.offsetX;
    m_offsetY = fit.offsetY;
    const int saved = dc.Save();
    dc.SetMapMode(host::MapMode::Isotropic);
    // In an isotropic mapping as Windows defines it, the window extent must be set before the
    // viewport extent, because the viewport is adjusted to fit it.
    dc.SetWindowExtent({fit.logicalWidth, fit.logicalHeight});
    dc.SetViewportExtent({w, h});
    return saved;
}

int CAcadDxf::Draw(host::RectPx rect, host::Canvas* canvas, int displayMode, std::uint32_t colour)
{
    m_penColour = colour;
    double dx = MaxX() - MinX();
    double dy = MaxY() - MinY();
    // The version is returned whether or not anything was drawn, so it does not tell the caller of
    // success.
    if (canvas == nullptr || dx < 0 || dy < 0)
        return Version();

    rect.right -= 1;
    rect.bottom -= 1;
    rect.left += 1;
    rect.top += 1;
    const int w = rect.right;
    const int h = rect.bottom;
    // A target with no room would divide by zero in the fitting.
    if (w <= 0 || h <= 0)
        return Version();
    // A drawing with no width or height, such as one horizontal line, gets a span of 1 to keep the
    // fitting from dividing by zero. The offsets still use the real bounds, so it stays centred.
    if (dx == 0)
        dx = 1;
    if (dy == 0)
        dy = 1;

    host::DeviceContext dc(*canvas);
    const int saved = BeginView(dc, w, h, dx, dy);
    const host::Pen previous = dc.SelectPen({host::kPenSolid, 1, host::RgbFromValue(colour)});
    {
        // The inner block ends before the pens are put back, so m_screen is already null when dc
        // goes away.
        ScopedTarget screen(m_screen, &dc);
        if (SourceKind() == kxcomn::DXF_SOURCE_FIGURE)
            DrawEntities2(&Entities(), displayMode);
        else
            DrawEntities(&Entities(), displayMode);
    }
    dc.SelectPen(previous);
    dc.SelectPen(kStockBlackPen);
    dc.SelectBrush(host::SolidBrush({0, 0, 0}));
    dc.Restore(saved);
    return Version();
}

int CAcadDxf::Draw(host::WindowHandle window, const wchar_t* metafilePath, host::Bitmap* bitmap,
                   int displayMode, std::uint32_t colour)
{
    m_penColour = colour;
    const double dx = MaxX() - MinX();
    const double dy = MaxY() - MinY();
    // Stricter than the canvas form: a drawing flat in either direction is not drawn here.
    if (dx <= 0 || dy <= 0)
        return Version();

    const host::RectPx client = window.ClientRect();
    host::RectPx rect = client;
    rect.Inflate(-1, -1);
    const int w = rect.right;
    const int h = rect.bottom;
    host::Canvas* canvas = host::BackingCanvas(window);
    if (canvas == nullptr || w <= 0 || h <= 0)
        return Version();

    host::DeviceContext dc(*canvas);
    const int saved = BeginView(dc, w, h, dx, dy);

    // The metafile's frame is the target's size in hundredths of a millimetre on the display.
    std::optional<host::Metafile> metafile;
    if (metafilePath != nullptr) {
        const int ppiX = canvas->DeviceCap(host::device_cap::kPixelsPerInchX);
        const int ppiY = canvas->DeviceCap(host::device_cap::kPixelsPerInchY);
        // At 96 pixels per inch, 960 pixels are 10 inches, which gives 25400.
        const host::RectPx frame{0, 0, kxcomn::preview::TruncToInt(w * 2540.0 / ppiX),
                                 kxcomn::preview::TruncToInt(h * 2540.0 / ppiY)};
        metafile.emplace(frame, kMetafileDescription);
        // Turns logical units into pixels for the recording: 300 pixels over a logical height of
        // 15000 gives 0.02. It needs m_logicalHeight from BeginView, so this comes after that
        // call.
        m_metafileFactor = static_cast<double>(h) / m_logicalHeight;
    }

    const host::Pen previous = dc.SelectPen({host::kPenSolid, 1, host::RgbFromValue(colour)});
    {
        ScopedTarget screen(m_screen, &dc);
        ScopedTarget recording(m_metafile, metafile ? &*metafile : nullptr);
        // This form always draws the DXF records.
        DrawEntities(&Entities(), displayMode);
    }
    dc.SelectPen(previous);

    if (bitmap != nullptr)
        *bitmap = host::Bitmap(client.Width(), client.Height(), {0, 0, 0, 255});

    dc.SelectPen(kStockBlackPen);
    dc.SelectBrush(host::SolidBrush({0, 0, 0}));
    if (metafile) {
        metafile->SelectPen(kStockBlackPen);
        // A failed save is only logged; the screen drawing stands and the version is returned as
        // usual.
        if (metafile->Save(metafilePath) != host::Status::Ok)
            host::LogLine(L"part preview: the metafile was not written");
    }
    dc.Restore(saved);
    return Version();
}

// Applies the inserts first, then the view of the last Draw. y is turned over because drawings
// count upwards and the logical space downwards: with height 15000, scale 135 and offset 750, y 0
// gives 14250 and y 100 gives 750.
void CAcadDxf::ConvertPoint(double x, double y, double& outX, double& outY)
{
    ConvIns(x, y);
    outX = m_offsetX + x * m_scale;
    outY = m_logicalHeight - y * m_scale - m_offsetY;
}

// Hands out the values ConvertPoint uses, in logical units. All are zero until a Draw has got as
// far as BeginView.
void CAcadDxf::GetSave(double& scale, double& offsetX, double& offsetY, double& height)
{
    scale = m_scale;
    offsetX = m_offsetX;
    offsetY = m_offsetY;
    height = m_logicalHeight;
}
