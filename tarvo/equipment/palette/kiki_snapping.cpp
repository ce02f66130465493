// Snapping of a dragged part to lines, arcs, circles, route pieces and construction lines.
#include "tarvo/equipment/palette/kiki_snapping.h"

#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/numeric_helpers.h"
#include "kxcomn/data/points_angles.h"
#include "kxcomn/data/route/connect_points.h"
#include "kxcomn/data/route/route_geometry_rules.h"
#include "tarvo/duct/core/route_legs.h"
#include "tarvo/equipment/kiki_dialog.h"
#include "tarvo/equipment/palette/kiki_lookups.h"
#include "tarvo/equipment/palette/kiki_placement_settings.h"
#include "tarvo/equipment/palette/kiki_values.h"
#include "tarvo/common/routines/route_part_geometry.h"

#include "hostutil/commands.h"
#include "hostutil/drag/drag.h"

#include "host/base/text.h"
#include "host/db/block_record.h"
#include "host/db/entities/arc.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/circle.h"
#include "host/db/entities/intersections.h"
#include "host/db/entities/line.h"
#include "host/db/open.h"
#include "host/editor/selection.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace tarvo::equipment {
namespace {

constexpr double kDegPerRad = 180.0 / std::numbers::pi;

// An arc or a circle (the shared base has no class entry of its own); null for other entities.
const host::CircularCurve* CircularOf(const host::Entity* entity)
{
    if (const auto* arc = host::Cast<host::Arc>(entity))
        return arc;
    return host::Cast<host::Circle>(entity);
}

// The first crossing the host reports of two curves, both extended as mode says.
bool FirstCrossing(const host::Entity& first, const host::Entity& second, host::Intersect mode,
                   host::Point3d& point)
{
    // An error and an empty result are both reported as false, and point is left untouched.
    // SnapToRoutePiece calls IntersectWith itself because it has to treat the two differently.
    std::vector<host::Point3d> points;
    if (host::IntersectWith(first, second, mode, points) != host::Status::Ok || points.empty())
        return false;
    point = points.front();
    return true;
}

host::Point3d Polar(const host::Point3d& from, double angleDeg, double distance)
{
    const double rad = angleDeg / kDegPerRad;
    return {from.x + distance * std::cos(rad), from.y + distance * std::sin(rad), from.z};
}

// The foot of a short test line from point at right angles to a line of that direction.
bool FootOnLine(const host::Line& line, const host::Point3d& point, double directionDeg,
                host::Intersect mode, host::Point3d& foot)
{
    // The length of 5 is arbitrary as long as mode extends the test line, since only its direction
    // then matters. A mode that did not extend it would miss lines more than 5 away.
    const host::Line probe(point, Polar(point, NormalisedAngle(directionDeg + 90.0), 5.0));
    return FirstCrossing(probe, line, mode, foot);
}

// Whether a layer of a block's line is the construction layer, also behind an external
// reference's name and "|".
bool IsBlockConstructionLayer(const std::wstring& layer)
{
    if (host::EqualCaseless(layer, KXGUIDELINE_LAYER))
        return true;
    // With an external reference the part behind the first "|" is tested, otherwise the whole
    // name. At most eight characters of it are compared.
    const std::size_t bar = layer.find(L'|');
    const std::wstring piece = layer.substr(bar == std::wstring::npos ? 0 : bar + 1, 8);
    return host::EqualCaseless(piece, KXGUIDELINE_LAYER);
}

// The relative direction of the grip offset to the piece (be). On a vertical piece with a vertical
// offset and a vertical record angle the record decides: the offset's direction D when the piece
// points as the record, else the opposite F. Otherwise the part's rotation or D itself.
double OffsetDirection(double pieceDeg, double offsetDeg, const RoutePieceSnapOptions& options)
{
    const double turned = NormalisedAngle(pieceDeg + offsetDeg);  // D
    // The test is exact, so a direction of 89.999 does not count as vertical and falls through to
    // the rules below.
    const auto vertical = [](double a) { return a == 90.0 || a == 270.0; };
    // With a piece at 90, an offset at 270 and a record at 90, D is 0 and is returned. With the
    // record at 270 the piece points the other way and the result is 180.
    if (options.recordAngleDeg != nullptr && vertical(*options.recordAngleDeg) &&
        vertical(pieceDeg) && vertical(offsetDeg))
        return pieceDeg == *options.recordAngleDeg ? turned : NormalisedAngle(turned + 180.0);
    // The rotation is first made relative to the piece: rotation 120, piece 30 and offset 45 give
    // 90 + 45 = 135, where D would be 75.
    if (options.rotationDeg != nullptr)
        return NormalisedAngle(NormalisedAngle(*options.rotationDeg - pieceDeg) + offsetDeg);
    return turned;
}

// P0 and P1 moved across the piece by the grip's offset.
void ApplyGripOffset(host::Point3d& p0, host::Point3d& p1, const RoutePieceSnapOptions& options)
{
    // Both pointers are read without a test; the caller enters only when neither is null.
    const double ox = *options.offsetX, oy = *options.offsetY;
    // A zero offset has no direction to work with, so the piece stays as it is.
    if (ox == 0.0 && oy == 0.0)
        return;
    double length = std::hypot(ox, oy);                                          // B
    const double offsetDeg = AngleBetween({0, 0, 0}, {ox, oy, 0});               // al
    const double pieceDeg = AngleBetween(p0, p1);                                // C
    const double relative = OffsetDirection(pieceDeg, offsetDeg, options);       // be
    if (relative != 0.0) {
        host::Point3d foot;
        // The offset is laid out from the origin at the relative angle and dropped onto the x
        // axis. The distance from the origin to the foot replaces the length: an offset of 10 at
        // 60 degrees leaves 5. The perpendicular distance that the call returns is overwritten at
        // once, as only the foot is wanted.
        length = DuctCore_PerpendicularDistance({0, 0, 0}, {100, 0, 0},
                                                Polar({0, 0, 0}, relative, length), foot, 3);
        length = std::hypot(foot.x, foot.y);
    }
    const double across = NormalisedAngle(pieceDeg + relative);  // g
    const host::Point3d q0 = Polar(p0, across, -length);
    const host::Point3d q1 = Polar(p1, across, -length);
    const double normal = NormalisedAngle(across + 90.0);  // h
    host::Point3d m0, m1;
    // Both crossings have to succeed before either point is stored. Otherwise one moved end would
    // give the piece a wrong direction.
    if (IntersectSegmentsFlat(p0, p1, q0, Polar(q0, normal, 100.0), m0, 3) == 0 &&
        IntersectSegmentsFlat(p0, p1, q1, Polar(q1, normal, 100.0), m1, 3) == 0) {
        p0 = m0;
        p1 = m1;
    }
}

// A variable part placed without its follow-up, in a drag locked to a base point or a line,
// stays on the cursor: the drag's guide line already shows where it meets the piece.
bool VariablePartStaysOnCursor()
{
    // Lock kinds other than 2 and 3, or no running drag at all, leave the normal snap in force.
    const KikiPlacementSettings& placement = KikiPlacement();
    const CDrag* drag = CDrag::Running();
    return placement.variablePartMode != 0 && !placement.variablePartFollowUp && drag != nullptr &&
           (drag->m_lockKind == 2 || drag->m_lockKind == 3);
}

}  // namespace

