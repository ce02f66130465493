// The shared drawing bookkeeping: traits, model transforms, nesting and the resolution of
// colours and layers; and the recorder.
#include "host/db/draw_context.h"

#include "host/base/text.h"
#include "host/db/database.h"
#include "host/db/entity.h"
#include "host/db/layer_record.h"
#include "host/db/linetype_record.h"
#include "host/db/open.h"
#include "host/db/symbol_table.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace host {

namespace {

// Turns the calls an entity makes to draw itself into transformed shapes with a resolved look, and
// hands each to an On... hook that a derived class may override. Draw brackets each entity: it
// saves the traits in force, lets the entity set its own and emit its shapes, and then restores
// the traits and the transform stack, so nested draws do not disturb the one around them. Each
// shape first asks CurrentLook, which answers null on a layer that is off or frozen, and the shape
// is then dropped. Layers and dash patterns are read from the database once per name and cached.
// DrawRecorder is a context whose hooks store what they receive as items.
constexpr int kSamplesPerTurn = 128;

// The cosine and sine of each sample angle of a full turn, worked out once: a drawing of many
// circles would otherwise spend its time in them.
struct UnitCircle {
    std::array<double, kSamplesPerTurn> cos{};
    std::array<double, kSamplesPerTurn> sin{};
    UnitCircle()
    {
        for (int i = 0; i < kSamplesPerTurn; ++i) {
            // The last sample falls one step short of the full turn, so a closed chain does not
            // repeat its first point. Index 32 is the quarter turn.
            const double a = 2 * std::numbers::pi * i / kSamplesPerTurn;
            cos[static_cast<std::size_t>(i)] = std::cos(a);
            sin[static_cast<std::size_t>(i)] = std::sin(a);
        }
    }
};

const UnitCircle& UnitCircleSamples()
{
    static const UnitCircle samples;
    return samples;
}

}  // namespace

WorldGeometry::~WorldGeometry() = default;
SubEntityTraits::~SubEntityTraits() = default;
WorldDraw::~WorldDraw() = default;

DrawContext::DrawContext(const Database* db) : m_db(db)
{
    // Identity stands in until SetViewport is called; until then Draw does not ask entities for
    // viewport drawing either.
    m_viewport.worldToEye = Matrix3d::Identity();
    m_viewport.worldToPixel = Matrix3d::Identity();
}

DrawContext::~DrawContext() = default;

void DrawContext::SetViewport(const ViewportInfo& viewport)
{
    m_viewport = viewport;
    m_hasViewport = true;
}

int DrawContext::NestingDepth() const
{
    // m_depth counts the draws under way, the outermost included, so that one reports 0 and an
    // entity inside it reports 1.
    return m_depth == 0 ? 0 : static_cast<int>(m_depth) - 1;
}

// ---- traits ----

void DrawContext::SetColor(int aci)
{
    m_traits.color = Color::FromIndex(aci);
}

void DrawContext::SetTrueColor(std::uint32_t rgb)
{
    // The value is laid out as 0xRRGGBB and the casts drop higher bits: 0xFF8000 gives 255, 128,
    // 0.
    m_traits.color = Color::FromRgb(static_cast<std::uint8_t>(rgb >> 16),
                                    static_cast<std::uint8_t>(rgb >> 8),
                                    static_cast<std::uint8_t>(rgb));
}

void DrawContext::SetLayer(std::wstring_view name)
{
    if (name.empty())
        m_traits.layer.assign(L"0");
    else
        m_traits.layer.assign(name);
}

void DrawContext::SetLinetype(std::wstring_view name)
{
    m_traits.linetype.assign(name);
}

void DrawContext::SetLineWeight(LineWeight weight)
{
    m_traits.lineWeight = weight;
}

const DrawContext::LayerLook& DrawContext::LookUpLayer(const std::wstring& name)
{
    // A shortcut for runs of shapes on one layer: it compares the name as spelled and skips the
    // upper-casing and the map. The kept pointer relies on the map leaving its elements in place
    // as it grows.
    if (m_lastLayer != nullptr && name == m_lastLayerName)
        return *m_lastLayer;
    const LayerLook& look = FindLayerLook(name);
    m_lastLayerName = name;
    m_lastLayer = &look;
    return look;
}

