// The bookkeeping every drawing context shares, and a context that records what is drawn.
//
// DrawContext keeps the traits as entities set them, the model transform stack and the nesting
// of Draw calls. It resolves each primitive's look the way the drawing format defines it:
// ByLayer from the layer record, ByBlock and layer "0" from the entity that draws the nested one
// (at the top level ByBlock and index colour 7 mean the foreground, kept as index 7). Entities on
// frozen layers are not drawn at all; primitives on layers that are off are dropped while nested
// entities on other layers still draw. Circles and arcs arrive as point chains (128 points to a
// full turn). The linetype resolves the same way (ByLayer, ByBlock) to its record's dash pattern,
// scaled by $LTSCALE, the entity's own linetype scale and the model transform. A subclass
// receives finished world-space shapes.
#pragma once

#include "host/db/ids.h"
#include "host/db/world_draw.h"
#include "host/export.h"

#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace host {

// A primitive's resolved look: a colour index 1-255 (7 = the foreground) or a true colour, the
// layer it ends up on, its linetype and line weight as set.
struct DrawLook {
    Color color = Color::FromIndex(7);
    std::wstring layer = L"0";
    std::wstring linetype = L"ByLayer";
    LineWeight lineWeight = LineWeight::ByLayer;
    // The weight drawn: ByLayer and ByBlock resolved, Default (and an unresolved weight) 0.25 mm.
    LineWeight weightDrawn = LineWeight::W025;
    // The effective linetype's pattern in world units, every scale applied (positive dash,
    // negative gap, 0 dot); empty for a solid line (Continuous, an unknown name, no database).
    std::vector<double> dashes{};
};

// A line of text in world space: the anchor (on the baseline, or the cell's bottom or top as
// look says), the baseline direction scaled to height times width factor, and the up direction
// scaled to the height.
struct DrawnText {
    Point3d anchor{};
    Vector3d xAxis{};
    Vector3d yAxis{};
    std::wstring text{};
    TextLook look{};
};

class HOST_API DrawContext : public ViewportDraw, public WorldGeometry, public SubEntityTraits {
public:
    // db: where layer names are looked up (null: every layer is on, in the foreground colour).
    explicit DrawContext(const Database* db);
    ~DrawContext() override;
    DrawContext(const DrawContext&) = delete;
    DrawContext& operator=(const DrawContext&) = delete;

    // Settings of the context itself.
    void SetDragging(bool dragging) { m_dragging = dragging; }
    // A viewport makes the context a viewport context: Draw then follows an entity's Draw that
    // answers false with its DrawInViewport.
    void SetViewport(const ViewportInfo& viewport);
    bool HasViewport() const { return m_hasViewport; }
    void SetRegenAbort(bool abort) { m_abort = abort; }
    // Layers frozen in the viewport drawn: they draw as frozen layers do (not at all).
    void FreezeViewportLayers(const ObjectIdList& layers)
    {
        m_viewportFrozen = layers;
        m_layers.clear();
        m_lastLayer = nullptr;
    }

    // WorldDraw, ViewportDraw.
    WorldGeometry& Geometry() override { return *this; }
    SubEntityTraits& Traits() override { return *this; }
    bool IsDragging() const override { return m_dragging; }
    bool RegenAbort() const override { return m_abort; }
    int NestingDepth() const override;
    const Database* GetDatabase() const override { return m_db; }
    // Without SetViewport: the plan view, world to pixel the identity.
    const ViewportInfo& Viewport() const override { return m_viewport; }

    // WorldGeometry.
    void Polyline(std::span<const Point3d> points,
                  const std::optional<Vector3d>& normal = std::nullopt) override;
    void Polygon(std::span<const Point3d> points) override;
    void Circle(const Point3d& center, double radius, const Vector3d& normal) override;
    void CircularArc(const Point3d& center, double radius, const Vector3d& normal,
                     const Vector3d& startVector, double sweepRad) override;
    void Text(const Point3d& position, const Vector3d& normal, const Vector3d& direction,
              double height, std::wstring_view text, const TextLook& look = {}) override;
    void Xline(const Point3d& base, const Vector3d& direction) override;
    void Ray(const Point3d& base, const Vector3d& direction) override;
    bool Draw(const Entity& entity) override;
    void PushModelTransform(const Matrix3d& m) override;
    void PopModelTransform() override;
    Matrix3d ModelTransform() const override;