// On -1 the centre and radius are not written, while the angle has already been set to 0. The
// angle runs from the centre to the given point, which need not lie on the curve.
int GetCurveCenterAngle(host::ObjectId curve, const host::Point3d& point, host::Point3d& centre,
                        double& angleDeg, double& radius)
{
    angleDeg = 0;
    auto entity = host::OpenForRead<host::Entity>(curve);
    if (!entity)
        return -1;
    const auto* circular = CircularOf(entity.get());
    if (circular == nullptr)
        return -1;
    centre = circular->Center();
    radius = circular->Radius();
    angleDeg = AngleBetween(centre, point);
    return 0;
}

double CurveSweepDeg(host::ObjectId curve)
{
    auto entity = host::OpenForRead<host::Entity>(curve);
    if (!entity)
        return -1;
    // The circle is handled first, as it has no start or end angle to subtract.
    if (host::Cast<host::Circle>(entity.get()) != nullptr)
        return 360.0;
    const auto* arc = host::Cast<host::Arc>(entity.get());
    if (arc == nullptr)
        return -1;
    const double start = arc->StartAngleRad() * kDegPerRad;
    double end = arc->EndAngleRad() * kDegPerRad;
    // Equal angles mean a full turn here, not an empty arc.
    if (end == start)
        return 360.0;
    // An arc that passes through 0 ends at a smaller angle than it starts: 350 to 20 becomes 350
    // to 380, a sweep of 30.
    if (end < start)
        end += 360.0;
    double sweep = end - start;
    if (sweep > 360.0)
        sweep -= 360.0;
    return sweep;
}

