// DeviceContext: device-context-style drawing in logical coordinates on a Canvas. It keeps a
// mapping from logical units to the canvas's pixels (text mode, isotropic or anisotropic, with
// window and viewport extents and origins), a logical pen and font that it scales to pixels, a
// current position, and a stack of saved states. Everything drawn lands on the canvas, so tests
// read the canvas's recording and pictures come from its PNG.
#pragma once

#include "host/export.h"
#include "host/ui/geometry_px.h"
#include "host/ui/painting.h"

#include <string_view>
#include <vector>

namespace host {

class Canvas;

// Map modes, with the platform's numbers.
enum class MapMode : int { Text = 1, Isotropic = 7, Anisotropic = 8 };

// A device context borrows its canvas; the canvas must outlive it. A memory device context is one
// on a canvas of its own (Canvas(width, height) of the bitmap's size; RenderToBitmap gives the
// bitmap).
class HOST_API DeviceContext {
public:
    explicit DeviceContext(Canvas& canvas);
    ~DeviceContext();
    DeviceContext(const DeviceContext&) = delete;
    DeviceContext& operator=(const DeviceContext&) = delete;

    Canvas& Target() { return *m_canvas; }

    // Saves the mapping, the logical pen and font, the colours, the alignment, the clip and the
    // current position; returns the level, counting from 1. Restore(-1) brings back the last
    // saved state, Restore(level) the state saved at that level (dropping later ones). False,
    // nothing changed, for a level not saved.
    int Save();
    bool Restore(int level = -1);

    // Mapping. In Text mode a logical unit is a pixel and extents are ignored. In Isotropic mode
    // the viewport extent is cut on the axis that would scale more, so both axes scale alike
    // (signs kept). Setting a mode other than the two extent modes resets the extents to 1, 1.
    MapMode SetMapMode(MapMode mode);  // returns the previous mode
    MapMode GetMapMode() const { return m_state.mode; }
    SizePx SetWindowExtent(SizePx extent);    // returns the previous one; 0 on an axis refused
    SizePx SetViewportExtent(SizePx extent);  // as given; ViewportExtent() tells the one in use
    PointPx SetWindowOrigin(PointPx origin);
    PointPx SetViewportOrigin(PointPx origin);
    SizePx WindowExtent() const;
    SizePx ViewportExtent() const;
    PointPx WindowOrigin() const { return m_state.windowOrigin; }
    PointPx ViewportOrigin() const { return m_state.viewportOrigin; }

    // Logical point to pixel (rounded to nearest) and back.
    PointPx ToDevice(PointPx logical) const;
    PointPx ToLogical(PointPx device) const;
    // Logical lengths along x or y to pixels (sign kept, rounded).
    int WidthToDevice(int logical) const;
    int HeightToDevice(int logical) const;

    // Tools, in logical units: a pen of width 0 is one pixel wide at every scale, another width
    // scales with x and never drops below one pixel. A font height scales with y and never
    // becomes 0 (the default size) when the logical height is not 0. Each returns the previous
    // logical tool.
    Pen SelectPen(const Pen& pen);
    Brush SelectBrush(const Brush& brush);
    FontSpec SelectFont(const FontSpec& font);
    const Pen& CurrentPen() const { return m_state.pen; }
    const FontSpec& CurrentFont() const { return m_state.font; }
    Rgb SetTextColor(Rgb color);
    bool SetBackTransparent(bool transparent);
    unsigned SetTextAlign(unsigned align);

    // Lines and arcs in logical coordinates.
    PointPx MoveTo(PointPx to);  // returns the previous position
    void LineTo(PointPx to);
    PointPx CurrentPosition() const { return m_state.position; }
    // The arc of the ellipse in box from the ray through start to the ray through end,
    // counter-clockwise as seen on the device; equal rays draw the whole ellipse.
    void Arc(const RectPx& box, PointPx start, PointPx end);
    void FillRect(const RectPx& rect, Rgb color);

    // Text in a logical rectangle, laid out by text_flag:: flags; returns the text height in
    // logical units. TextOut places one line by SetTextAlign.
    int DrawText(const RectPx& rect, std::wstring_view text, unsigned flags);
    void TextOut(PointPx at, std::wstring_view text);

    // Clip to a logical rectangle; null allows the whole canvas.
    void SetClipRect(const RectPx* rect);

    // device_cap:: values of the canvas.
    int DeviceCap(int index) const;

    // A logical rectangle to pixels (corners mapped, then ordered).
    RectPx RectToDevice(const RectPx& logical) const;

private:
    struct State {
        MapMode mode = MapMode::Text;
        SizePx windowExtent{1, 1};
        SizePx viewportExtent{1, 1};
        PointPx windowOrigin{};
        PointPx viewportOrigin{};
        Pen pen{};
        FontSpec font{};
        PointPx position{};
        int canvasLevel = 0;
    };
    double ScaleX() const;
    double ScaleY() const;
    void ApplyPen();
    void ApplyFont();
    void ApplyPenAndFont();  // after the scale changed
    SizePx SetExtent(SizePx& slot, SizePx extent);

    Canvas* m_canvas;
    State m_state;
    std::vector<State> m_saved;
};

}  // namespace host
