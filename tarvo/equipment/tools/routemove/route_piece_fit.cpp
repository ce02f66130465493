// Fitting a re-created route piece into its place: its end mark, the choice between two rebuilt
// pieces, its length points and its length attribute.
#include "tarvo/equipment/tools/routemove/lump_move_item.h"
#include "tarvo/common/routines/part_reads.h"
#include "tarvo/equipment/tools/routemove/route_piece_services.h"

#include "tarvo/common/entity_reactor_data.h"
#include "tarvo/common/records/attribute_values.h"
#include "tarvo/duct/core/wiring_links.h"
#include "tarvo/common/routines/route_part_geometry.h"

#include "hostutil/entities.h"
#include "hostutil/xdata_core.h"
#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/route/connected_parts.h"
#include "kxcomn/data/route/link_kinds.h"
#include "kxcomn/data/route/part_groups.h"
#include "kxcomn/data/route/part_properties.h"
#include "kxcomn/data/route/route_geometry_rules.h"
#include "kxcomn/data/route/route_upkeep.h"

#include "host/base/format.h"
#include "host/base/text.h"
#include "host/db/block_record.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/point_entity.h"
#include "host/db/open.h"
#include "host/editor/command_line.h"

#include <cmath>
#include <string>

namespace tarvo::equipment {
namespace {

// Works on pieces that already stand in the drawing, reading their connection and length marks and
// writing back to block references, block definitions and extended data. The functions share no
// variables and meet only through the drawing: PartMarksOnLayer gives marks in the order of the
// block's entities, and that index pairs an old end with the new one and a length point with its
// foot. AlignLengthPoints shifts the two points whose distance UpdatePieceLength stores, so where
// both are wanted the alignment has to come first. References are opened in short inner scopes and
// closed before the next object is touched.
constexpr double kSelectRouteTolerance = 1.0;
constexpr int kFitWiringKind = 3;

// Turns and mirrors an open end mark along the new piece's direction.
void TurnEndMarkAlong(host::BlockReference& mark, const std::vector<host::Point3d>& newPoints,
                      std::size_t index)
{
    // The position is set even when the new piece has a single point; the direction needs two, so
    // rotation and mirroring then stay as they were.
    if (newPoints.size() > index)
        (void)mark.SetPosition(newPoints[index]);
    if (newPoints.size() < 2)
        return;
    double angle = WholeDegreesFromTo(newPoints[0], newPoints[1]);
    host::Scale3d scale = mark.ScaleFactors();
    // Keeps the mark from standing upside down. A piece running at 180 gets a negative X scale and
    // rotation 180 + 180 - 360 = 0, one at 270 gets rotation 90, while 90 and 300 keep their angle
    // unmirrored.
    if (angle > 90 && angle <= 270) {
        if (scale.sx > 0)
            scale.sx = -scale.sx;
        angle += 180;
        if (angle >= 360)
            angle -= 360;
    } else if (scale.sx < 0) {
        // A mark mirrored for its former direction is turned back, so repeated moves do not pile
        // up mirrorings.
        scale.sx = -scale.sx;
    }
    (void)mark.SetRotationRad(ApiComn_ConvToRadian(angle));
    (void)mark.SetScaleFactors(scale);
}

// Compares with the first two connection marks only; a distance of exactly the tolerance still
// counts as meeting.
bool CoincidesWithEnds(const host::Point3d& point, host::ObjectId candidate)
{
    const std::vector<host::Point3d> ends = PartMarksOnLayer(candidate, KXCONECT_LAYER);
    for (std::size_t i = 0; i < ends.size() && i < 2; ++i) {
        if (point.DistanceTo(ends[i]) <= kSelectRouteTolerance)
            return true;
    }
    return false;
}

}  // namespace

// Searches the first route group of the old piece for blocks at each of its old ends and stops at
// the first end mark. The old piece must therefore still be in the drawing with its groups and
// marks, and the new piece must number its ends the same way, since point i of one is matched to
// point i of the other.
void MoveEndMarks(LumpMoveItem* item, host::ObjectId oldPiece, host::ObjectId newPiece)
{
    const std::vector<host::Point3d> oldPoints = PartMarksOnLayer(oldPiece, KXCONECT_LAYER);
    const int kind = tarvo::RouteKindOf(oldPiece);
    int count = 0;
    host::ObjectIdList groups;
    host::StringList names;
    std::vector<int> kinds;
    (void)RootComn_GetRootGroups(oldPiece, count, groups, names, kinds, kind < 0 ? 0 : kind, 0);
    if (groups.empty())
        return;
    for (std::size_t i = 0; i < oldPoints.size(); ++i) {
        host::ObjectIdList atPoint;
        (void)RootComn_GetConnectBlock5(groups.front(), oldPiece, oldPoints[i], atPoint, nullptr,
                                        0, 0);
        for (host::ObjectId candidate : atPoint) {
            if (!IsEndMarkBlock(candidate))
                continue;
            {
                // The inner scope closes the mark before its item in the move list is looked up.
                auto mark = host::OpenForWrite<host::BlockReference>(candidate);
                if (!mark)
                    return;
                TurnEndMarkAlong(*mark, PartMarksOnLayer(newPiece, KXCONECT_LAYER), i);
            }
            LumpMoveItem* markItem = nullptr;
            if (item != nullptr && item->FindItem(candidate, &markItem)) {
                // Done keeps the commit from handling the mark a second time, and clearing
                // eraseAtEnd keeps the block that was just placed from being erased with the
                // replaced ones.
                markItem->done = true;
                markItem->eraseAtEnd = false;
            }
            return;
        }
    }
}

// With one candidate there is nothing to compare and it is kept. With no candidates, or with two
// but fewer than two points, kept is left as the caller set it.
void SelectRoute(host::ObjectId replaced, std::vector<host::Point3d>& points,
                 host::ObjectIdList& candidates, host::ObjectId& kept)
{
    if (candidates.size() == 1) {
        kept = candidates[0];
    } else if (candidates.size() >= 2 && points.size() >= 2) {
        host::Point3d origin;
        (void)RootComn_GetOriginPoint(replaced, origin);
        // For a replaced piece at (0, 0) and points (10, 0) and (500, 0) the test point is (500,
        // 0); at equal distances points[0] is taken. The reference points into the caller's
        // vector, so the vector may be cleared only after the comparison.
        const host::Point3d& far =
            points[1].DistanceTo(origin) > points[0].DistanceTo(origin) ? points[1] : points[0];
        if (CoincidesWithEnds(far, candidates[0])) {
            kept = candidates[0];
            (void)RuleComn_eraseAll(candidates[1]);
        } else if (CoincidesWithEnds(far, candidates[1])) {
            kept = candidates[1];
            (void)RuleComn_eraseAll(candidates[0]);
        } else {
            host::Print(L"\nSelectRoute:unknown route.");
            kept = candidates[0];
        }
    }
    points.clear();
    candidates.clear();
}

// Projects both length points onto the line through the first two connection points and stores the
// feet in the block definition. With ends (0, 0) and (100, 0), a length point at (20, 5) goes to
// (20, 0).
void AlignLengthPoints(host::ObjectId piece)
{
    const host::Point3d insertion = RuleComn_getInsertPos(piece);
    const std::vector<host::Point3d> connects = PartMarksOnLayer(piece, KXCONECT_LAYER);
    const std::vector<host::Point3d> lengths = PartMarksOnLayer(piece, KXLENGTH_LAYER);
    if (connects.size() < 2 || lengths.size() < 2)
        return;
    host::Point3d feet[2];
    const double d0 = PerpendicularDistance(connects[0], connects[1], lengths[0], feet[0]);
    const double d1 = PerpendicularDistance(connects[0], connects[1], lengths[1], feet[1]);
    // A negative distance means no foot was found. Two zero distances mean both points already lie
    // on the line, so the definition is not written.
    if (d0 < 0 || d1 < 0 || (d0 == 0 && d1 == 0))
        return;
    host::ObjectId definition;
    {
        auto reference = host::OpenForWrite<host::BlockReference>(piece);
        if (!reference)
            return;
        definition = reference->BlockRecordId();
    }
    auto block = host::OpenForWrite<host::BlockRecord>(definition);
    if (!block)
        return;
    int counted = 0;
    // Walks the definition in the same order and with the same layer test as PartMarksOnLayer,
    // which is why the counter can serve as the index into feet. Length points after the second
    // are left where they are.
    for (host::ObjectId id : block->EntityIds()) {
        auto point = host::OpenForWrite<host::PointEntity>(id);
        if (!point || !host::EqualCaseless(point->Layer(), KXLENGTH_LAYER))
            continue;
        if (counted < 2) {
            // Route-piece blocks are built unrotated and unscaled about the insertion point.
            const host::Point3d& foot = feet[counted];
            (void)point->SetPosition({foot.x - insertion.x, foot.y - insertion.y, 0});
        }
        ++counted;
    }
}

bool UpdatePieceLength(host::ObjectId piece)
{
    double extra = 0;
    // The reactors are attached before any check that can fail, so a wiring piece carries them
    // even when the function then returns false. WiredEquipmentCallback is added only for a
    // distance other than zero.
    if (tarvo::RouteKindOf(piece) == kFitWiringKind) {
        extra = KxceComn_GetWiredEquipmentDistance(piece);
        if (extra != 0)
            AttachObjectReactor(piece, &WiredEquipmentCallback);
        AttachObjectReactor(piece, WiringRiseCallback);
    }
    const std::vector<host::Point3d> lengths = PartMarksOnLayer(piece, KXLENGTH_LAYER);
    if (lengths.size() != 2)
        return false;
    host::StringList record;
    if (hostutil::ReadXDataStrings(piece, kxcomn::kAttributeApp, record) !=
        hostutil::XDataRead::Found)
        return false;
    // Adding 0.5 before the cut to int rounds to the nearest whole number: 100.2 between the
    // points plus 20.4 extra gives 121.1 and is stored as 121.
    const int whole = static_cast<int>(lengths[0].DistanceTo(lengths[1]) + extra + 0.5);
    if (!SetAttributeValue(record, kxcomn::kLengthId, host::Format(L"%d", whole)))
        return false;
    // The whole record is written back with the one value replaced, so the other attributes read
    // above are preserved.
    return hostutil::WriteXDataStrings(piece, kxcomn::kAttributeApp, record, true) ==
           hostutil::XDataWrite::Written;
}

}  // namespace tarvo::equipment