int SnapToCircle(host::ObjectId curve, double x, double y, double& outX, double& outY,
                 double& angleDeg, double& radius)
{
    const host::Point3d cursor{x, y, 0};
    host::Point3d centre;
    // The angle and radius are already filled in at this point, so they may hold new values even
    // when a later step returns -1.
    if (GetCurveCenterAngle(curve, cursor, centre, angleDeg, radius) != 0)
        return -1;
    auto entity = host::OpenForRead<host::Entity>(curve);
    // The test line runs from the cursor towards the centre: the host sorts crossings along it,
    // so the first is the one on the cursor's side.
    const host::Line probe(cursor, {centre.x, centre.y, 0});
    host::Point3d met;
    // Extending both sides lets the test line reach the curve from inside as well as outside, and
    // lets an arc answer as its full circle when the cursor faces its gap.
    if (!entity || !FirstCrossing(probe, *entity, host::Intersect::ExtendBoth, met))
        return -1;
    outX = met.x;
    outY = met.y;
    const double distance = std::hypot(x - centre.x, y - centre.y);
    // The result tells where the cursor lies: 2 outside, 1 inside, 0 within a band of 0.1 about
    // the curve. For a radius of 50, 50.2 gives 2, 49.95 gives 0 and 49.5 gives 1.
    if (distance >= radius + 0.1)
        return 2;
    return radius - 0.1 >= distance ? 1 : 0;
}

int PointOnArc(host::ObjectId curve, int count, int index, double offsetDeg, double stepDeg,
               double baseDeg, host::Point3d& point, double& angleDeg)
{
    auto entity = host::OpenForRead<host::Entity>(curve);
    const auto* circular = entity ? CircularOf(entity.get()) : nullptr;
    if (circular == nullptr)
        return -1;
    // With neither offset nor step given, the curve is divided evenly: a 90 degree arc with a
    // count of 3 gets a step of 30, so index 2 lies at baseDeg + 60. Requiring a positive count
    // also rules out a division by zero.
    if (offsetDeg == 0.0 && stepDeg == 0.0 && count > 0)
        stepDeg = CurveSweepDeg(curve) / count;
    const double angle = baseDeg + offsetDeg + index * stepDeg;
    const host::Point3d& centre = circular->Center();
    const host::Point3d onRadius = Polar(centre, NormalisedAngle(angle), circular->Radius());
    // The test line runs 0.1 past the radius so that rounding cannot leave its end just short of
    // the curve.
    const host::Point3d beyond = Polar(centre, NormalisedAngle(angle), circular->Radius() + 0.1);
    const host::Line probe(centre, beyond);
    host::Point3d met;
    // Only the curve is extended here, so a point past the end of an arc is still found on its
    // circle. The angle is handed back as summed and may lie outside 0 to 360.
    if (FirstCrossing(probe, *entity, host::Intersect::ExtendArgument, met)) {
        point = met;
        angleDeg = angle;
        return 0;
    }
    // Here the computed point is still delivered along with -1, but the angle is not. When the
    // curve could not be read, neither is written.
    point = onRadius;
    return -1;
}