const DrawContext::LayerLook& DrawContext::FindLayerLook(const std::wstring& name)
{
    // Keys are upper-cased so that spellings differing only in ASCII case share one entry.
    const std::wstring key = ToUpperAscii(name);
    auto found = m_layers.find(key);
    if (found != m_layers.end())
        return found->second;
    // Without a database or a layer of this name the default look is cached as it stands, so the
    // search is not repeated.
    LayerLook look;
    if (m_db != nullptr) {
        if (auto table = OpenForRead<LayerTable>(m_db->LayerTableId())) {
            if (auto id = table->GetId(name)) {
                // The id is all that is needed from the table, so it is not held open while the
                // record is read.
                table.Close();
                if (auto record = OpenForRead<LayerRecord>(*id)) {
                    look.off = record->IsOff();
                    // A layer counts as frozen through its own flag or through the viewport's list
                    // of frozen layers.
                    look.frozen = record->IsFrozen() ||
                                  std::find(m_viewportFrozen.begin(), m_viewportFrozen.end(),
                                            *id) != m_viewportFrozen.end();
                    look.color = record->GetColor();
                    look.linetype = record->Linetype();
                    look.lineWeight = record->GetLineWeight();
                }
            }
        }
    }
    return m_layers.emplace(key, look).first->second;
}

const std::wstring& DrawContext::EffectiveLayer(const std::wstring& layer) const
{
    // Layer "0" inside a block stands for the layer of the insert. At the outermost level
    // insertLayer is empty and "0" stays itself.
    const Nesting* inner = Inner();
    if (inner != nullptr && !inner->insertLayer.empty() && EqualCaseless(layer, L"0"))
        return inner->insertLayer;
    return layer;
}

Color DrawContext::ResolveColor(const Color& color, const LayerLook& layer) const
{
    Color resolved = color;
    // The byBlock colour was already resolved when the enclosing entity started this draw, so one
    // step is enough at any depth.
    if (color.IsByBlock())
        resolved = Inner() == nullptr ? Color::FromIndex(7) : Inner()->byBlock;
    else if (color.IsByLayer())
        resolved = layer.color;
    if (resolved.IsTrueColor())
        return resolved;
    // What is left must be an index from 1 to 255; anything else, such as 256 from a layer,
    // becomes 7.
    if (resolved.Index() < 1 || resolved.Index() > 255)
        return Color::FromIndex(7);
    return resolved;
}

const std::wstring& DrawContext::ResolveLinetype(const std::wstring& linetype,
                                                 const LayerLook& layer) const
{
    // Static because the function returns a reference. The empty name has no dashes in FindDashes,
    // so it draws solid.
    static const std::wstring solid;
    if (EqualCaseless(linetype, L"ByLayer"))
        return layer.linetype;
    if (EqualCaseless(linetype, L"ByBlock"))
        return Inner() == nullptr ? solid : Inner()->byBlockLinetype;
    return linetype;
}

LineWeight DrawContext::ResolveWeight(LineWeight weight, const LayerLook& layer) const
{
    if (weight == LineWeight::ByLayer)
        return layer.lineWeight;
    if (weight == LineWeight::ByBlock)
        return Inner() == nullptr ? LineWeight::Default : Inner()->byBlockWeight;
    return weight;
}

const std::vector<double>& DrawContext::LookUpDashes(const std::wstring& name)
{
    // The same shortcut as in LookUpLayer, for runs of shapes with one linetype.
    if (m_lastDashes != nullptr && name == m_lastDashesName)
        return *m_lastDashes;
    const std::vector<double>& dashes = FindDashes(name);
    m_lastDashesName = name;
    m_lastDashes = &dashes;
    return dashes;
}

const std::vector<double>& DrawContext::FindDashes(const std::wstring& name)
{
    const std::wstring key = ToUpperAscii(name);
    auto found = m_dashes.find(key);
    if (found != m_dashes.end())
        return found->second;
    std::vector<double> dashes;
    // An empty or unknown name ends up with an empty pattern, which is cached too and draws solid.
    if (m_db != nullptr && !name.empty()) {
        if (auto table = OpenForRead<LinetypeTable>(m_db->LinetypeTableId())) {
            if (auto id = table->GetId(name)) {
                table.Close();
                if (auto record = OpenForRead<LinetypeRecord>(*id)) {
                    // A pattern without length (all dots, or nothing) draws solid.
                    if (record->PatternLength() > 0.0)
                        dashes = record->Dashes();
                }
            }
        }
    }
    return m_dashes.emplace(key, std::move(dashes)).first->second;
}