    // SubEntityTraits.
    void SetColor(int aci) override;
    void SetTrueColor(std::uint32_t rgb) override;
    void SetLayer(std::wstring_view name) override;
    void SetLinetype(std::wstring_view name) override;
    void SetLineWeight(LineWeight weight) override;
    void SetFill(bool filled) override { m_traits.fill = filled; }
    Color GetColor() const override { return m_traits.color; }
    const std::wstring& Layer() const override { return m_traits.layer; }
    const std::wstring& Linetype() const override { return m_traits.linetype; }
    LineWeight GetLineWeight() const override { return m_traits.lineWeight; }
    bool Fill() const override { return m_traits.fill; }

protected:
    // Finished shapes in world coordinates; nothing by default.
    virtual void OnPath(std::span<const Point3d> points, bool closed, const DrawLook& look);
    virtual void OnFill(std::span<const Point3d> outline, const DrawLook& look);
    virtual void OnDot(const Point3d& at, const DrawLook& look);
    virtual void OnText(const DrawnText& text, const DrawLook& look);
    virtual void OnUnbounded(const Point3d& base, const Vector3d& direction, bool oneWay,
                             const DrawLook& look);
    // A whole circle about centre with the world axes xAxis and yAxis (its radius vectors after
    // the model transform): true when the context took it as it is; otherwise it is drawn as a
    // closed path (a fill when filled) of CircleSamples points.
    virtual bool OnCircle(const Point3d& centre, const Vector3d& xAxis, const Vector3d& yAxis,
                          const DrawLook& look);
    // The points a circle with those world axes is drawn with: 128 unless a context needs fewer
    // (rounded up to a power of two from 8 to 128).
    virtual int CircleSamples(const Vector3d& xAxis, const Vector3d& yAxis) const;

private:
    struct TraitState {
        Color color;
        std::wstring layer = L"0";
        std::wstring linetype = L"ByLayer";
        LineWeight lineWeight = LineWeight::ByLayer;
        double linetypeScale = 1.0;  // the entity's own
        bool fill = false;
    };
    // What ByBlock and layer "0" stand for inside the entity being drawn.
    struct Nesting {
        Color byBlock = Color::FromIndex(7);
        std::wstring insertLayer;      // empty at the top level
        std::wstring byBlockLinetype;  // empty at the top level: solid
        LineWeight byBlockWeight = LineWeight::Default;
    };
    // One Draw in progress: what it stands for inside, and the traits it saved (kept between
    // draws so that their strings keep their storage: a drawing of many entities would
    // otherwise spend much of its time allocating them).
    struct Frame {
        Nesting nesting;
        TraitState outer;  // the traits of the drawing around it
        TraitState own;    // the entity's own, for its viewport drawing
    };
    struct LayerLook {
        bool off = false;
        bool frozen = false;
        Color color = Color::FromIndex(7);
        std::wstring linetype = L"Continuous";
        LineWeight lineWeight = LineWeight::Default;
    };

    void ResetTraits();  // as a Draw starts: what TraitState{} holds
    const Nesting* Inner() const { return m_depth == 0 ? nullptr : &m_frames[m_depth - 1].nesting; }
    const LayerLook& LookUpLayer(const std::wstring& name);
    const LayerLook& FindLayerLook(const std::wstring& name);
    const std::wstring& EffectiveLayer(const std::wstring& layer) const;
    Color ResolveColor(const Color& color, const LayerLook& layer) const;
    const std::wstring& ResolveLinetype(const std::wstring& linetype, const LayerLook& layer) const;
    // ByLayer and ByBlock resolved; Default stays Default.
    LineWeight ResolveWeight(LineWeight weight, const LayerLook& layer) const;
    // The named linetype's pattern in drawing units; empty for a solid or unknown one.
    const std::vector<double>& LookUpDashes(const std::wstring& name);
    const std::vector<double>& FindDashes(const std::wstring& name);
    // The look of the next primitive, kept in the context until the next one asks; null when
    // its layer hides it.
    const DrawLook* CurrentLook();
    void EmitChain(std::vector<Point3d>& points, bool closed);
    // An unbounded line through base; oneWay: a ray.
    void EmitUnbounded(const Point3d& base, const Vector3d& direction, bool oneWay);

    const Database* m_db;
    bool m_dragging = false;
    bool m_abort = false;
    bool m_hasViewport = false;
    ViewportInfo m_viewport;
    TraitState m_traits;
    std::deque<Frame> m_frames;  // the first m_depth are the Draws in progress
    std::size_t m_depth = 0;
    std::vector<Matrix3d> m_transforms;
    std::map<std::wstring, LayerLook> m_layers;  // by upper-case name
    ObjectIdList m_viewportFrozen;
    // The layer asked last, as named: most entities follow one on the same layer.
    std::wstring m_lastLayerName;
    const LayerLook* m_lastLayer = nullptr;
    std::map<std::wstring, std::vector<double>> m_dashes;  // by upper-case linetype name
    // The linetype asked last, as named.
    std::wstring m_lastDashesName;
    const std::vector<double>* m_lastDashes = nullptr;
    std::optional<double> m_globalLinetypeScale;  // $LTSCALE, read once
    DrawLook m_look;                              // CurrentLook's answer
    std::vector<Point3d> m_chain;  // a polyline's or polygon's points, transformed in place
};

// What a DrawRecorder keeps of each primitive, in world coordinates, in call order.
struct DrawnItem {
    enum class Kind { Path, Fill, Dot, Text, Unbounded };
    Kind kind = Kind::Path;
    std::vector<Point3d> points{};  // a path's or fill's points; the dot; an unbounded line's base
    bool closed = false;            // a path that returns to its first point
    Vector3d direction{};           // an unbounded line's direction
    bool oneWay = false;            // a ray
    DrawnText text{};
    DrawLook look{};
};

// A context that keeps every primitive: for tests, and for frames drawn by input-point filters.
class HOST_API DrawRecorder final : public DrawContext {
public:
    explicit DrawRecorder(const Database* db = nullptr) : DrawContext(db) {}
    const std::vector<DrawnItem>& Items() const { return m_items; }
    std::vector<DrawnItem> TakeItems() { return std::move(m_items); }

protected:
    void OnPath(std::span<const Point3d> points, bool closed, const DrawLook& look) override;
    void OnFill(std::span<const Point3d> outline, const DrawLook& look) override;
    void OnDot(const Point3d& at, const DrawLook& look) override;
    void OnText(const DrawnText& text, const DrawLook& look) override;
    void OnUnbounded(const Point3d& base, const Vector3d& direction, bool oneWay,
                     const DrawLook& look) override;

private:
    std::vector<DrawnItem> m_items;
};

}  // namespace host