int CornerOfTwoLines(host::ObjectId first, host::ObjectId second, double x, double y,
                     LineCorner& corner)
{
    auto a = host::OpenForRead<host::Line>(first);
    auto b = host::OpenForRead<host::Line>(second);
    if (!a || !b)
        return -1;
    // Both directions are taken from a line's end towards its start, so swapping the ends of one
    // line turns its angle by 180 and changes the turn worked out below.
    corner.firstDeg = RootComn_Get2PointAngle(a->End(), a->Start());
    corner.secondDeg = RootComn_Get2PointAngle(b->End(), b->Start());
    std::vector<host::Point3d> points;
    if (host::IntersectWith(*a, *b, host::Intersect::ExtendBoth, points) != host::Status::Ok)
        return -1;
    const host::Point3d met = points.empty() ? host::Point3d{0, 0, 0} : points.front();
    corner.x = met.x;
    corner.y = met.y;
    const host::Point3d cursor{x, y, 0};
    corner.side = RuleComn_isSide(a->Start(), a->End(), cursor);
    const int secondSide = RuleComn_isSide(b->Start(), b->End(), cursor);
    // The difference is brought into 0 to 360: a first line at 350 and a second at 20 give -330,
    // which becomes 30.
    double turn = corner.secondDeg - corner.firstDeg;  // t
    if (turn >= 360.0)
        turn -= 360.0;
    if (turn < 0.0)
        turn += 360.0;
    // The sign depends on two things, the half turn in which the second line lies and the cursor's
    // side of that line. A change in just one of them flips the result.
    if (turn < 180.0)
        corner.turn = secondSide == 2 ? -1 : 1;
    else
        corner.turn = secondSide == 2 ? 1 : -1;
    return 0;
}

int SnapToRoutePiece(const CKikiDlg&, host::ObjectId piece, double x, double y,
                     double& outX, double& outY, double& directionDeg,
                     const RoutePieceSnapOptions& options)
{
    std::vector<host::Point3d> points;
    host::ObjectId id = piece;
    const int read = KxComn_GetConnectPoint(id, points, KXCONECT_LAYER.c_str(), nullptr);
    // With fewer than two connection points there is no axis. The reader's own code is returned
    // and the outputs stay as they were.
    if (points.size() < 2)
        return read;
    host::Point3d p0 = points[0], p1 = points[1];
    // The offset is applied before the axis is built, so the direction, the foot and the side
    // below all refer to the moved ends.
    if (options.offsetX != nullptr && options.offsetY != nullptr)
        ApplyGripOffset(p0, p1, options);
    const host::Line axis(p0, p1);
    directionDeg = AngleBetween(p0, p1);
    const host::Point3d cursor{x, y, 0};
    host::Point3d foot;
    // ExtendThis lengthens only the test line, which leaves the piece with its real ends. A cursor
    // beyond an end then finds no crossing and is sent to the nearest end below. ExtendBoth also
    // accepts a foot on the prolonged axis.
    const host::Intersect mode =
        options.keepOnPiece ? host::Intersect::ExtendThis : host::Intersect::ExtendBoth;
    std::vector<host::Point3d> met;
    const host::Line probe(cursor, Polar(cursor, NormalisedAngle(directionDeg + 90.0), 5.0));
    if (host::IntersectWith(probe, axis, mode, met) != host::Status::Ok)
        return -1;
    if (!met.empty()) {
        // Staying on the cursor changes only the position; the direction and the side are still
        // those of the piece.
        foot = VariablePartStaysOnCursor() ? cursor : met.front();
        outX = foot.x;
        outY = foot.y;
        return RuleComn_isSide(p0, p1, cursor);
    }
    // For a piece from 0,0 to 100,0 kept to its ends and a cursor at 130,20, the foot would lie at
    // 130,0, off the piece. The nearer end 100,0 is taken instead, and 0 is returned in place of a
    // side.
    const bool nearStart = std::hypot(x - p0.x, y - p0.y) <= std::hypot(x - p1.x, y - p1.y);
    outX = nearStart ? p0.x : p1.x;
    outY = nearStart ? p0.y : p1.y;
    return 0;
}

int SnapToLine(host::ObjectId line, double x, double y, double& outX, double& outY,
               double& directionDeg)
{
    auto opened = host::OpenForRead<host::Line>(line);
    if (!opened)
        return -1;
    const double direction = AngleBetween(opened->Start(), opened->End());
    host::Point3d foot;
    const host::Point3d cursor{x, y, 0};
    // Both lines are extended, so the foot may lie beyond the ends of the drawn line.
    if (!FootOnLine(*opened, cursor, direction, host::Intersect::ExtendBoth, foot))
        return -1;
    // The outputs are written only after the foot has been found, so a result of -1 leaves the
    // caller's values alone.
    directionDeg = direction;
    outX = foot.x;
    outY = foot.y;
    return RuleComn_isSide(opened->Start(), opened->End(), cursor);
}