const DrawLook* DrawContext::CurrentLook()
{
    // One member is refilled on each call, so the returned pointer is good only until the next
    // call; a hook that keeps the look must copy it.
    DrawLook& look = m_look;
    look.layer = EffectiveLayer(m_traits.layer);
    const LayerLook& layer = LookUpLayer(look.layer);
    if (layer.off || layer.frozen)
        return nullptr;
    look.color = ResolveColor(m_traits.color, layer);
    // Linetype and weight are recorded as set, "ByLayer" included; dashes and weightDrawn carry
    // what they resolve to.
    look.linetype = m_traits.linetype;
    look.lineWeight = m_traits.lineWeight;
    const LineWeight drawn = ResolveWeight(m_traits.lineWeight, layer);
    // A weight that is still negative after resolving is not a width, and W025 is drawn in its
    // place.
    look.weightDrawn = static_cast<int>(drawn) >= 0 ? drawn : LineWeight::W025;
    look.dashes.clear();
    const std::vector<double>& dashes = LookUpDashes(ResolveLinetype(m_traits.linetype, layer));
    if (!dashes.empty()) {
        // LTSCALE is read when the first dashed look is needed and then kept. A missing, infinite
        // or non-positive value counts as 1.
        if (!m_globalLinetypeScale) {
            m_globalLinetypeScale = 1.0;
            if (m_db != nullptr) {
                if (auto value = m_db->HeaderVar(L"LTSCALE")) {
                    if (auto real = RealOf(value->value);
                        real && std::isfinite(*real) && *real > 0.0)
                        m_globalLinetypeScale = *real;
                }
            }
        }
        // The pattern grows with a block's insertion scale as its geometry does.
        const Matrix3d m = ModelTransform();
        // The hypot is the length the x axis has after the transform, so rotation does not change
        // it. With LTSCALE 2, an entity scale of 0.5 and a block inserted at 3, a dash of 5
        // becomes 15.
        const double scale = *m_globalLinetypeScale * m_traits.linetypeScale *
                             std::hypot(m(0, 0), m(1, 0));
        // A zero or non-finite scale leaves the dashes empty, and the shape is drawn solid.
        if (std::isfinite(scale) && scale > 0.0) {
            look.dashes.reserve(dashes.size());
            for (double dash : dashes)
                look.dashes.push_back(dash * scale);
        }
    }
    return &look;
}

// ---- transforms and nesting ----

void DrawContext::PushModelTransform(const Matrix3d& m)
{
    // Each element is the whole product so far, so the top alone is the current transform and the
    // newest matrix acts first. A move by 10 with a scale of 2 pushed after it takes x = 1 to 2
    // and then to 12.
    m_transforms.push_back(ModelTransform() * m);
}

void DrawContext::PopModelTransform()
{
    if (!m_transforms.empty())
        m_transforms.pop_back();
}

Matrix3d DrawContext::ModelTransform() const
{
    return m_transforms.empty() ? Matrix3d::Identity() : m_transforms.back();
}

void DrawContext::ResetTraits()
{
    m_traits.color = Color{};
    m_traits.layer.assign(L"0");
    m_traits.linetype.assign(L"ByLayer");
    m_traits.lineWeight = LineWeight::ByLayer;
    m_traits.linetypeScale = 1.0;
    m_traits.fill = false;
}

bool DrawContext::Draw(const Entity& entity)
{
    // The depth limit ends the recursion of a block that contains itself. Depth 0 is the outermost
    // draw, so kMaxDrawNesting + 1 draws can be under way at once.
    if (!entity.IsVisible() || static_cast<int>(m_depth) > kMaxDrawNesting)
        return false;
    // A deque: the frames of the draws around this one stay where they are as it grows.
    if (m_depth == m_frames.size())
        m_frames.emplace_back();
    Frame& frame = m_frames[m_depth];
    Nesting& inner = frame.nesting;
    if (m_depth == 0) {
        // Frames are reused from earlier draws, so the outermost one must be cleared of old block
        // values.
        inner = Nesting{};
    } else {
        // Inside the entity drawing now, ByBlock and layer "0" mean what it is drawn with.
        inner.insertLayer = EffectiveLayer(m_traits.layer);
        // These values come from the traits of the entity drawing now, so they must be worked out
        // before ResetTraits. Being resolved already, they pass through several levels: an insert
        // in colour 1 holding a ByBlock insert still gives 1 to a ByBlock line inside.
        const LayerLook& insertLayer = LookUpLayer(inner.insertLayer);
        inner.byBlock = ResolveColor(m_traits.color, insertLayer);
        inner.byBlockLinetype = ResolveLinetype(m_traits.linetype, insertLayer);
        inner.byBlockWeight = ResolveWeight(m_traits.lineWeight, insertLayer);
    }
    frame.outer = m_traits;
    const std::size_t transforms = m_transforms.size();
    ResetTraits();
    ++m_depth;
    bool drawn = false;
    const unsigned flags = entity.SetTraits(*this);
    // Set after SetTraits, so the entity's own scale replaces whatever that call left in the
    // trait.
    m_traits.linetypeScale = entity.LinetypeScale();
    // Only a frozen layer stops the whole entity. On a layer that is merely off it still runs,
    // because its contents may lie on other layers; CurrentLook drops the shapes that are on the
    // off layer.
    if ((flags & draw_flags::kDrawableIsInvisible) == 0 &&
        !LookUpLayer(EffectiveLayer(m_traits.layer)).frozen) {
        frame.own = m_traits;
        // When Draw returns false, the entity is asked again for the viewport, if one was set. It
        // starts from the traits SetTraits left, since Draw may have changed them.
        if (!entity.Draw(*this) && m_hasViewport) {
            m_traits = frame.own;
            entity.DrawInViewport(*this);
        }
        drawn = true;
    }
    // Cuts off transforms the entity pushed and did not pop. The min keeps resize from adding
    // elements if it popped too many.
    m_transforms.resize(std::min(transforms, m_transforms.size()));
    --m_depth;
    m_traits = frame.outer;
    return drawn;
}

