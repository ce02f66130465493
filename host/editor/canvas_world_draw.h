// Drawing contexts that paint onto the recording canvas (ui/canvas.h) through a world-to-pixel
// matrix, in call order: drawing pictures and preview frames share them. Lines are as wide as
// their line weight on paper (at least one pixel), in their linetype's dash pattern (solid where
// the pattern would be under a few pixels long); index colour 7 (and top-level ByBlock) is black on a light background and
// white on a dark one; texts use the canvas fonts at their cap height, rotation and
// justification.
#pragma once

#include "host/base/status.h"
#include "host/db/draw_context.h"
#include "host/export.h"
#include "host/geom/extents.h"
#include "host/ui/geometry_px.h"
#include "host/ui/painting.h"

#include <filesystem>
#include <optional>
#include <span>
#include <vector>

namespace host {

class Canvas;

// Line weights on a picture as on a print at 96 dots an inch.
inline constexpr double kPicturePixelsPerMm = 96.0 / 25.4;

// The pen width of a line weight (hundredths of a millimetre) at pixelsPerMm: rounded, at least 1.
HOST_API int LineWeightPx(LineWeight weight, double pixelsPerMm = kPicturePixelsPerMm);

class HOST_API CanvasWorldDraw final : public DrawContext {
public:
    // db: where layer names are looked up (null: all on, in the foreground colour).
    CanvasWorldDraw(Canvas& canvas, const Matrix3d& worldToPixel, const Database* db,
                    Rgb background = {255, 255, 255},
                    double pixelsPerMm = kPicturePixelsPerMm);
    const Matrix3d& ToPixelMatrix() const { return m_toPixel; }
    // From now on every colour (index 7 and true colours included) that reaches less than ratio
    // of contrast against the background is drawn as the nearest of its hue that does
    // (WithContrast, ui/color_contrast.h), as a plot style makes light colours read on paper;
    // 1 (the start) draws the colours as they are.
    void KeepContrast(double ratio) { m_minContrast = ratio; }

protected:
    void OnPath(std::span<const Point3d> points, bool closed, const DrawLook& look) override;
    void OnFill(std::span<const Point3d> outline, const DrawLook& look) override;
    void OnDot(const Point3d& at, const DrawLook& look) override;
    void OnText(const DrawnText& text, const DrawLook& look) override;
    // Clipped to the canvas in pixels, so no far-off coordinates are drawn.
    void OnUnbounded(const Point3d& base, const Vector3d& direction, bool oneWay,
                     const DrawLook& look) override;
    // As many points as keep the chords within a fifth of a pixel of the circle.
    int CircleSamples(const Vector3d& xAxis, const Vector3d& yAxis) const override;

private:
    Rgb RgbOf(const DrawLook& look) const;
    Pen PenOf(const DrawLook& look) const;
    // A dot as wide as the line's pen.
    void FillDot(const PointPx& at, const Pen& pen);
    PointPx ToPixel(const Point3d& p, bool alreadyPixels = false) const;
    std::vector<PointPx> ToPixels(std::span<const Point3d> points) const;
    // Draws the path in look's dash pattern; false (nothing drawn) when it should draw solid.
    bool DrawDashed(std::span<const Point3d> points, bool closed, const DrawLook& look);

    Canvas& m_canvas;
    Matrix3d m_toPixel;
    Rgb m_foreground;
    Rgb m_background;
    double m_pixelsPerMm;
    double m_minContrast = 1.0;
};

// A context that only measures: the XY box of everything drawn (texts by the approximate
// glyphs the database measures them with); unbounded lines add nothing.
class HOST_API ExtentsWorldDraw final : public DrawContext {
public:
    explicit ExtentsWorldDraw(const Database* db) : DrawContext(db) {}
    const Extents2d& Box() const { return m_box; }

protected:
    void OnPath(std::span<const Point3d> points, bool closed, const DrawLook& look) override;
    void OnFill(std::span<const Point3d> outline, const DrawLook& look) override;
    void OnDot(const Point3d& at, const DrawLook& look) override;
    void OnText(const DrawnText& text, const DrawLook& look) override;
    // The circle's own box (an ellipse's, when the axes are turned or scaled unevenly).
    bool OnCircle(const Point3d& centre, const Vector3d& xAxis, const Vector3d& yAxis,
                  const DrawLook& look) override;

private:
    Extents2d m_box;
};

// A picture of one entity as drawn (a drag preview frame).
struct EntityPicture {
    SizePx size{400, 300};            // pixels
    std::optional<Extents2d> window;  // world XY shown; none: what is drawn plus 5% each side
    Rgb background{255, 255, 255};
    const Database* db = nullptr;     // for layer look-ups; null: the entity's own database
    bool dragging = true;             // what WorldDraw::IsDragging answers
};

// Draws the entity (traits, Draw, then DrawInViewport when Draw answers false) onto a canvas and
// writes the PNG through a temporary file and a rename. InvalidInput for a size below one pixel
// or an empty window; NullExtents when nothing is drawn and no window is given; WriteFailed when
// the file cannot be written.
HOST_API Status RenderEntityPng(const Entity& entity, const EntityPicture& picture,
                                const std::filesystem::path& pngPath);

}  // namespace host
