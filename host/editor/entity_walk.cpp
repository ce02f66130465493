// The entity walk behind drawing pictures: resolves each entity's layer and colour as the
// drawing format defines them (ByLayer, ByBlock, layer "0" inside blocks) and turns its
// geometry into paths, fills, dots and text labels.
#include "host/base/text.h"
#include "host/db/block_record.h"
#include "host/db/curve.h"
#include "host/db/database.h"
#include "host/db/entities/attribute.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/dimension.h"
#include "host/db/entities/face.h"
#include "host/db/entities/hatch.h"
#include "host/db/entities/mtext.h"
#include "host/db/entities/point_entity.h"
#include "host/db/entities/ray.h"
#include "host/db/entities/solid.h"
#include "host/db/entities/text.h"
#include "host/db/entities/text_codes.h"
#include "host/db/entities/xline.h"
#include "host/db/entity.h"
#include "host/db/layer_record.h"
#include "host/db/open.h"
#include "host/db/symbol_table.h"
#include "host/ui/aci_colors.h"
#include "host/editor/detail/curve_points.h"
#include "host/editor/detail/drawing_sink.h"
#include "host/geom/matrix.h"

#include <cmath>
#include <map>
#include <memory>
#include <vector>

namespace host::detail {

DrawingSink::~DrawingSink() = default;

void DrawingSink::Unbounded(const Point3d&, const Vector3d&, bool, Rgb) {}

namespace {

// Nested blocks deeper than this are taken for a cycle and left out.
constexpr int kMaxDepth = 32;

// Where an entity is drawn from: the block transforms so far, and what layer "0" and ByBlock
// stand for inside the block reference being drawn.
struct Context {
    Matrix3d toWorld;
    std::wstring insertLayer;  // empty at the top level
    Rgb byBlock;
    int depth = 0;
};

struct LayerLook {
    bool off = false;
    bool frozen = false;
    Rgb color;
};

class Walker {
public:
    Walker(const Database& db, DrawingSink& sink, Rgb foreground)
        : m_db(db), m_sink(sink), m_foreground(foreground)
    {
    }

    void WalkIds(const ObjectIdList& ids, const Context& ctx)
    {
        for (const ObjectId& id : ids) {
            auto entity = OpenForRead<Entity>(id);
            if (entity)
                WalkEntity(*entity, ctx);
        }
    }

    void WalkEntity(const Entity& entity, const Context& ctx)
    {
        if (!entity.IsVisible() || ctx.depth > kMaxDepth)
            return;
        const std::wstring layerName =
            !ctx.insertLayer.empty() && EqualCaseless(entity.Layer(), L"0") ? ctx.insertLayer
                                                                            : entity.Layer();
        const LayerLook& layer = Layer(layerName);
        if (layer.frozen)
            return;
        const Rgb color = ResolveColor(entity.GetColor(), layer, ctx);

        // A reference on a layer that is off still shows what its block holds on other layers.
        if (const auto* ref = Cast<BlockReference>(&entity)) {
            WalkBlock(ref->ReferencedBlockId(),
                      {ctx.toWorld * ref->BlockTransform(), layerName, color, ctx.depth + 1});
            WalkIds(ref->AttributeIds(), ctx);
            return;
        }
        if (const auto* dim = Cast<Dimension>(&entity);
            dim != nullptr && !dim->DimBlockId().IsNull()) {
            WalkBlock(dim->DimBlockId(), {ctx.toWorld, layerName, color, ctx.depth + 1});
            return;
        }
        if (layer.off)
            return;
        DrawShape(entity, color, ctx);
    }

private:
    void WalkBlock(ObjectId blockId, const Context& inner)
    {
        auto block = OpenForRead<BlockRecord>(blockId);
        if (!block || inner.depth > kMaxDepth)
            return;
        const ObjectIdList ids = block->EntityIds();
        block.Close();
        WalkIds(ids, inner);
    }