// ---- primitives ----

void DrawContext::EmitChain(std::vector<Point3d>& points, bool closed)
{
    if (points.empty())
        return;
    // The look comes first, so a chain on a hidden layer is not transformed at all.
    const DrawLook* found = CurrentLook();
    if (found == nullptr)
        return;
    const DrawLook& look = *found;
    const Matrix3d m = ModelTransform();
    for (Point3d& p : points)
        p = m * p;
    // A single point is a dot even for a closed chain, and the fill trait has no effect on an open
    // one.
    if (points.size() == 1)
        OnDot(points.front(), look);
    else if (closed && m_traits.fill)
        OnFill(points, look);
    else
        OnPath(points, closed, look);
}

void DrawContext::Polyline(std::span<const Point3d> points, const std::optional<Vector3d>&)
{
    // The points are copied because EmitChain transforms them in place. The buffer is reused, so a
    // hook's span over it is good only during the call.
    m_chain.assign(points.begin(), points.end());
    EmitChain(m_chain, false);
}

void DrawContext::Polygon(std::span<const Point3d> points)
{
    m_chain.assign(points.begin(), points.end());
    EmitChain(m_chain, true);
}

void DrawContext::Circle(const Point3d& center, double radius, const Vector3d& normal)
{
    const DrawLook* found = CurrentLook();
    if (found == nullptr)
        return;
    const DrawLook& look = *found;
    const Matrix3d plane = Matrix3d::PlaneToWorld(normal);
    const Matrix3d m = ModelTransform();
    // The centre and two radius vectors are transformed separately, so an uneven scale turns the
    // circle into an ellipse and the sampling below still follows it.
    const Point3d centre = m * center;
    const Vector3d x = m * (plane * Vector3d(radius, 0.0, 0.0));
    const Vector3d y = m * (plane * Vector3d(0.0, radius, 0.0));
    // An override that returns true has dealt with the circle itself; the default returns false
    // and the circle is sampled.
    if (OnCircle(centre, x, y, look))
        return;
    // Doubling from 8 keeps the count a divisor of kSamplesPerTurn, as the stride into the table
    // must be whole. If 20 are wanted, 32 are taken with a stride of 4.
    int samples = 8;
    while (samples < kSamplesPerTurn && samples < CircleSamples(x, y))
        samples *= 2;
    const std::size_t stride = static_cast<std::size_t>(kSamplesPerTurn / samples);
    const UnitCircle& unit = UnitCircleSamples();
    std::vector<Point3d> chain;
    chain.reserve(static_cast<std::size_t>(samples));
    for (std::size_t i = 0; i < kSamplesPerTurn; i += stride)
        chain.push_back(centre + x * unit.cos[i] + y * unit.sin[i]);
    if (m_traits.fill)
        OnFill(chain, look);
    else
        OnPath(chain, true, look);
}

bool DrawContext::OnCircle(const Point3d&, const Vector3d&, const Vector3d&, const DrawLook&)
{
    return false;
}

int DrawContext::CircleSamples(const Vector3d&, const Vector3d&) const
{
    return kSamplesPerTurn;
}

