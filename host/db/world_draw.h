// What entities draw through. An entity sets its traits (SetTraits with DrawTraits), then draws
// its primitives into a WorldDraw (Entity::Draw); when Draw answers false and the context has a
// viewport, Entity::DrawInViewport follows with a ViewportDraw. The editor paints the primitives
// on a canvas (editor/canvas_world_draw.h); DrawRecorder (db/draw_context.h) keeps them for
// tests and previews. Everything is in world coordinates under the current model transform.
#pragma once

#include "host/db/color.h"
#include "host/db/fwd.h"
#include "host/export.h"
#include "host/geom/matrix.h"
#include "host/geom/point_vector.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace host {

// Where a text primitive's position sits on the text, and how wide its letters are.
struct TextLook {
    enum class Horz { Left, Center, Right };
    enum class Vert { Baseline, Bottom, Top };
    Horz horz = Horz::Left;
    Vert vert = Vert::Baseline;
    double widthFactor = 1.0;
};

// The primitives. Points of a Polyline or Polygon are taken as they are given (no copy kept).
class HOST_API WorldGeometry {
public:
    virtual ~WorldGeometry();

    // An open chain; one point draws a dot. normal: the plane the chain lies in (for widths and
    // linetypes); none: worked out from the points.
    virtual void Polyline(std::span<const Point3d> points,
                          const std::optional<Vector3d>& normal = std::nullopt) = 0;
    // A closed outline, filled when the traits' fill is on.
    virtual void Polygon(std::span<const Point3d> points) = 0;
    virtual void Circle(const Point3d& center, double radius, const Vector3d& normal) = 0;
    // From center + startVector (scaled to radius), sweepRad counter-clockwise about normal
    // (negative: clockwise).
    virtual void CircularArc(const Point3d& center, double radius, const Vector3d& normal,
                             const Vector3d& startVector, double sweepRad) = 0;
    // One line of text: position on the baseline (or as look says), direction along the
    // baseline, height of the capitals, in the plane of normal.
    virtual void Text(const Point3d& position, const Vector3d& normal, const Vector3d& direction,
                      double height, std::wstring_view text, const TextLook& look = {}) = 0;
    // Lines without ends through base along direction; a ray goes one way only.
    virtual void Xline(const Point3d& base, const Vector3d& direction) = 0;
    virtual void Ray(const Point3d& base, const Vector3d& direction) = 0;

    // Draws another entity here, with its own traits (nested: ByBlock and layer "0" stand for
    // what is current now). False, nothing drawn, when nesting runs deeper than
    // kMaxDrawNesting (a block that contains itself) or the entity is invisible.
    virtual bool Draw(const Entity& entity) = 0;

    // Model transforms compose: what is drawn after a push goes through current * m.
    virtual void PushModelTransform(const Matrix3d& m) = 0;
    virtual void PopModelTransform() = 0;
    virtual Matrix3d ModelTransform() const = 0;
};

inline constexpr int kMaxDrawNesting = 32;

// The look of what is drawn next. Colour, layer, linetype and line weight are the entity's own
// values (ByLayer, ByBlock); the context resolves them.
class HOST_API SubEntityTraits {
public:
    virtual ~SubEntityTraits();
    virtual void SetColor(int aci) = 0;
    // 0xRRGGBB.
    virtual void SetTrueColor(std::uint32_t rgb) = 0;
    virtual void SetLayer(std::wstring_view name) = 0;
    virtual void SetLinetype(std::wstring_view name) = 0;
    virtual void SetLineWeight(LineWeight weight) = 0;
    // Polygons filled (solids, solid hatches) or outlined.
    virtual void SetFill(bool filled) = 0;
    virtual Color GetColor() const = 0;
    virtual const std::wstring& Layer() const = 0;
    virtual const std::wstring& Linetype() const = 0;
    virtual LineWeight GetLineWeight() const = 0;
    virtual bool Fill() const = 0;
};

// SetTraits flags.
namespace draw_flags {
inline constexpr unsigned kNone = 0;
inline constexpr unsigned kDrawableIsInvisible = 0x1;
}  // namespace draw_flags

// What an entity's SetTraits step writes: the traits the drawing starts from.
using DrawTraits = SubEntityTraits;

class HOST_API WorldDraw {
public:
    virtual ~WorldDraw();
    virtual WorldGeometry& Geometry() = 0;
    virtual SubEntityTraits& Traits() = 0;
    // True while the drawing is a drag preview.
    virtual bool IsDragging() const = 0;
    // True when the drawing should stop early (the user broke off).
    virtual bool RegenAbort() const = 0;
    // 0 for an entity drawn directly; one more inside each nested Draw.
    virtual int NestingDepth() const = 0;
    // The database whose layers the traits name; null for none.
    virtual const Database* GetDatabase() const = 0;
};

// The viewport a ViewportDraw draws for.
struct ViewportInfo {
    int number = 1;                  // CVPORT of the view
    Vector3d viewDirection{0, 0, 1};  // from the target towards the viewer (VIEWDIR, world)
    Matrix3d worldToEye;             // model to eye: the view direction becomes Z
    Matrix3d worldToPixel;           // world to the view's pixels, Y down
    double pixelSize = 1.0;          // drawing units per pixel
};

class HOST_API ViewportDraw : public WorldDraw {
public:
    virtual const ViewportInfo& Viewport() const = 0;
};

}  // namespace host
