// The wire-count mark's geometry and the snap of a mark to its wiring route.
#include "tarvo/annotation/count_marks.h"

#include "tarvo/annotation/anno_geometry.h"
#include "tarvo/annotation/entity_casts.h"
#include "tarvo/annotation/part_picks.h"
#include "tarvo/annotation/size_items.h"
#include "tarvo/annotation/text_entities.h"

#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/part_blocks.h"
#include "kxcomn/data/route/connect_points.h"

#include "hostutil/annotation_core.h"
#include "hostutil/entities_core.h"

#include "host/db/block_record.h"
#include "host/db/color.h"
#include "host/db/entities/arc.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/intersections.h"
#include "host/db/entities/line.h"
#include "host/db/open.h"

#include <cmath>
#include <numbers>

namespace tarvo::annotation {
namespace {

// Finds the point of a wiring route nearest to a cursor and builds the entities of a count mark.
// FindCountSnap opens the members' blocks in route order, and the helpers offer points with a
// direction and colour to one shared CountCandidates, which keeps the nearest. The resulting
// point, angle and colour index fit the parameters of MakeCountMark, which returns the new
// entities to its caller without adding them to a database. Angles pass between these functions in
// radians.
constexpr double kCountDegree = std::numbers::pi / 180.0;

host::Vector3d CountUnitAt(double angleRad)
{
    return {std::cos(angleRad), std::sin(angleRad), 0.0};
}

// A world point of a member's block: the member's position plus the x and y of the point (the
// pieces are drawn unrotated and unscaled).
host::Point3d OnCountMember(const host::Point3d& position, const host::Point3d& local)
{
    // The member's own z is dropped and the local z kept. Distances to the cursor are taken in
    // three dimensions, so this z counts in the choice of the nearest point.
    return {position.x + local.x, position.y + local.y, local.z};
}

// The direction of an arc piece at a point: perpendicular to the way to its centre, in whole
// degrees and turned to read from left to right.
double ArcReadableDirection(const host::Point3d& onArc, const host::Point3d& center)
{
    double degrees = std::atan2(center.y - onArc.y, center.x - onArc.x) / kCountDegree;
    if (degrees < 0.0)
        degrees += 360.0;
    // Adding 90 turns the way to the centre into the tangent; the modulo brings it back into one
    // turn. At the top of an arc the centre lies at 270, so 360 becomes 0, a level direction.
    int whole = RoundToInteger(degrees + 90.0) % 360;
    // Directions pointing left are reversed: 135 becomes -45. The bounds keep 90 but turn 270 into
    // 90, so a vertical tangent gives the same angle on both sides of the arc.
    if (whole > 90 && whole <= 270)
        whole -= 180;
    return hostutil::DialogDegreesToRadians(whole);
}

// The running minimum of one search. The cursor is held by reference, so it must outlive this
// object.
struct CountCandidates {
    const host::Point3d& cursor;
    double best = 2147483647.0;
    std::optional<CountSnap> found;