void DrawContext::CircularArc(const Point3d& center, double radius, const Vector3d& normal,
                              const Vector3d& startVector, double sweepRad)
{
    if (startVector.IsZeroLength() || normal.IsZeroLength())
        return;
    const Vector3d x = startVector.Normal() * radius;
    // Crossing the normal with the start gives the direction of a positive sweep: normal Z and
    // start X give Y, so the arc runs counterclockwise seen from the normal's side.
    const Vector3d y = normal.Normal().CrossProduct(startVector.Normal()) * radius;
    // The same density as a full circle, with at least 4 segments: a quarter turn gets 32 segments
    // and 33 points.
    const int count = std::max(
        4, static_cast<int>(std::ceil(std::abs(sweepRad) / (2 * std::numbers::pi) * kSamplesPerTurn)));
    std::vector<Point3d> chain;
    chain.reserve(count + 1);
    for (int i = 0; i <= count; ++i) {
        const double a = sweepRad * i / count;
        chain.push_back(center + x * std::cos(a) + y * std::sin(a));
    }
    EmitChain(chain, false);
}

void DrawContext::Text(const Point3d& position, const Vector3d& normal, const Vector3d& direction,
                       double height, std::wstring_view text, const TextLook& look)
{
    if (text.empty() || direction.IsZeroLength())
        return;
    const DrawLook* resolved = CurrentLook();
    if (resolved == nullptr)
        return;
    const Vector3d along = direction.Normal();
    // Without a normal the text lies in the XY plane. The up vector is then the normal crossed
    // with the reading direction.
    Vector3d up = normal.IsZeroLength() ? Vector3d(0, 0, 1) : normal.Normal();
    up = up.CrossProduct(along);
    const Matrix3d m = ModelTransform();
    DrawnText drawn;
    drawn.anchor = m * position;
    // The axes carry the text's size as their lengths, so the transform scales and turns the text
    // with them. Height 2.5 and width factor 0.8 give 2.0 along and 2.5 up before the transform.
    drawn.xAxis = m * (along * (height * look.widthFactor));
    drawn.yAxis = m * (up * height);
    drawn.text = std::wstring(text);
    drawn.look = look;
    OnText(drawn, *resolved);
}

void DrawContext::Xline(const Point3d& base, const Vector3d& direction)
{
    EmitUnbounded(base, direction, false);
}

void DrawContext::Ray(const Point3d& base, const Vector3d& direction)
{
    EmitUnbounded(base, direction, true);
}

void DrawContext::EmitUnbounded(const Point3d& base, const Vector3d& direction, bool oneWay)
{
    const DrawLook* look = CurrentLook();
    if (look == nullptr)
        return;
    const Matrix3d m = ModelTransform();
    // The direction is passed on with the length the transform gives it, not normalised.
    OnUnbounded(m * base, m * direction, oneWay, *look);
}

// Empty bodies let a derived class override only the shapes it needs.
void DrawContext::OnPath(std::span<const Point3d>, bool, const DrawLook&) {}
void DrawContext::OnFill(std::span<const Point3d>, const DrawLook&) {}
void DrawContext::OnDot(const Point3d&, const DrawLook&) {}
void DrawContext::OnText(const DrawnText&, const DrawLook&) {}
void DrawContext::OnUnbounded(const Point3d&, const Vector3d&, bool, const DrawLook&) {}

// ---- recorder ----

void DrawRecorder::OnPath(std::span<const Point3d> points, bool closed, const DrawLook& look)
{
    DrawnItem item;
    item.kind = DrawnItem::Kind::Path;
    // Points and look are copied into the item, because both refer to buffers the context fills
    // again for the next shape.
    item.points.assign(points.begin(), points.end());
    item.closed = closed;
    item.look = look;
    m_items.push_back(std::move(item));
}

void DrawRecorder::OnFill(std::span<const Point3d> outline, const DrawLook& look)
{
    DrawnItem item;
    item.kind = DrawnItem::Kind::Fill;
    item.points.assign(outline.begin(), outline.end());
    item.closed = true;
    item.look = look;
    m_items.push_back(std::move(item));
}

void DrawRecorder::OnDot(const Point3d& at, const DrawLook& look)
{
    DrawnItem item;
    item.kind = DrawnItem::Kind::Dot;
    item.points = {at};
    item.look = look;
    m_items.push_back(std::move(item));
}

void DrawRecorder::OnText(const DrawnText& text, const DrawLook& look)
{
    DrawnItem item;
    item.kind = DrawnItem::Kind::Text;
    // The anchor is stored as the item's point as well as in its text.
    item.points = {text.anchor};
    item.text = text;
    item.look = look;
    m_items.push_back(std::move(item));
}

void DrawRecorder::OnUnbounded(const Point3d& base, const Vector3d& direction, bool oneWay,
                               const DrawLook& look)
{
    DrawnItem item;
    item.kind = DrawnItem::Kind::Unbounded;
    // Only the base is a point; an unbounded line has no end, so its direction is kept apart.
    item.points = {base};
    item.direction = direction;
    item.oneWay = oneWay;
    item.look = look;
    m_items.push_back(std::move(item));
}

}  // namespace host