    void DrawShape(const Entity& entity, Rgb color, const Context& ctx)
    {
        const auto* ray = Cast<Ray>(&entity);
        const InfiniteLine* unbounded = ray;
        if (unbounded == nullptr)
            unbounded = Cast<Xline>(&entity);
        if (unbounded != nullptr) {
            m_sink.Unbounded(ctx.toWorld * unbounded->BasePoint(),
                             ctx.toWorld * unbounded->UnitDir(), ray != nullptr, color);
            return;
        }
        if (const auto* curve = Cast<Curve>(&entity)) {
            CurvePoints chain = SampleCurve(*curve);
            for (Point3d& p : chain.points)
                p = ctx.toWorld * p;
            if (!chain.points.empty())
                m_sink.Path(chain.points, chain.closed, color);
            return;
        }
        if (const auto* point = Cast<PointEntity>(&entity)) {
            m_sink.Dot(ctx.toWorld * point->Position(), color);
            return;
        }
        if (const auto* solid = Cast<Solid>(&entity)) {
            DrawSolid(*solid, color, ctx);
            return;
        }
        if (const auto* face = Cast<Face>(&entity)) {
            DrawFace(*face, color, ctx);
            return;
        }
        if (const auto* hatch = Cast<Hatch>(&entity)) {
            DrawHatch(*hatch, color, ctx);
            return;
        }
        if (const auto* text = Cast<Text>(&entity)) {
            DrawText(*text, color, ctx);
            return;
        }
        // Multiline texts, and kinds this walk has no drawing of, through their simpler parts.
        std::vector<std::unique_ptr<Entity>> parts;
        if (entity.Explode(parts) != Status::Ok)
            return;
        Context partCtx = ctx;
        partCtx.depth = ctx.depth + 1;
        for (const auto& part : parts)
            WalkEntity(*part, partCtx);
    }

    // Corners go 0, 1, 3, 2 around: the format keeps the third and fourth swapped.
    void DrawSolid(const Solid& solid, Rgb color, const Context& ctx)
    {
        std::vector<Point3d> outline;
        for (int index : {0, 1, 3, 2}) {
            if (auto p = solid.PointAt(index))
                outline.push_back(ctx.toWorld * *p);
        }
        m_sink.Fill(outline, color);
    }

    void DrawFace(const Face& face, Rgb color, const Context& ctx)
    {
        for (int edge = 0; edge < 4; ++edge) {
            auto from = face.PointAt(edge);
            auto to = face.PointAt((edge + 1) % 4);
            if (!face.IsEdgeVisibleAt(edge) || !from || !to || from->IsEqualTo(*to))
                continue;
            const Point3d ends[] = {ctx.toWorld * *from, ctx.toWorld * *to};
            m_sink.Path(ends, false, color);
        }
    }

    // Solid fills fill each loop; patterns show their boundary only.
    void DrawHatch(const Hatch& hatch, Rgb color, const Context& ctx)
    {
        const Matrix3d toWorld = ctx.toWorld * Matrix3d::PlaneToWorld(hatch.Normal());
        for (int i = 0; i < hatch.NumLoops(); ++i) {
            auto loop = hatch.LoopAt(i);
            if (!loop)
                continue;
            std::vector<Point3d> outline;
            for (const Point2d& p : SampleHatchLoop(*loop))
                outline.push_back(toWorld * Point3d(p.x, p.y, hatch.Elevation()));
            if (hatch.IsSolidFill())
                m_sink.Fill(outline, color);
            else
                m_sink.Path(outline, true, color);
        }
    }

