// Hidden-line members as a group of lines.
#include "tarvo/app/shared/hidden_line_groups.h"

#include "tarvo/common/hide/hide_model.h"
#include "tarvo/common/hide/part_outline.h"

#include "ductform/model/entity_model.h"
#include "kxcomn/data/layer_names.h"

#include "host/db/entities/arc.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/line.h"
#include "host/db/entities/polyline.h"
#include "host/db/entity.h"
#include "host/db/open.h"
#include "host/geom/matrix.h"
#include "host/geom/point_vector.h"

#include <numbers>

namespace tarvo {
namespace {

// The middle of an arc's sweep, its end angle raised by whole turns above its start.
host::Point3d ArcMiddle(const host::Arc& arc)
{
    const double startRad = arc.StartAngleRad();
    double endRad = arc.EndAngleRad();
    // An arc from 270 to 90 degrees has its end raised to 450, which puts the middle at 360, on
    // the arc; the plain average, 180, would lie opposite. Equal angles count as a full turn.
    while (endRad <= startRad)
        endRad += 2.0 * std::numbers::pi;
    return arc.PointAtParam(startRad + (endRad - startRad) / 2.0).ValueOr(host::Point3d{});
}

// Lines give their two ends, polylines their vertices without any bulge, arcs three points; other
// kinds add nothing. A point that cannot be read goes in as the origin, so the number of points
// per entity holds.
void AppendPoints(const host::Entity& entity, std::vector<host::Point3d>& points)
{
    if (const auto* line = host::Cast<host::Line>(&entity)) {
        points.push_back(line->StartPoint().ValueOr(host::Point3d{}));
        points.push_back(line->EndPoint().ValueOr(host::Point3d{}));
    } else if (const auto* polyline = host::Cast<host::Polyline>(&entity)) {
        for (int i = 0; i < polyline->NumVerts(); ++i)
            points.push_back(polyline->PointAt(i).ValueOr(host::Point3d{}));
    } else if (const auto* arc = host::Cast<host::Arc>(&entity)) {
        points.push_back(ArcMiddle(*arc));
        points.push_back(arc->StartPoint().ValueOr(host::Point3d{}));
        points.push_back(arc->EndPoint().ValueOr(host::Point3d{}));
    }
}

}  // namespace
}  // namespace tarvo

// Gathers the points of the entities on the hide layer, in list order, into one temporary polyline
// and has that turned into a group. Null entries and entities on other layers are skipped.
KXGroup* KxceComn_HideLinesToGroup(const std::vector<std::unique_ptr<host::Entity>>& entities)
{
    std::vector<host::Point3d> points;
    for (const auto& entity : entities)
        if (entity != nullptr && tarvo::IsLayerName(entity->Layer(), KXHIDE_LAYER))
            tarvo::AppendPoints(*entity, points);
    // A single point makes no line, so this also covers an empty list and one without hidden
    // lines.
    if (points.size() < 2)
        return nullptr;
    host::Polyline path;
    // Only x and y are kept; the path is flat whatever the height of the points.
    for (const host::Point3d& point : points)
        (void)path.AddVertexAt(path.NumVerts(), host::Point2d(point.x, point.y));
    KXGroup* group = nullptr;
    if (!KxceComn_PolylineToShape(path, &group, 0, host::Matrix3d::Identity()))
        return nullptr;  // the group is freed already
    return group;
}

KXGroup* KxceComn_HideLinesOfBlock(host::ObjectId reference)
{
    // Owns the exploded pieces until the function returns; the group is built from copies of their
    // points.
    std::vector<std::unique_ptr<host::Entity>> pieces;
    {
        auto opened = host::OpenForRead<host::BlockReference>(reference);
        // The pieces keep their layers for the filter that follows; a failed explode gives null,
        // like an id that is no block reference.
        if (!opened || opened->Explode(pieces) != host::Status::Ok)
            return nullptr;
    }
    return KxceComn_HideLinesToGroup(pieces);
}
