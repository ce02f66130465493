// Appends a sketch to a block definition, element by element.
#include "partgeom/kit/emit_sketch.h"

#include "hostutil/entities_core.h"
#include "kxcomn/data/ellipse_geometry.h"
#include "kxcomn/data/layer_names.h"
#include "partgeom/kit/sketch.h"

#include "host/db/block_record.h"
#include "host/db/color.h"
#include "host/db/entities/arc.h"
#include "host/db/entities/circle.h"
#include "host/db/entities/ellipse.h"
#include "host/db/entities/hatch.h"
#include "host/db/entities/line.h"
#include "host/db/entities/point_entity.h"
#include "host/db/entities/polyline.h"
#include "host/db/entities/text.h"
#include "host/db/open.h"

#include <cmath>
#include <numbers>

namespace partgeom::kit {
namespace {

// Turns sketch elements into host entities and appends them to a block record. EmitSketch walks
// the elements in order and hands each to MakeEntity, which picks the Make overload for the shape
// the element holds and then sets layer, linetype and line weight. A hatch gets its boundary
// through AppendLoop, and from EdgeOf when it is given as edges. A null pointer is the failure
// signal along this path: it drops one element and the walk goes on.
host::Point3d At(const host::Point2d& p)
{
    return {p.x, p.y, 0.0};
}

// Null tells MakeEntity to leave the entity's layer alone. For Named the pointer leads into the
// element itself, so it is good only while that element lives.
const std::wstring* LayerOf(const Element& element)
{
    switch (element.role) {
        case Role::Visible:
            return nullptr;
        case Role::Hide:
            return &KXHIDE_LAYER;
        case Role::Connect:
            return &KXCONECT_LAYER;
        case Role::Snap:
            return &KXSNAP_LAYER;
        case Role::Basis:
            return &KXBASIS_LAYER;
        case Role::Arrange:
            return &KXARRANGE_LAYER;
        case Role::Named:
            return &element.layer;
    }
    return nullptr;
}

std::unique_ptr<host::Entity> Make(const LineShape& s)
{
    return hostutil::MakeLine(At(s.from), At(s.to));
}

std::unique_ptr<host::Entity> Make(const ArcShape& s)
{
    return hostutil::MakeArc(At(s.centre), s.radius, s.startRad, s.endRad);
}

std::unique_ptr<host::Entity> Make(const CircleShape& s)
{
    return hostutil::MakeCircle(At(s.centre), s.radius);
}

std::unique_ptr<host::Entity> Make(const EllipseShape& s)
{
    host::Ellipse* made = nullptr;
    // The major axis angle goes in as degrees but the two end parameters as radians. Any result
    // but 0 counts as failure and drops the element.
    if (RootComn_CreateEllipse(&made, At(s.centre), s.majorRadius, s.minorRadius, s.majorAngleDeg,
                               s.startParamRad, s.endParamRad) != 0)
        return nullptr;
    return std::unique_ptr<host::Entity>(made);
}

std::unique_ptr<host::Entity> Make(const PolylineShape& s)
{
    auto polyline = std::make_unique<host::Polyline>();
    polyline->SetDatabaseDefaults();
    // The widths -1 of the drawing conventions ask for the polyline's default width, which is
    // this host's width 0.
    int index = 0;
    // Nothing here closes the polyline, so a closed figure must repeat its first vertex at the
    // end, as the five points of a box outline do.
    for (const PolylineVertex& vertex : s.vertices)
        (void)polyline->AddVertexAt(index++, vertex.at, vertex.bulge, 0.0, 0.0);
    return polyline;
}

host::HatchEdge EdgeOf(const LineShape& s)
{
    host::HatchEdge edge;
    edge.kind = host::HatchEdge::Kind::Line;
    edge.start = s.from;
    edge.end = s.to;
    return edge;
}

host::HatchEdge EdgeOf(const EllipseShape& s)
{
    host::HatchEdge edge;
    edge.kind = host::HatchEdge::Kind::Ellipse;
    edge.center = s.centre;
    const double axisRad = s.majorAngleDeg * std::numbers::pi / 180.0;
    // The axis is a vector from the centre, not a point. Major radius 10, minor radius 5 and angle
    // 90 give the axis (0, 10) and the ratio 0.5.
    edge.majorAxis = {s.majorRadius * std::cos(axisRad), s.majorRadius * std::sin(axisRad)};
    // The test keeps a major radius of 0 from dividing; the ratio is then 0.
    edge.ratio = s.majorRadius > 0.0 ? s.minorRadius / s.majorRadius : 0.0;
    edge.startAngleRad = s.startParamRad;
    edge.endAngleRad = s.endParamRad;
    return edge;
}

host::Status AppendLoop(host::Hatch& hatch, const HatchShape& s)
{
    // Edges win over vertices: once a hatch has any edge, its vertices and bulges are not used for
    // the boundary.
    if (s.edges.empty())
        return hatch.AppendLoop(host::hatch_loop::kExternal, s.vertices, s.bulges);
    std::vector<host::HatchEdge> edges;
    for (const LoopEdge& edge : s.edges)
        edges.push_back(std::visit([](const auto& shape) { return EdgeOf(shape); }, edge));
    return hatch.AppendLoop(host::hatch_loop::kExternal, edges);
}

std::unique_ptr<host::Entity> Make(const HatchShape& s)
{
    auto hatch = std::make_unique<host::Hatch>();
    hatch->SetDatabaseDefaults();
    (void)hatch->SetNormal(host::Vector3d::kZAxis);
    (void)hatch->SetElevation(0.0);
    (void)hatch->SetAssociative(false);
    (void)hatch->SetHatchStyle(0);
    (void)hatch->SetPatternScale(s.scale);
    (void)hatch->SetPattern(host::HatchPatternType::Predefined, s.pattern);
    // Only a refused loop drops the hatch; the results of the setters are let go. The loop has to
    // be in place before the evaluation, which works on the boundary.
    if (AppendLoop(*hatch, s) != host::Status::Ok)
        return nullptr;
    (void)hatch->EvaluateHatch();
    return hatch;
}

std::unique_ptr<host::Entity> Make(const PointShape& s)
{
    // Built from the shape's own z, since At would put the point at level 0.
    auto point = std::make_unique<host::PointEntity>(host::Point3d(s.at.x, s.at.y, s.z));
    point->SetDatabaseDefaults();
    return point;
}

// Position and alignment point get the same point. The two mode numbers reach the host's
// enumerations by a plain cast, so the shape must hold the host's own values.
std::unique_ptr<host::Entity> Make(const TextShape& s)
{
    auto text = std::make_unique<host::Text>();
    text->SetDatabaseDefaults();
    (void)text->SetTextString(s.text);
    (void)text->SetHeight(s.height);
    (void)text->SetHorizontalMode(static_cast<host::TextHorzMode>(s.horizontalMode));
    (void)text->SetVerticalMode(static_cast<host::TextVertMode>(s.verticalMode));
    (void)text->SetPosition(At(s.at));
    (void)text->SetAlignmentPoint(At(s.at));
    return text;
}

}  // namespace

std::unique_ptr<host::Entity> MakeEntity(const Element& element)
{
    // The overload is chosen at compile time, so a new shape in the variant needs its own Make
    // before this compiles.
    std::unique_ptr<host::Entity> entity =
        std::visit([](const auto& shape) { return Make(shape); }, element.shape);
    if (entity == nullptr)
        return nullptr;
    if (const std::wstring* layer = LayerOf(element))
        hostutil::SetEntityLayer(*entity, *layer);
    if (!element.linetype.empty())
        hostutil::SetEntityLinetype(*entity, element.linetype);
    // Reference lines follow their layer in weight as in linetype.
    if (element.role == Role::Basis)
        (void)entity->SetLineWeight(host::LineWeight::ByLayer);
    // Comes after the Basis rule on purpose: a reference line with a weight of its own ends with
    // that weight, not with ByLayer.
    if (element.lineWeight != Element::kUnsetLineWeight)
        (void)entity->SetLineWeight(static_cast<host::LineWeight>(element.lineWeight));
    return entity;
}

void EmitSketch(const Sketch& sketch, host::ObjectId block)
{
    // Leaves before the block is opened, so an empty sketch does not touch the record.
    if (sketch.Empty())
        return;
    auto record = host::OpenForWrite<host::BlockRecord>(block);
    if (!record)
        return;
    for (const Element& element : sketch.Elements()) {
        if (std::unique_ptr<host::Entity> entity = MakeEntity(element))
            (void)record->AppendEntity(std::move(entity));
    }
}

}  // namespace partgeom::kit
