/*
 * Finds where selected route pieces run into equipment and marks both. CheckRouteEquipment sorts
 * the selection into plan boxes and pieces, shifts those of side drawings into place, tests the
 * boxes against the pieces, then replaces the old rectangles with new ones. HitsEquipment looks
 * for crossings in plan and compares heights there, the box's band being widened by half the
 * piece's height so that one elevation is enough. The hit flags carry the result from the tests to
 * the drawing.
 */
#include "AddIn/KXTA/checks/route_equipment_check.h"

#include "AddIn/KXTA/app/strings.h"
#include "AddIn/KXTA/checks/interference_marks.h"
#include "AddIn/KXTA/checks/route_selection.h"
#include "AddIn/KXTA/geom/plan_geometry.h"
#include "AddIn/KXTA/records/main_plugin_queries.h"
#include "AddIn/KXTA/records/route_geometry.h"
#include "AddIn/KXTA/records/route_piece.h"
#include "AddIn/KXTA/util/sleeve_drawing.h"

#include "host/db/block_record.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/point_entity.h"
#include "host/db/open.h"
#include "host/geom/extents.h"

#include <array>
#include <cmath>
#include <numbers>
#include <utility>
#include <vector>

namespace kxta {

namespace {

constexpr double kEquipmentDefaultFloor = 4000.0;
constexpr double kSameXTolerance = 1e-5;

// Elevations stay as they are; a side drawing's insertion shifts only x and y.
void MoveInPlan(host::Point3d& p, const host::Point3d& by)
{
    p.x += by.x;
    p.y += by.y;
}

// The piece's elevation at a crossing: its start elevation when its x does not grow (signed).
double PieceHeightAt(const RoutePieceInfo& piece, const host::Point3d& p)
{
    const double run = piece.end.x - piece.start.x;
    // This also keeps a run near zero, as of a piece along y, out of the division. From x 0 at
    // 2500 to x 4000 at 2700, a crossing at x 1000 gives 2550.
    if (run < kSameXTolerance)
        return piece.start.z;
    return piece.start.z + (piece.end.z - piece.start.z) * (p.x - piece.start.x) / run;
}

// With z 2500, a box height of 1000 and a piece height of 200, mode 1 gives 1400 to 2600, mode 2
// gives 1900 to 3100, and mode 3, like any other value, 2400 to 3600.
std::pair<double, double> HeightBand(const EquipmentBox& box, double pieceHeight)
{
    const double z = box.installationHeight;
    const double h = box.height;
    const double half = pieceHeight / 2.0;
    switch (box.levelMode) {
    case 1:
        return {z - h - half, z + half};
    case 2:
        return {z - h / 2.0 - half, z + h / 2.0 + half};
    default:
        return {z - half, z + h + half};
    }
}

}  // namespace

bool EquipmentCentreOffset(host::ObjectId referenceId, host::Point3d& offset)
{
    // Cleared first, because MakeEquipmentBox ignores the result: on failure the centre falls back
    // to the insertion point.
    offset = host::Point3d{0, 0, 0};
    auto reference = host::OpenForRead<host::BlockReference>(referenceId);
    if (!reference)
        return false;
    auto block = host::OpenForRead<host::BlockRecord>(reference->BlockRecordId());
    if (!block)
        return false;
    // The first point on this layer inside the block gives the offset; the extents are asked only
    // when there is none.
    const std::wstring layer = LoadText(res::kEquipmentPointLayer);
    for (const host::ObjectId id : block->EntityIds()) {
        auto entity = host::OpenForRead<host::Entity>(id);
        if (!entity || entity->Class().Name() != L"AcDbPoint" || entity->Layer() != layer)
            continue;
        if (auto point = host::OpenForRead<host::PointEntity>(id))
            offset = point->Position();
        return true;
    }
    // Extents from 1000 to 3000 in x with the insertion at 1500 give an offset of 500. Without
    // valid extents the offset stays zero and the result is still true.
    if (auto extents = reference->GeomExtents(); extents && extents->IsValid()) {
        const host::Point3d& insertion = reference->Position();
        offset.x = (extents->Min().x + extents->Max().x) / 2.0 - insertion.x;
        offset.y = (extents->Min().y + extents->Max().y) / 2.0 - insertion.y;
    }
    return true;
}

bool MakeEquipmentBox(const RoutePieceInfo& part, EquipmentBox& box)
{
    // The inner braces release the reference before EquipmentCentreOffset opens the same one.
    host::Point3d insertion;
    {
        auto reference = host::OpenForRead<host::BlockReference>(part.id);
        if (!reference)
            return false;
        box.rotation = reference->RotationRad();
        insertion = reference->Position();
    }
    host::Point3d offset;
    (void)EquipmentCentreOffset(part.id, offset);
    box.centre = {insertion.x + offset.x, insertion.y + offset.y, 0.0};
    box.height = part.height;
    box.installationHeight = part.centreHeight;
    box.levelMode = part.levelMode;
    // For equipment, width is the size along the rotation and verticalLength the size across it.
    // Sizes 2000 and 800 at rotation 0 put corner 3 at (1000,400) from the centre and corner 2 at
    // (-1000,-400).
    const double halfL = part.width / 2.0;
    const double halfW = part.verticalLength / 2.0;
    const host::Point3d u{std::cos(box.rotation), std::sin(box.rotation), 0};
    // This is u turned a quarter turn to the left, so a positive across lies to the left of u.
    const host::Point3d v{-u.y, u.x, 0};
    const auto at = [&](double along, double across) {
        return host::Point3d{box.centre.x + along * u.x + across * v.x,
                             box.centre.y + along * u.y + across * v.y, 0.0};
    };
    box.corner3 = at(halfL, halfW);
    box.corner4 = at(halfL, -halfW);
    box.corner1 = at(-halfL, halfW);
    box.corner2 = at(-halfL, -halfW);
    return true;
}

bool HitsEquipment(const EquipmentBox& box, const RoutePieceInfo& piece)
{
    const auto [lower, upper] = HeightBand(box, piece.height);
    const double a = PlanDirection(piece.start, piece.end);
    const double half = piece.width / 2.0;
    // The two long sides of the piece, each half its width from the axis; the short ends are not
    // tested.
    std::array<std::pair<host::Point3d, host::Point3d>, 2> strip;
    PolarPoint(piece.start, a + std::numbers::pi / 2.0, half, strip[0].first);
    PolarPoint(piece.end, a + std::numbers::pi / 2.0, half, strip[0].second);
    PolarPoint(piece.start, a - std::numbers::pi / 2.0, half, strip[1].first);
    PolarPoint(piece.end, a - std::numbers::pi / 2.0, half, strip[1].second);
    // Neighbouring corners are paired in the order the mark is drawn in, so no pair is a diagonal.
    const std::array<std::pair<host::Point3d, host::Point3d>, 4> sides = {
        std::pair{box.corner4, box.corner3}, std::pair{box.corner3, box.corner1},
        std::pair{box.corner1, box.corner2}, std::pair{box.corner2, box.corner4}};
    for (const auto& [s1, s2] : sides) {
        for (const auto& [p1, p2] : strip) {
            host::Point3d crossing;
            if (IntersectSegments2D(s1, s2, p1, p2, crossing) != 4)
                continue;
            const double elevation = PieceHeightAt(piece, crossing);
            // Both limits are excluded, so a piece that just touches the equipment's top or bottom
            // is no hit.
            if (elevation > lower && elevation < upper)
                return true;
        }
    }
    return false;
}

bool CheckRouteEquipment()
{
    host::ObjectIdList routes, beamLines;
    SideDrawings sides;
    if (!SelectRoutePieces(routes, beamLines, sides) || routes.empty())
        return false;
    FloorInfo floor;
    const double floorHeight = GetFloorInfo(floor) ? floor.height : kEquipmentDefaultFloor;
    std::vector<EquipmentBox> boxes;
    std::vector<RoutePieceInfo> pieces;
    const LinkQueryMemo links;  // each piece's neighbours are asked about by their neighbours too
    for (const host::ObjectId id : routes) {
        RoutePieceInfo record;  // afresh for every id
        if (!GatherRoutePiece(id, record))
            continue;
        host::Point3d offset;
        const bool external = SideInsertionOf(id, sides, offset);
        // Equipment ends its turn here as a box; the steps further down are for route pieces only.
        if (record.shapeKind == shape::kPart) {
            EquipmentBox box;
            if (!MakeEquipmentBox(record, box))
                continue;
            if (external)
                for (host::Point3d* p :
                     {&box.centre, &box.corner1, &box.corner2, &box.corner3, &box.corner4})
                    MoveInPlan(*p, offset);
            boxes.push_back(box);
            continue;
        }
        // Racks are tested as rectangular ducts; the change must come before the filter below,
        // which would drop them.
        if (record.shapeKind == shape::kRack)
            record.shapeKind = shape::kRectDuct;
        if (record.shapeKind != shape::kPipe && record.shapeKind != shape::kRoundDuct &&
            record.shapeKind != shape::kRectDuct)
            continue;
        // A negative height counts down from the floor height: -500 with a floor of 4000 becomes
        // 3500.
        if (record.centreHeight < 0.0)
            record.centreHeight += floorHeight;
        (void)DeriveRouteGeometry(record);
        if (external) {
            MoveInPlan(record.start, offset);
            MoveInPlan(record.end, offset);
        }
        pieces.push_back(record);
    }
    for (EquipmentBox& box : boxes) {
        box.hitFlag = 0;
        // There is no early exit, since one piece can hit several boxes and one box several
        // pieces, and each needs its flag.
        for (RoutePieceInfo& piece : pieces)
            if (HitsEquipment(box, piece)) {
                box.hitFlag = 1;
                piece.hitFlag = 1;
            }
    }
    // The old rectangles must go before the new ones are drawn, or those would be erased too. This
    // runs even without a hit, so outdated marks disappear; circles are another class and stay.
    host::ObjectIdList old;
    (void)CollectByClassAndLayer(kInterferenceLayer, L"AcDbPolyline", old);
    (void)EraseObjects(old);
    for (const EquipmentBox& box : boxes)
        if (box.hitFlag == 1)
            (void)DrawEquipmentMark(box);
    for (const RoutePieceInfo& piece : pieces)
        if (piece.hitFlag == 1)
            (void)DrawPieceMark(piece);
    // True means that the check ran, not that something was hit.
    return true;
}

}  // namespace kxta