    void Offer(const host::Point3d& point, double angleRad, int colorIndex)
    {
        // Strictly nearer: of two equally near candidates the first one stays.
        const double distance = (cursor - point).Length();
        if (distance < best) {
            best = distance;
            found = CountSnap{point, angleRad, colorIndex};
        }
    }
};

void OfferCountLine(const host::Line& line, const host::Point3d& position, CountCandidates& candidates)
{
    // Both ends are moved into world coordinates first, because the cursor they are compared with
    // is a world point.
    const host::Point3d start = OnCountMember(position, line.Start());
    const host::Point3d end = OnCountMember(position, line.End());
    host::Point3d foot;
    // A non-zero result means there is no usable foot, so this line adds no candidate; the
    // member's other entities are still tried.
    if (PerpendicularFoot(start, end, candidates.cursor, foot) != 0)
        return;
    candidates.Offer(foot, AnnoPlace_ReadableDirection(end, start), line.ColorIndex());
}

void OfferCountArc(const host::Arc& arc, const host::Point3d& position,
              const std::vector<host::Point3d>& ports, CountCandidates& candidates)
{
    if (ports.empty())
        return;
    const host::Point3d center = OnCountMember(position, arc.Center());
    // The radius comes from the first connection point, not from the arc entity. The sweep is
    // rebuilt in world coordinates, and its angles need no change because the block is unrotated.
    const double radius = (ports.front() - center).Length();
    const host::Arc sweep(center, {0, 0, 1}, radius, arc.StartAngleRad(), arc.EndAngleRad());
    const host::Line towardCursor(center, candidates.cursor);
    std::vector<host::Point3d> crossings;
    // Only the centre-to-cursor line is extended, never the arc, so a cursor inside the curve
    // still finds it. With centre (0,0), radius 10, a sweep from 0 to 90 degrees and the cursor at
    // (3,4), the crossing is (6,8), 5 away.
    if (host::IntersectWith(sweep, towardCursor, host::Intersect::ExtendArgument, crossings) !=
            host::Status::Ok ||
        crossings.empty())
        return;
    candidates.Offer(crossings.front(), ArcReadableDirection(crossings.front(), center),
                     arc.ColorIndex());
}

void OfferCountMember(host::ObjectId member, CountCandidates& candidates)
{
    auto reference = host::OpenForRead<host::BlockReference>(member);
    if (!reference)
        return;
    std::vector<host::Point3d> ports;
    if (KxComn_GetConnectPoint(reference.get(), ports, KXCONECT_LAYER.c_str(), nullptr) != 0)
        return;
    const host::Point3d position = reference->Position();
    auto definition = host::OpenForRead<host::BlockRecord>(reference->ReferencedBlockId());
    if (!definition)
        return;
    // Block order matters: lines ahead of the first arc are offered, while those behind it are not
    // reached, even when that arc yields no crossing.
    for (const host::ObjectId id : definition->EntityIds()) {
        auto entity = host::OpenForRead<host::Entity>(id);
        if (!entity)
            continue;
        if (const host::Line* line = CastToLine(entity.get())) {
            OfferCountLine(*line, position, candidates);
        } else if (const host::Arc* arc = CastToArc(entity.get())) {
            // Only a piece's first arc counts, and nothing after it.
            OfferCountArc(*arc, position, ports, candidates);
            return;
        }
    }
}

// Takes ownership of the entity and hands it back, so calls can be nested inside push_back. The
// pointer must not be null.
std::unique_ptr<host::Entity> CountStyled(std::unique_ptr<host::Entity> entity, int colorIndex)
{
    (void)entity->SetColorIndex(colorIndex);
    (void)entity->SetLinetype(L"CONTINUOUS");
    (void)entity->SetLineWeight(host::LineWeight::W000);
    return entity;
}

// A slanted stroke through at, from the angle given to its opposite, of half length length.
std::unique_ptr<host::Entity> CountStroke(const host::Point3d& at, double angleRad, double length)
{
    const host::Vector3d half = CountUnitAt(angleRad) * length;
    return std::make_unique<host::Line>(at + half, at - half);
}

}  // namespace

CountMarkSizes MakeCountMarkSizes(double scale, double widthFactor)
{
    // At scale 50 a tick is 100 long in all, ticks stand 50 apart, text is 100 high and the earth
    // offset is 75.
    return {.tickHalfLength = scale,
            .pitch = scale,
            .halfPitch = 0.5 * scale,
            .earthOffset = 1.5 * scale,
            .arcRadius = scale,
            .textHeight = 2.0 * scale,
            .textOffset = 2.0 * scale,
            .widthFactor = widthFactor};
}

std::optional<CountMarkSizes>& CountMarkSizesInUse()
{
    static std::optional<CountMarkSizes> sizes;
    return sizes;
}

CountMarkSizes CountMarkSizesOfDrawing()
{
    double scale = 0.0;
    // A scale of zero or less is replaced as well, since it would collapse the mark to a point or
    // reverse its offsets.
    if (KxComn_GetScale(&scale) != 0 || scale <= 0.0)
        scale = 1.0;
    // Without a readable text style the factor is the default of TextStyleValues.
    const double widthFactor = hostutil::annotation::CurrentTextStyleValues()
                                   .value_or(hostutil::annotation::TextStyleValues{})
                                   .widthFactor;
    return MakeCountMarkSizes(scale, widthFactor);
}

std::optional<CountSnap> FindCountSnap(const host::ObjectIdList& route, const host::Point3d& cursor)
{
    CountCandidates candidates{cursor, 2147483647.0, std::nullopt};
    // One candidate set serves the whole route, so a later member replaces an earlier one only by
    // being strictly nearer. An empty route gives no result.
    for (const host::ObjectId member : route)
        OfferCountMember(member, candidates);
    return candidates.found;
}

int CountOfText(const std::wstring& countText)
{
    return AnnoPlace_LeadingInteger(countText);
}

std::vector<std::unique_ptr<host::Entity>> MakeCountMark(const std::wstring& countText, bool earth,
                                                         const host::Point3d& at, double angleRad,
                                                         int colorIndex,
                                                         const CountMarkSizes& sizes)
{
    std::vector<std::unique_ptr<host::Entity>> mark;
    const int count = CountOfText(countText);
    if (count < 0)
        return mark;
    const host::Vector3d along = CountUnitAt(angleRad);                // u
    const host::Vector3d left = CountUnitAt(angleRad + 90 * kCountDegree);  // v
    // Ticks lean 60 degrees from the route direction and are centred on x, so they reach equally
    // far to both sides.
    auto tick = [&](const host::Point3d& x) {
        mark.push_back(CountStyled(CountStroke(x, angleRad + 60 * kCountDegree, sizes.tickHalfLength), colorIndex));
    };
    auto text = [&](const host::Point3d& x) {
        std::unique_ptr<host::Entity> entity;
        // The text shows countText as entered, not the number read from it.
        CreateTextEntity(entity, x + left * sizes.textOffset, countText, angleRad, 8,
                         sizes.textHeight, sizes.widthFactor, true);
        // When no text entity was created the mark keeps its tick and goes without the text.
        if (entity)
            mark.push_back(CountStyled(std::move(entity), colorIndex));
    };
    // With earth the wire part stands behind the snap point (B) and the earth tick ahead.
    const host::Point3d base = earth ? at - along * sizes.earthOffset : at;
    // Zero and four or more are tested before earth because they draw the same shape either way,
    // only moved to base. The arc runs from 45 to 315 degrees, leaving a 90-degree gap that faces
    // along the direction.
    if (count == 0) {
        mark.push_back(CountStyled(std::make_unique<host::Arc>(base, host::Vector3d{0, 0, 1},
                                                          sizes.arcRadius, angleRad + 45 * kCountDegree,
                                                          angleRad + 315 * kCountDegree),
                              colorIndex));
    } else if (count >= 4) {
        tick(base);
        text(base);
    } else if (earth) {
        // Further ticks go backwards from base, away from the earth tick. At scale 10, angle 0,
        // snap point (0,0) and count 3 they stand at x = -15, -25 and -35, with the earth tick at
        // +15.
        for (int i = 0; i < count; ++i)
            tick(base - along * (sizes.pitch * i));
    } else if (count == 1) {
        tick(at);
    } else if (count == 2) {
        // Two ticks straddle the snap point: at scale 10 they lie at +5 and -5, keeping the
        // distance of 10 that three ticks have.
        tick(at + along * sizes.halfPitch);
        tick(at - along * sizes.halfPitch);
    } else {
        tick(at + along * sizes.pitch);
        tick(at);
        tick(at - along * sizes.pitch);
    }
    // Added for every non-negative count, zero included. Its 120 degrees mirror the 60 of the wire
    // ticks, which tells the two apart.
    if (earth)
        mark.push_back(CountStyled(CountStroke(at + along * sizes.earthOffset, angleRad + 120 * kCountDegree,
                                     sizes.tickHalfLength),
                              colorIndex));
    return mark;
}

}  // namespace tarvo::annotation
