/*
 * Builds the sleeve of a piece crossing a beam from four corners: they are computed in drawing
 * coordinates, made relative to the sleeve point, joined by lines and hatches in model space, and
 * turned into a block inserted at that point. The collected entity ids are what passes from the
 * drawing helpers to the block. The attributes come last because they are written to the finished
 * block reference.
 */
#include "AddIn/KXTA/sleeves/sleeve_block.h"

#include "AddIn/KXTA/geom/plan_geometry.h"
#include "AddIn/KXTA/records/main_plugin_queries.h"
#include "AddIn/KXTA/records/sleeve_attributes.h"
#include "AddIn/KXTA/settings/ta_tables.h"
#include "AddIn/KXTA/util/drawing_utilities.h"
#include "AddIn/KXTA/util/sleeve_drawing.h"

#include "host/db/color.h"
#include "host/db/entities/hatch.h"
#include "host/db/entities/line.h"

#include <cmath>
#include <numbers>
#include <vector>

namespace kxta {

namespace {

constexpr double kSleeveMinSine = 1e-5;
constexpr double kSleeveHatchScaleFactor = 0.25;

void SetSleeveProperties(host::Entity& entity)
{
    (void)entity.SetColor(host::Color::ByLayer());
    (void)entity.SetLayer(kSleeveLayerName);
    (void)entity.SetLineWeight(host::LineWeight::ByLayer);
}

void AppendSleeveLine(const host::Point3d& a, const host::Point3d& b, host::ObjectIdList& ids)
{
    auto line = std::make_unique<host::Line>(a, b);
    SetSleeveProperties(*line);
    host::ObjectId id;
    // Only lines that were really added are listed for the block.
    if (AppendToModelSpace(std::move(line), id) == 0)
        ids.push_back(id);
}

// A hatch over the closed outline through the points. The loop is kept as geometry: the sleeve's
// entities move into a block, where boundary objects of model space would not follow them.
void AppendSleeveHatch(const std::vector<host::Point3d>& outline, bool solid, double scale,
                       host::ObjectIdList& ids)
{
    auto hatch = std::make_unique<host::Hatch>();
    SetSleeveProperties(*hatch);
    (void)hatch->SetNormal({0, 0, 1});
    (void)hatch->SetElevation(0.0);
    (void)hatch->SetPattern(host::HatchPatternType::Predefined, solid ? L"SOLID" : L"ANSI31");
    (void)hatch->SetPatternScale(scale);
    (void)hatch->SetHatchStyle(0);
    std::vector<host::Point2d> vertices;
    for (const host::Point3d& p : outline)
        vertices.push_back({p.x, p.y});
    (void)hatch->AppendLoop(host::hatch_loop::kExternal | host::hatch_loop::kPolyline, vertices,
                            {});
    (void)hatch->SetAssociative(true);
    host::ObjectId id;
    if (AppendToModelSpace(std::move(hatch), id) == 0)
        ids.push_back(id);
}

host::Point3d Relative(const host::Point3d& p, const host::Point3d& origin)
{
    return {p.x - origin.x, p.y - origin.y, 0.0};
}

}  // namespace

std::array<host::Point3d, 4> SleeveCorners(const RoutePieceInfo& piece, const BeamInfo& beam,
                                           const host::Point3d& point, double beamAngle,
                                           double sizeX)
{
    constexpr double pi = std::numbers::pi;
    double h = sizeX / 2.0;
    std::array<host::Point3d, 4> corners;
    if (beam.edgeKind != 0) {
        const double s = std::sin(PlanDirection(piece.start, piece.end));
        // A sleeve of 200 on a route at 30 degrees has s = 0.5 and so h = 200 instead of 100. The
        // limit keeps the division away from a sine near 0, and h stays half the size there.
        if (s >= kSleeveMinSine)
            h = sizeX / (2.0 * s);
        // A riser has no plan line to cross the edges with: its sleeve spans the beam at the
        // feet of the point on the edges.
        host::Point3d a1 = point, a2 = point;
        if (IntersectSegments(piece.start, piece.end, beam.edge1Start, beam.edge1End, a1) == 0)
            (void)FootOnLine(beam.edge1Start, beam.edge1End, point, a1);
        if (IntersectSegments(piece.start, piece.end, beam.edge2Start, beam.edge2End, a2) == 0)
            (void)FootOnLine(beam.edge2Start, beam.edge2End, point, a2);
        // The direction of edge 1 serves both edges, so corners 0 and 2 lie toward the same beam
        // end even if edge 2 is drawn the other way. The sides joining them then do not cross.
        const double b1 = PlanDirection(beam.edge1Start, beam.edge1End);
        PolarPoint(a1, b1, h, corners[0]);
        PolarPoint(a1, b1 + pi, h, corners[1]);
        PolarPoint(a2, b1, h, corners[2]);
        PolarPoint(a2, b1 + pi, h, corners[3]);
        return corners;
    }
    // Here the beam angle and width stand in for the second edge. With angle 0, size 200, width
    // 300 and the point at the origin the corners are (100, 150), (-100, 150), (100, -150) and
    // (-100, -150).
    const double b = beamAngle;
    const double across = beam.width / 2.0;
    host::Point3d along, back;
    PolarPoint(point, b, h, along);
    PolarPoint(point, b + pi, h, back);
    PolarPoint(along, b + pi / 2.0, across, corners[0]);
    PolarPoint(along, b - pi / 2.0, across, corners[2]);
    PolarPoint(back, b + pi / 2.0, across, corners[1]);
    PolarPoint(back, b - pi / 2.0, across, corners[3]);
    return corners;
}

bool CreateSleeve(const RoutePieceInfo& piece, const BeamInfo& beam, bool filled,
                  const host::Point3d& point, double beamAngle, double sizeX, double routeAngle,
                  SleeveRecord sleeve, host::ObjectId& sleeveId)
{
    // Cleared first so that a failed insertion cannot leave an id from an earlier call.
    sleeveId = host::ObjectId{};
    const std::array<host::Point3d, 4> world = SleeveCorners(piece, beam, point, beamAngle, sizeX);
    const host::Point3d p1 = Relative(world[0], point), p2 = Relative(world[1], point);
    const host::Point3d p3 = Relative(world[2], point), p4 = Relative(world[3], point);
    // In block coordinates the sleeve point is the origin, so this is the middle of the cross.
    const host::Point3d c{0, 0, 0};

    host::ObjectId layer;
    (void)GetOrMakeLayer(kSleeveLayerName, layer);
    host::ObjectIdList ids;
    AppendSleeveLine(p1, p2, ids);
    AppendSleeveLine(p3, p4, ids);
    // Corners 1 and 3 face each other across the beam, as do 2 and 4; these two lines close the
    // outline.
    AppendSleeveLine(p1, p3, ids);
    AppendSleeveLine(p2, p4, ids);
    const bool round = piece.shapeKind == shape::kPipe || piece.shapeKind == shape::kRoundDuct;
    // The cross is four lines to the sleeve point, not two diagonals, because the diagonals of an
    // oblique outline need not meet there.
    if (piece.shapeKind > shape::kRoundDuct) {
        AppendSleeveLine(p1, c, ids);
        AppendSleeveLine(p3, c, ids);
        AppendSleeveLine(p2, c, ids);
        AppendSleeveLine(p4, c, ids);
    }
    const double scale = GetScale() * kSleeveHatchScaleFactor;
    if (round) {
        // The order 1, 2, 4, 3 goes around the outline; 1, 2, 3, 4 would cross itself. Round
        // pieces are hatched in both cases, solid when filled and with lines otherwise.
        AppendSleeveHatch({p1, p2, p4, p3}, filled, scale, ids);
    } else if (filled) {
        // Filled pieces with a cross get the two triangles at the ends along the beam, and the two
        // beside the edges stay open. Unfilled ones get no hatch.
        AppendSleeveHatch({p1, p3, c}, true, scale, ids);
        AppendSleeveHatch({p2, p4, c}, true, scale, ids);
    }
    if (!MakeSleeveBlockFromEntities(ids, sleeveId, point))
        return false;

    sleeve.angle = routeAngle;
    std::vector<SleeveTemplateRow> rows;
    // A failure here or in the next step returns false while sleeveId already names the inserted
    // block, so the caller can still reach it.
    if (!LoadSleeveTemplate(rows))
        return false;
    return WriteSleeveAttributes(sleeveId, rows, sleeve);
}

}  // namespace kxta