int CollectBlockConstructionLines(const host::BlockReference& reference,
                                  std::vector<host::Point3d>& starts,
                                  std::vector<host::Point3d>& ends)
{
    auto block = host::OpenForRead<host::BlockRecord>(reference.BlockRecordId());
    if (!block)
        return -1;
    // The lines are stored in the block's own coordinates and need the reference's transform to be
    // comparable with the outline in the drawing.
    const host::Matrix3d transform = reference.BlockTransform();
    for (const host::ObjectId id : block->EntityIds()) {
        // Opening as a line fails for other entities, which are skipped this way. Nested block
        // references are among them, so their lines are not collected.
        auto line = host::OpenForRead<host::Line>(id);
        if (!line || !IsBlockConstructionLayer(line->Layer()))
            continue;
        host::Point3d start = line->Start(), end = line->End();
        // The two lists grow in step, one start and one end for each line, and are appended to
        // without being cleared, so several references can share them.
        starts.push_back(start.TransformBy(transform));
        ends.push_back(end.TransformBy(transform));
    }
    return 0;
}

int CollectConstructionLines(const std::array<host::Point3d, 4>& corners,
                             host::ObjectIdList& lines, std::vector<host::Point3d>& starts,
                             std::vector<host::Point3d>& ends)
{
    // The box starts from the first corner rather than from 0, so that an outline far from the
    // origin does not stretch it back there. For a turned outline the box is larger than the
    // outline and may pick lines that do not touch it.
    double low[2] = {corners[0].x, corners[0].y}, high[2] = {corners[0].x, corners[0].y};
    for (const host::Point3d& corner : corners) {
        low[0] = std::min(low[0], corner.x);
        low[1] = std::min(low[1], corner.y);
        high[0] = std::max(high[0], corner.x);
        high[1] = std::max(high[1], corner.y);
    }
    // The first corner is the upper right one. A box drawn from right to left selects what it
    // crosses as well as what it encloses, which long construction lines need because they run
    // past the part.
    const double upperRight[3] = {high[0], high[1], 0};
    const double lowerLeft[3] = {low[0], low[1], 0};
    host::SelectionSetName name{};
    if (ApiComn_acedSSGet(L"_B", upperRight, lowerLeft, nullptr, &name, 0) != 5100)
        return -1;
    for (const host::ObjectId id : host::SelectionSet(name).Ids()) {
        auto entity = host::OpenForRead<host::Entity>(id);
        if (!entity)
            continue;
        // Loose lines are handed on as ids and lines inside blocks as transformed points, since an
        // id alone would lose the placement of the block. For a block, the layers of its lines
        // count and not the layer of the reference.
        if (const auto* reference = host::Cast<host::BlockReference>(entity.get()))
            (void)CollectBlockConstructionLines(*reference, starts, ends);
        else if (host::Cast<host::Line>(entity.get()) != nullptr &&
                 host::EqualCaseless(entity->Layer(), KXGUIDELINE_LAYER))
            lines.push_back(id);
    }
    return 0;
}

int SnapToConstructionLines(const CKikiDlg& palette, int& result,
                            std::vector<host::Point3d>& points)
{
    const std::array<host::Point3d, 4>& c = palette.m_work.outlineCorners;
    host::ObjectIdList lines;
    std::vector<host::Point3d> starts, ends;
    (void)CollectConstructionLines(c, lines, starts, ends);
    // The status of the collection is not looked at: a failed selection leaves both lists empty
    // and ends here with 0 and with points untouched.
    if (lines.empty() && starts.empty()) {
        result = 0;
        return 0;
    }
    // The outline runs through the corners 0, 1, 3 and 2.
    std::vector<host::Point3d> crossings;
    // The corners are passed as two pairs of opposite ones, 0 with 3 and 2 with 1, and not in the
    // order of the outline.
    result = CollectCrossPointsInRect(c[0], c[3], c[2], c[1], lines, starts, ends, crossings);
    // The caller's points are replaced, not extended, even when no crossing was found.
    points = crossings;
    return result;
}

}  // namespace tarvo::equipment
