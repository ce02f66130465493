// How every host entity kind draws itself through the world-drawing primitives, when the kind
// has no drawing of its own.
#include "host/db/block_record.h"
#include "host/db/curve.h"
#include "host/db/detail/curve_points.h"
#include "host/db/entities/arc.h"
#include "host/db/entities/attribute.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/circle.h"
#include "host/db/entities/dimension.h"
#include "host/db/entities/face.h"
#include "host/db/entities/hatch.h"
#include "host/db/entities/point_entity.h"
#include "host/db/entities/ray.h"
#include "host/db/entities/solid.h"
#include "host/db/entities/text.h"
#include "host/db/entities/text_codes.h"
#include "host/db/entities/xline.h"
#include "host/db/entity.h"
#include "host/db/hatch_pattern.h"
#include "host/db/open.h"
#include "host/geom/matrix.h"

#include <cmath>
#include <memory>
#include <vector>

namespace host {

namespace {

// Turns an entity into calls on the geometry and traits of a WorldDraw. Entity::Draw tests the
// kind in a fixed order and draws it inline or through a helper; a kind that no test takes is
// exploded and its parts drawn. Nesting runs through geometry.Draw, which gets a block's entities
// while DrawBlockContents has the block's transform pushed. DrawSolid and DrawHatch set the fill
// trait before the polygons it is meant for. The result of Draw tells whether the world drawing
// was enough or the viewport is to be asked as well.
void DrawBlockContents(WorldDraw& draw, ObjectId blockId, const Matrix3d& transform)
{
    auto block = OpenForRead<BlockRecord>(blockId);
    if (!block)
        return;
    const ObjectIdList ids = block->EntityIds();
    // The ids are a copy, so the block need not stay open while its entities, which may be
    // references to further blocks, are drawn.
    block.Close();
    WorldGeometry& geometry = draw.Geometry();
    geometry.PushModelTransform(transform);
    for (const ObjectId& id : ids) {
        // Leaves the loop rather than the function, so that the pushed transform is popped on an
        // abort too.
        if (draw.RegenAbort())
            break;
        if (auto entity = OpenForRead<Entity>(id))
            geometry.Draw(*entity);
    }
    geometry.PopModelTransform();
}

void DrawCurve(const Curve& curve, WorldDraw& draw)
{
    WorldGeometry& geometry = draw.Geometry();
    // Rays and xlines run on without end, so they go out as primitives before the sampling below,
    // which yields a finite list of points.
    if (const auto* ray = Cast<host::Ray>(&curve)) {
        geometry.Ray(ray->BasePoint(), ray->UnitDir());
        return;
    }
    if (const auto* xline = Cast<host::Xline>(&curve)) {
        geometry.Xline(xline->BasePoint(), xline->UnitDir());
        return;
    }
    if (const auto* circle = Cast<host::Circle>(&curve)) {
        geometry.Circle(circle->Center(), circle->Radius(), circle->Normal());
        return;
    }
    if (const auto* arc = Cast<Arc>(&curve)) {
        // The start angle is measured in the arc's plane, so its unit vector is built there and
        // then turned to world; an angle of 0 becomes the plane's own X axis.
        const Matrix3d plane = Matrix3d::PlaneToWorld(arc->Normal());
        const double start = arc->StartAngleRad();
        geometry.CircularArc(arc->Center(), arc->Radius(), arc->Normal(),
                             plane * Vector3d(std::cos(start), std::sin(start), 0.0),
                             arc->SweepRad());
        return;
    }
    detail::CurvePoints chain = detail::SampleCurve(curve);
    if (chain.points.empty())
        return;
    if (chain.closed)
        geometry.Polygon(chain.points);
    else
        geometry.Polyline(chain.points);
}

// Corners go 0, 1, 3, 2 around: the format keeps the third and fourth swapped.
void DrawSolid(const Solid& solid, WorldDraw& draw)
{
    std::vector<Point3d> outline;
    for (int index : {0, 1, 3, 2}) {
        if (auto p = solid.PointAt(index))
            outline.push_back(*p);
    }
    draw.Traits().SetFill(true);
    draw.Geometry().Polygon(outline);
}

void DrawFace(const Face& face, WorldDraw& draw)
{
    for (int edge = 0; edge < 4; ++edge) {
        auto from = face.PointAt(edge);
        // Wraps from corner 3 to corner 0. In a three-cornered face whose last two corners
        // coincide, the edge from 2 to 3 has no length and is skipped below.
        auto to = face.PointAt((edge + 1) % 4);
        if (!face.IsEdgeVisibleAt(edge) || !from || !to || from->IsEqualTo(*to))
            continue;
        const Point3d ends[] = {*from, *to};
        draw.Geometry().Polyline(ends);
    }
}

// Solid fills fill each loop; patterns show their boundary and their lines (the boundary only
// when the pattern is unknown or refused).
void DrawHatch(const Hatch& hatch, WorldDraw& draw)
{
    // Pattern segments and loops are 2D in the hatch's plane; the elevation becomes their z before
    // this matrix takes them to world.
    const Matrix3d toWorld = Matrix3d::PlaneToWorld(hatch.Normal());
    if (!hatch.IsSolidFill()) {
        if (auto segments = EvaluateHatchPattern(hatch)) {
            draw.Traits().SetFill(false);
            for (const HatchSegment& segment : *segments) {
                const Point3d ends[] = {
                    toWorld * Point3d(segment.from.x, segment.from.y, hatch.Elevation()),
                    toWorld * Point3d(segment.to.x, segment.to.y, hatch.Elevation())};
                draw.Geometry().Polyline(ends);
            }
        }
    }
    // Set for both kinds, since the pattern branch may not have run: true fills each loop, false
    // leaves its outline.
    draw.Traits().SetFill(hatch.IsSolidFill());
    for (int i = 0; i < hatch.NumLoops(); ++i) {
        auto loop = hatch.LoopAt(i);
        if (!loop)
            continue;
        std::vector<Point3d> outline;
        for (const Point2d& p : detail::SampleHatchLoop(*loop))
            outline.push_back(toWorld * Point3d(p.x, p.y, hatch.Elevation()));
        draw.Geometry().Polygon(outline);
    }
}

void DrawText(const host::Text& text, WorldDraw& draw)
{
    std::wstring shown = text.TextString();
    if (const auto* def = Cast<AttributeDefinition>(&text)) {
        // Inside a reference only constant definitions show (with their value); in the block
        // itself a definition shows its tag.
        if (draw.NestingDepth() > 0 && !def->IsConstant())
            return;
        if (draw.NestingDepth() == 0)
            shown = def->Tag();
    }
    if (const auto* attr = Cast<Attribute>(&text); attr != nullptr && attr->IsInvisible())
        return;
    if (shown.empty())
        return;

    const Matrix3d plane = Matrix3d::PlaneToWorld(text.Normal());
    const double c = std::cos(text.RotationRad());
    const double s = std::sin(text.RotationRad());
    // along and up are the baseline and its left-hand perpendicular in the text's plane: a
    // rotation of 90 degrees gives (0,1,0) and (-1,0,0) there.
    Vector3d along = plane * Vector3d(c, s, 0.0);
    const Vector3d up = plane * Vector3d(-s, c, 0.0);

    TextLook look;
    look.widthFactor = text.WidthFactor();
    // Default alignment is placed by Position, the others by AlignmentPoint; Aligned and Fit
    // replace this anchor below.
    Point3d anchor = text.IsDefaultAlignment() ? text.Position() : text.AlignmentPoint();
    switch (text.HorizontalMode()) {
        case TextHorzMode::Left:
            break;
        case TextHorzMode::Center:
        case TextHorzMode::Middle:
            look.horz = TextLook::Horz::Center;
            break;
        case TextHorzMode::Right:
            look.horz = TextLook::Horz::Right;
            break;
        case TextHorzMode::Aligned:
        case TextHorzMode::Fit: {
            // Placed between the two points, on their baseline.
            const Vector3d span = text.AlignmentPoint() - text.Position();
            // Two equal points give no direction; the one from the rotation then stays.
            if (!span.IsZeroLength())
                along = span.Normal();
            // Centred on the midpoint: (0,0,0) and (10,0,0) give an anchor at (5,0,0).
            anchor = text.Position() + span * 0.5;
            look.horz = TextLook::Horz::Center;
            break;
        }
    }
    const double height = text.Height();
    // Middle alignment lowers the baseline by half the height, 1 for a height of 2, and leaves
    // look.vert alone. Aligned and Fit are kept out since they sit on the baseline of their two
    // points. Horizontal Middle is tested first, so the vertical mode has no say there.
    if (text.HorizontalMode() == TextHorzMode::Middle ||
        (text.VerticalMode() == TextVertMode::Middle &&
         text.HorizontalMode() != TextHorzMode::Aligned &&
         text.HorizontalMode() != TextHorzMode::Fit)) {
        anchor = anchor - up * (height * 0.5);  // the middle of the capitals
    } else if (text.VerticalMode() == TextVertMode::Bottom) {
        look.vert = TextLook::Vert::Bottom;
    } else if (text.VerticalMode() == TextVertMode::Top) {
        look.vert = TextLook::Vert::Top;
    }
    draw.Geometry().Text(anchor, along.CrossProduct(up), along, height,
                         ExpandSpecialCodes(shown), look);
}

}  // namespace

unsigned Entity::SetTraits(DrawTraits& traits) const
{
    if (GetColor().IsTrueColor())
        traits.SetTrueColor(GetColor().TrueColor());
    else
        traits.SetColor(GetColor().Index());
    traits.SetLayer(Layer());
    traits.SetLinetype(Linetype());
    traits.SetLineWeight(GetLineWeight());
    return draw_flags::kNone;
}

bool Entity::Draw(WorldDraw& draw) const
{
    if (const auto* ref = Cast<BlockReference>(this)) {
        DrawBlockContents(draw, ref->ReferencedBlockId(), ref->BlockTransform());
        // The block's transform has been popped by now, so it does not move the attributes; they
        // are drawn by their own coordinates.
        for (const ObjectId& id : ref->AttributeIds()) {
            if (auto attribute = OpenForRead<Entity>(id))
                draw.Geometry().Draw(*attribute);
        }
        return true;
    }
    // A dimension without a block falls through to the later tests. The identity transform draws
    // the block's entities where they stand.
    if (const auto* dim = Cast<Dimension>(this); dim != nullptr && !dim->DimBlockId().IsNull()) {
        DrawBlockContents(draw, dim->DimBlockId(), Matrix3d::Identity());
        return true;
    }
    if (const auto* curve = Cast<Curve>(this)) {
        DrawCurve(*curve, draw);
        return true;
    }
    if (const auto* point = Cast<PointEntity>(this)) {
        const Point3d at[] = {point->Position()};
        draw.Geometry().Polyline(at);
        return false;  // a view draws its mark as well (PointEntity::DrawInViewport)
    }
    if (const auto* solid = Cast<Solid>(this)) {
        DrawSolid(*solid, draw);
        return true;
    }
    if (const auto* face = Cast<Face>(this)) {
        DrawFace(*face, draw);
        return true;
    }
    if (const auto* hatch = Cast<Hatch>(this)) {
        DrawHatch(*hatch, draw);
        return true;
    }
    if (const auto* text = Cast<host::Text>(this)) {
        DrawText(*text, draw);
        return true;
    }
    // Multiline texts, and kinds without a drawing of their own, through their simpler parts.
    std::vector<std::unique_ptr<Entity>> parts;
    // Having nothing to explode into is no error: the entity draws nothing, and no viewport pass
    // is asked for.
    if (Explode(parts) != Status::Ok)
        return true;
    for (const auto& part : parts)
        draw.Geometry().Draw(*part);
    return true;
}

void Entity::DrawInViewport(ViewportDraw&) const {}

}  // namespace host
