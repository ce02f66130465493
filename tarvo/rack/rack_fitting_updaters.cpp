// The fitting updaters of the rack part blocks.
#include "tarvo/rack/rack_fitting_updaters.h"

#include "kxcomn/data/layer_names.h"
#include "tarvo/rack/rack_block_refit.h"
#include "tarvo/rack/rack_fitting_generators.h"

#include "host/base/text.h"
#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/circle.h"
#include "host/db/entities/line.h"
#include "host/db/entities/point_entity.h"
#include "host/db/entity.h"
#include "host/db/layer_record.h"
#include "host/db/open.h"

#include <cmath>
#include <memory>
#include <numbers>
#include <utility>

namespace tarvo::rack {

namespace {

// Redraws the block definitions of rack fittings from generator output and lines their references
// up with the drawing. An update function opens the definition through WithDefinition, has the
// fitting generated and written at the block origin, and changes the reference only once that has
// succeeded. The block's geometry keeps the generator's orientation: the reference carries the
// turn, so the builders turn just the returned points, and the updaters then shift them to the
// drawing position. The generators take their sizes from the shared rack state, which must
// therefore be set before a call.
double DirectionDegrees(const host::Point3d& from, const host::Point3d& to)
{
    double angle = std::atan2(to.y - from.y, to.x - from.x) * 180.0 / std::numbers::pi;
    // atan2 answers above -180 up to 180, so a target straight below, at (0, -500) from the start,
    // gives -90 and becomes 270. Coincident points give 0.
    if (angle < 0.0)
        angle += 360.0;
    return angle;
}

// Unlike a single correction by 360, the remainder copes with several turns: 450 gives 90 and 800
// gives 80. fmod keeps the sign of its argument, so -90 stays -90 and needs the added turn to
// reach 270.
double BelowFullTurn(double angle)
{
    angle = std::fmod(angle, 360.0);
    return angle < 0.0 ? angle + 360.0 : angle;
}

// Positive degrees turn anticlockwise seen from above and z is left alone: (1, 0) turned by 90
// becomes (0, 1).
host::Point3d TurnedAboutOrigin(const host::Point3d& p, double degrees)
{
    const double r = degrees * std::numbers::pi / 180.0;
    return host::Point3d{p.x * std::cos(r) - p.y * std::sin(r),
                         p.x * std::sin(r) + p.y * std::cos(r), p.z};
}

// The reference's rotation in whole degrees.
void TurnReference(host::BlockReference& reference, double degrees)
{
    (void)reference.SetRotationRad(std::round(degrees) * std::numbers::pi / 180.0);
}

// Shifts z as well, so the points also take up the level of the position they are moved to. Points
// still to be turned must be turned first, because the turn is about the origin.
void OffsetBy(std::vector<host::Point3d>& points, const host::Point3d& by)
{
    for (host::Point3d& p : points)
        p = host::Point3d{p.x + by.x, p.y + by.y, p.z + by.z};
}

// Opens the reference's definition for write and hands both to the step.
template <class Step>
int WithDefinition(host::Entity* entity, Step step)
{
    // The cast also yields null for a null entity, so callers may pass one and get -1.
    auto* reference = dynamic_cast<host::BlockReference*>(entity);
    if (reference == nullptr)
        return -1;
    auto block = host::OpenForWrite<host::BlockRecord>(reference->BlockRecordId());
    if (!block)
        return -1;
    return step(*block, *reference);
}

// Writes the group into the definition at origin (0,0,0); -1 for no group.
int WriteFitting(host::BlockRecord& block, const RackGroupList& list,
                 std::vector<host::Point3d>& points)
{
    // Cleared before the check, so a failed generation leaves the caller with no points from an
    // earlier update. The check in turn comes before the first change to the block, which keeps
    // the old drawing when there is no group.
    points.clear();
    if (list.Get() == nullptr)
        return -1;
    (void)block.SetOrigin(host::Point3d{});
    return RackCore_WriteGroupToBlock(block, list.Get(), points);
}

// Shared by the outside and inside elbows; outside is handed on as the generator's falling flag.
// The view and rotation the generator reports are not used here: the turn comes from direction
// alone. The generator's return value is not used either, as an empty list already makes
// WriteFitting fail. angle is set only on success.
int BuildVerticalElbow(host::BlockRecord& block, bool outside, int girderStyle, double direction,
                       std::vector<host::Point3d>& points, double& angle)
{
    RackGroupList list;
    int view = 0;
    double rotation = 0.0;
    (void)GenRackVerticalElbow(outside, girderStyle, view, rotation, list);
    if (WriteFitting(block, list, points) != 0)
        return -1;
    // The added half turn can pass 360, hence the reduction: direction 90 gives 270, and direction
    // 270 gives 450, which becomes 90.
    angle = BelowFullTurn(direction + 180.0);
    if (angle != 0.0)
        for (host::Point3d& p : points)
            if (p.DistanceTo(host::Point3d{}) != 0.0)
                p = TurnedAboutOrigin(p, angle);
    return 0;
}

// The elbow is placed as well as turned, so the entity may stand anywhere beforehand. toward
// matters only for its direction from corner, not for its distance.
int UpdateVerticalElbow(host::Entity* entity, bool outside, int girderStyle,
                        const host::Point3d& corner, const host::Point3d& toward,
                        std::vector<host::Point3d>& points)
{
    return WithDefinition(entity, [&](host::BlockRecord& block, host::BlockReference& reference) {
        double angle = 0.0;
        if (BuildVerticalElbow(block, outside, girderStyle, DirectionDegrees(corner, toward),
                               points, angle) != 0)
            return -1;
        (void)reference.SetPosition(corner);
        TurnReference(reference, angle);
        OffsetBy(points, corner);
        return 0;
    });
}

}  // namespace

// a1 and a2 are copies, so the rounding GenRackBend does on them does not reach the caller. The
// slope's bend kind goes in as the generator's fallback style and its direction as flagE. On
// failure angle is left untouched and points is empty.
int RackCore_BuildBendBlock(host::BlockRecord& block, int girderStyle, int bendStyle, double a1,
                            double a2, std::vector<host::Point3d>& points, double& angle,
                            const RackBendSlope& slope)
{
    RackGroupList list;
    RackBendResult result;
    (void)GenRackBend(girderStyle, bendStyle, a1, a2, slope.slopeFreeBend, slope.slopeAngle,
                      slope.slopeDirection, result, list);
    if (WriteFitting(block, list, points) != 0)
        return -1;
    angle = result.rotation;
    // The points are still in block coordinates, while the reference will show the block turned;
    // without this step they would not lie on the drawn ends.
    if (angle != 0.0)
        for (host::Point3d& p : points)
            p = TurnedAboutOrigin(p, angle);
    // With view 1 and leg order 0, for example, ends A, B are returned as B, A; equal values keep
    // the generator's order. Fewer than two points are left as they are.
    if (points.size() >= 2 && result.view != result.legOrder)
        std::swap(points[0], points[1]);
    return 0;
}

int RackCore_UpdateBendPreview(host::Entity* entity, int girderStyle, int bendStyle,
                               const host::Point3d& corner, const host::Point3d& startFar,
                               const host::Point3d& dragEnd, std::vector<host::Point3d>& points,
                               const RackBendSlope& slope)
{
    return WithDefinition(entity, [&](host::BlockRecord& block, host::BlockReference& reference) {
        double angle = 0.0;
        if (RackCore_BuildBendBlock(block, girderStyle, bendStyle,
                                    DirectionDegrees(corner, startFar),
                                    DirectionDegrees(corner, dragEnd), points, angle, slope) != 0)
            return -1;
        TurnReference(reference, angle);
        // The bend does not move its reference, so the points are shifted by the position it
        // already has. corner serves only to measure the two leg directions.
        OffsetBy(points, reference.Position());
        return 0;
    });
}

int RackCore_BuildOutsideElbowBlock(host::BlockRecord& block, int girderStyle, double direction,
                                    std::vector<host::Point3d>& points, double& angle)
{
    return BuildVerticalElbow(block, true, girderStyle, direction, points, angle);
}

int RackCore_BuildInsideElbowBlock(host::BlockRecord& block, int girderStyle, double direction,
                                   std::vector<host::Point3d>& points, double& angle)
{
    return BuildVerticalElbow(block, false, girderStyle, direction, points, angle);
}

int RackCore_UpdateOutsideElbowPreview(host::Entity* reference, int girderStyle,
                                       const host::Point3d& first, const host::Point3d& corner,
                                       const host::Point3d& third, bool towardThird,
                                       std::vector<host::Point3d>& points)
{
    return UpdateVerticalElbow(reference, true, girderStyle, corner, towardThird ? third : first,
                               points);
}

int RackCore_UpdateInsideElbowPreview(host::Entity* reference, int girderStyle,
                                      const host::Point3d& first, const host::Point3d& corner,
                                      const host::Point3d& third, bool towardFirst,
                                      std::vector<host::Point3d>& points)
{
    return UpdateVerticalElbow(reference, false, girderStyle, corner, towardFirst ? first : third,
                               points);
}

// arms is the caller's array, so the rounded legs are visible there after the call. The false
// argument rules out a branch opposite the first arm, and branchSide goes in as the generator's
// width mode.
int RackCore_BuildTeeBlock(host::BlockRecord& block, int girderStyle, double arms[3],
                           int branchSide, std::vector<host::Point3d>& points, double& angle)
{
    RackGroupList list;
    int view = 0;
    double rotation = 0.0;
    (void)GenRackTee(girderStyle, arms, false, branchSide, view, rotation, list);
    if (WriteFitting(block, list, points) != 0)
        return -1;
    // Done before the turn, which handles the points one by one and so does not depend on their
    // order. A shorter list keeps the generator's order.
    if (points.size() >= 3)
        std::swap(points[1], points[2]);
    angle = rotation;
    if (angle != 0.0)
        for (host::Point3d& p : points)
            p = TurnedAboutOrigin(p, angle);
    return 0;
}

int RackCore_UpdateTeePreview(host::Entity* entity, int girderStyle, const host::Point3d& centre,
                              const host::Point3d& start, const host::Point3d& run,
                              const host::Point3d& branch, int branchSide,
                              std::vector<host::Point3d>& points)
{
    return WithDefinition(entity, [&](host::BlockRecord& block, host::BlockReference& reference) {
        // The order start, run, branch is fixed: the generator takes the first entry as leg 0, the
        // one its rule on opposite branches refers to.
        double arms[3] = {DirectionDegrees(centre, start), DirectionDegrees(centre, run),
                          DirectionDegrees(centre, branch)};
        double angle = 0.0;
        if (RackCore_BuildTeeBlock(block, girderStyle, arms, branchSide, points, angle) != 0)
            return -1;
        TurnReference(reference, angle);
        // Only the rotation of the reference is changed, so it must already stand at centre for
        // these points to match the drawing.
        OffsetBy(points, centre);
        return 0;
    });
}

// Rounds the legs in the caller's array, as the tee does, but hands the points back in the
// generator's own order.
int RackCore_BuildCrossBlock(host::BlockRecord& block, int girderStyle, double arms[4], bool toggle,
                             std::vector<host::Point3d>& points, double& angle)
{
    RackGroupList list;
    int view = 0;
    double rotation = 0.0;
    (void)GenRackCross(girderStyle, arms, toggle, view, rotation, list);
    if (WriteFitting(block, list, points) != 0)
        return -1;
    angle = rotation;
    if (angle != 0.0)
        for (host::Point3d& p : points)
            p = TurnedAboutOrigin(p, angle);
    return 0;
}

int RackCore_UpdateCrossPreview(host::Entity* entity, int girderStyle,
                                const host::Point3d& centre, const host::Point3d ends[4],
                                bool toggle, std::vector<host::Point3d>& points)
{
    return WithDefinition(entity, [&](host::BlockRecord& block, host::BlockReference& reference) {
        double arms[4];
        // Ends to the right of, above, left of and below the centre give 0, 90, 180 and 270, the
        // four right angles a cross needs; the distances do not matter.
        for (int i = 0; i < 4; ++i)
            arms[i] = DirectionDegrees(centre, ends[i]);
        double angle = 0.0;
        if (RackCore_BuildCrossBlock(block, girderStyle, arms, toggle, points, angle) != 0)
            return -1;
        TurnReference(reference, angle);
        OffsetBy(points, centre);
        return 0;
    });
}

// Draws the mark by hand instead of through a generator and adds to what the block already holds,
// since nothing is erased here. angle has no effect on the circle.
int RackCore_DrawStandMark(host::BlockRecord& block, bool square, double angle,
                           host::Point3d& first, host::Point3d& second)
{
    (void)block.SetOrigin(host::Point3d{});
    // The layers are looked up or added first, because the entities below are put on them by name.
    if (host::Database* db = block.GetDatabase()) {
        (void)host::FindOrAddLayer(*db, STANDPIPE_LAYER);
        (void)host::FindOrAddLayer(*db, KXCONECT_LAYER);
    }
    // Sets the properties while the entity is still owned here; the move then passes ownership to
    // the block. Connection points go on their own layer and get no colour of their own.
    const auto append = [&block](std::unique_ptr<host::Entity> entity, bool outline) {
        (void)entity->SetLayer(outline ? STANDPIPE_LAYER : KXCONECT_LAYER);
        (void)entity->SetLineWeight(host::LineWeight::W000);
        if (outline)
            (void)entity->SetColorIndex(1);
        (void)block.AppendEntity(std::move(entity));
    };
    if (square) {
        // The corners run round the square in order, so joining each to the next, with the
        // remainder closing the last side, gives the outline. At angle 45 the corner (100, -100)
        // lands at about (141.4, 0).
        const host::Point3d corners[4] = {
            TurnedAboutOrigin({-100, -100, 0}, angle), TurnedAboutOrigin({100, -100, 0}, angle),
            TurnedAboutOrigin({100, 100, 0}, angle), TurnedAboutOrigin({-100, 100, 0}, angle)};
        for (int i = 0; i < 4; ++i)
            append(std::make_unique<host::Line>(corners[i], corners[(i + 1) % 4]), true);
    } else {
        append(std::make_unique<host::Circle>(host::Point3d{}, host::Vector3d{0, 0, 1}, 80.0),
               true);
    }
    for (int i = 0; i < 2; ++i)
        append(std::make_unique<host::PointEntity>(host::Point3d{}), false);
    first = second = host::Point3d{};
    return 0;
}

// Returns the points unturned and relative to the origin; there is no angle to hand back, because
// the caller decides the turn of a size change.
int RackCore_BuildReducerBlock(host::BlockRecord& block, int offsetMode,
                               std::vector<host::Point3d>& points)
{
    RackGroupList list;
    int view = 0;
    (void)GenRackReducer(offsetMode, view, list);
    return WriteFitting(block, list, points);
}

int RackCore_UpdateReducerPreview(host::Entity* entity, int offsetMode,
                                  const host::Point3d& position, double angle,
                                  std::vector<host::Point3d>& points)
{
    return WithDefinition(entity, [&](host::BlockRecord& block, host::BlockReference& reference) {
        if (RackCore_BuildReducerBlock(block, offsetMode, points) != 0)
            return -1;
        // Turn first, shift second: with angle 90 and position (1000, 2000), a point at (500, 0)
        // goes to (0, 500) and then to (1000, 2500). Shifting first would swing it round the
        // drawing origin.
        if (angle != 0.0)
            for (host::Point3d& p : points)
                p = TurnedAboutOrigin(p, angle);
        (void)reference.SetPosition(position);
        TurnReference(reference, angle);
        OffsetBy(points, position);
        return 0;
    });
}

int RackCore_UpdateRiserSection(host::Entity* entity, int girderStyle, bool rising, double angle,
                                const host::Point3d& position, int layerMode,
                                const std::wstring& layer, int colour)
{
    return WithDefinition(entity, [&](host::BlockRecord& block, host::BlockReference& reference) {
        RackGroupList list;
        int view = 0;
        (void)GenRackRiserPiece(girderStyle, rising, view, list);
        // Needed only for the write; the connection points are not handed back.
        std::vector<host::Point3d> points;
        if (WriteFitting(block, list, points) != 0)
            return -1;
        if (layerMode != 2) {
            const std::wstring& target = layerMode != 0 ? layer : STANDPIPE_LAYER;
            if (host::Database* db = block.GetDatabase())
                (void)host::FindOrAddLayer(*db, target);
            // Runs after the write, so the new pieces are among the entities. Those on the
            // connection and hidden layers keep them, and an entity that cannot be opened is
            // skipped. Mode 0 changes layers but leaves colours alone.
            for (const host::ObjectId id : block.EntityIds()) {
                auto part = host::OpenForWrite<host::Entity>(id);
                if (!part || host::EqualCaseless(part->Layer(), KXCONECT_LAYER) ||
                    host::EqualCaseless(part->Layer(), KXHIDE_LAYER))
                    continue;
                (void)part->SetLayer(target);
                if (layerMode != 0)
                    (void)part->SetColorIndex(colour);
            }
        }
        (void)reference.SetPosition(position);
        // Rising and falling pieces end up half a turn apart: angle 300 gives 390 and so 30 when
        // rising, 570 and so 210 when falling.
        TurnReference(reference, BelowFullTurn(angle + (rising ? 90.0 : 270.0)));
        return 0;
    });
}

// representation is used directly as the generator's view number. The position goes unused, so the
// caller must have placed the reference already.
int RackCore_UpdateFreeElbowSymbol(host::Entity* entity, const host::Point3d& /*position*/,
                                   double angle, int representation)
{
    return WithDefinition(entity, [&](host::BlockRecord& block, host::BlockReference& reference) {
        RackGroupList list;
        (void)GenRackUniversalElbow(representation, list);
        std::vector<host::Point3d> points;
        if (WriteFitting(block, list, points) != 0)
            return -1;
        TurnReference(reference, angle);
        return 0;
    });
}

}  // namespace tarvo::rack