    void DrawText(const Text& text, Rgb color, const Context& ctx)
    {
        std::wstring shown = text.TextString();
        if (const auto* def = Cast<AttributeDefinition>(&text)) {
            // Inside a reference only constant definitions show (with their value); in the
            // block itself a definition shows its tag.
            if (ctx.depth > 0 && !def->IsConstant())
                return;
            if (ctx.depth == 0)
                shown = def->Tag();
        }
        if (const auto* attr = Cast<Attribute>(&text); attr != nullptr && attr->IsInvisible())
            return;
        if (shown.empty())
            return;

        const Matrix3d plane = Matrix3d::PlaneToWorld(text.Normal());
        const double c = std::cos(text.RotationRad());
        const double s = std::sin(text.RotationRad());
        Vector3d along = plane * Vector3d(c, s, 0.0);
        const Vector3d up = plane * Vector3d(-s, c, 0.0);

        TextLabel label;
        label.text = ExpandSpecialCodes(shown);
        Point3d anchor = text.IsDefaultAlignment() ? text.Position() : text.AlignmentPoint();
        switch (text.HorizontalMode()) {
            case TextHorzMode::Left:
                break;
            case TextHorzMode::Center:
            case TextHorzMode::Middle:
                label.horz = TextLabel::Horz::Center;
                break;
            case TextHorzMode::Right:
                label.horz = TextLabel::Horz::Right;
                break;
            case TextHorzMode::Aligned:
            case TextHorzMode::Fit: {
                // Placed between the two points, on their baseline.
                const Vector3d span = text.AlignmentPoint() - text.Position();
                if (!span.IsZeroLength())
                    along = span.Normal();
                anchor = text.Position() + span * 0.5;
                label.horz = TextLabel::Horz::Center;
                break;
            }
        }
        const double height = text.Height();
        if (text.HorizontalMode() == TextHorzMode::Middle ||
            (text.VerticalMode() == TextVertMode::Middle &&
             text.HorizontalMode() != TextHorzMode::Aligned &&
             text.HorizontalMode() != TextHorzMode::Fit)) {
            anchor = anchor - up * (height * 0.5);  // the middle of the capitals
        } else if (text.VerticalMode() == TextVertMode::Bottom) {
            label.vert = TextLabel::Vert::Bottom;
        } else if (text.VerticalMode() == TextVertMode::Top) {
            label.vert = TextLabel::Vert::Top;
        }
        label.anchor = ctx.toWorld * anchor;
        label.xAxis = ctx.toWorld * (along * (height * text.WidthFactor()));
        label.yAxis = ctx.toWorld * (up * height);
        m_sink.Label(label, color);
    }

    Rgb ResolveColor(const Color& color, const LayerLook& layer, const Context& ctx) const
    {
        if (color.IsByBlock())
            return ctx.byBlock;
        if (color.IsByLayer())
            return layer.color;
        return ColorToRgb(color);
    }

    Rgb ColorToRgb(const Color& color) const
    {
        if (color.IsTrueColor()) {
            const std::uint32_t rgb = color.TrueColor();
            return {static_cast<std::uint8_t>(rgb >> 16), static_cast<std::uint8_t>(rgb >> 8),
                    static_cast<std::uint8_t>(rgb)};
        }
        // Index 7 is "the other colour than the background": black on white, white on black.
        if (color.Index() == 7 || color.Index() < 1 || color.Index() > 255)
            return m_foreground;
        return AciToRgb(color.Index());
    }

    const LayerLook& Layer(const std::wstring& name)
    {
        const std::wstring key = ToUpperAscii(name);
        auto found = m_layers.find(key);
        if (found != m_layers.end())
            return found->second;
        LayerLook look{false, false, m_foreground};
        if (auto table = OpenForRead<LayerTable>(m_db.LayerTableId())) {
            if (auto id = table->GetId(name)) {
                table.Close();
                if (auto record = OpenForRead<LayerRecord>(*id)) {
                    look.off = record->IsOff();
                    look.frozen = record->IsFrozen();
                    look.color = ColorToRgb(record->GetColor());
                }
            }
        }
        return m_layers.emplace(key, look).first->second;
    }

    const Database& m_db;
    DrawingSink& m_sink;
    Rgb m_foreground;
    std::map<std::wstring, LayerLook> m_layers;  // by upper-case name, for this walk only
};

}  // namespace

void WalkEntities(const Database& db, const ObjectIdList& ids, DrawingSink& sink, Rgb foreground)
{
    Walker walker(db, sink, foreground);
    walker.WalkIds(ids, Context{Matrix3d::Identity(), {}, foreground, 0});
}

}  // namespace host::detail
