// Straight-piece services the joint helpers call: the reshape is the straight-piece rebuild, the
// joint angle is read from the neighbour's block, and the end redraws are the cut-end redraw the
// reworks register (piece_seams.h).
#include "tarvo/duct/core/piece_end_services.h"

#include "kxcomn/data/layer_names.h"
#include "tarvo/duct/core/part_classification.h"
#include "tarvo/duct/core/part_entity_readers.h"
#include "tarvo/duct/core/piece_seams.h"

#include "host/base/text.h"
#include "host/db/block_record.h"
#include "host/db/entities/line.h"
#include "host/db/open.h"
#include "host/geom/point_vector.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace {

constexpr int kEndStraightPieceKind = 1;
// How far from a line the joint may lie and still be on it (drawing units), and how far apart
// two directions may be and still run alike (degrees).
constexpr double kOnLineTolerance = 1.0;
constexpr double kSameDirectionDeg = 1.0;

double DirectionDeg(const host::Point3d& from, const host::Point3d& to)
{
    return std::atan2(to.y - from.y, to.x - from.x) * 180.0 / std::numbers::pi;
}

// angleDeg brought into 0 to below 360.
double FullTurn(double angleDeg)
{
    const double folded = std::fmod(angleDeg, 360.0);
    return folded < 0.0 ? folded + 360.0 : folded;
}

// Whether two directions run alike or opposite.
bool RunAlike(double firstDeg, double secondDeg)
{
    const double apart = std::fmod(std::abs(firstDeg - secondDeg), 180.0);
    return apart < kSameDirectionDeg || apart > 180.0 - kSameDirectionDeg;
}

// Whether point lies on the segment from a to b, in the plan.
bool LiesOn(const host::Point3d& point, const host::Point3d& a, const host::Point3d& b)
{
    const double dx = b.x - a.x;
    const double dy = b.y - a.y;
    const double lengthSquared = dx * dx + dy * dy;
    if (lengthSquared == 0.0)
        return false;
    const double along =
        std::clamp(((point.x - a.x) * dx + (point.y - a.y) * dy) / lengthSquared, 0.0, 1.0);
    return std::hypot(point.x - (a.x + along * dx), point.y - (a.y + along * dy)) <=
           kOnLineTolerance;
}

}  // namespace

void DuctCore_ReshapePiece(host::ObjectId piece, const host::Point3d& first,
                           const host::Point3d& second, const host::Point3d& third,
                           const host::Point3d& fourth)
{
    // Only a straight route piece has an axis and length points to rebuild; anything else
    // (a fitting, an erased or foreign object) stays as it is.
    if (DuctCore_GetPartKind(piece) != kEndStraightPieceKind)
        return;
    // No new sizes or level: the rebuild keeps the record's, and SELV follows the kept level
    // where elevations are kept.
    (void)tarvo::duct::RebuildDrawnPiece(
        piece, std::vector<host::Point3d>{first, second, third, fourth}, nullptr, nullptr, nullptr);
}

void DuctCore_MeasureJointAngle(host::ObjectId part, const host::Point3d& point1,
                                const host::Point3d& point2, double& angleDeg)
{
    const double jointDeg = DirectionDeg(point1, point2);
    // Without an end line of its own at the joint the part meets the joint square on.
    angleDeg = FullTurn(jointDeg + 90.0);
    const auto placed = tarvo::duct::PlacedBlockOf(part);
    if (!placed)
        return;
    host::ObjectIdList ids;
    {
        auto definition = host::OpenForRead<host::BlockRecord>(placed->definition);
        if (!definition)
            return;
        ids = definition->EntityIds();
    }
    const bool jointHasDirection = point1.DistanceTo(point2) > 0.0;
    for (const host::ObjectId id : ids) {
        auto line = host::OpenForRead<host::Line>(id);
        if (!line || host::EqualCaseless(line->Layer(), KXCONECT_LAYER))
            continue;
        const host::Point3d start = placed->transform * line->Start();
        const host::Point3d end = placed->transform * line->End();
        if (!LiesOn(point1, start, end))
            continue;
        const double lineDeg = DirectionDeg(start, end);
        // An arm or centre line runs along the joint; the end line crosses it.
        if (jointHasDirection && RunAlike(lineDeg, jointDeg))
            continue;
        angleDeg = FullTurn(lineDeg);
        return;
    }
}

void DuctCore_RedrawPieceEnd(host::ObjectId piece, host::ObjectId neighbour, double angleDeg)
{
    (void)tarvo::duct::RedrawPieceEndToward(piece, neighbour, angleDeg);
}

void DuctCore_RedrawPieceEnds(host::ObjectId piece, host::ObjectId neighbour1,
                              host::ObjectId neighbour2, double angle1Deg, double angle2Deg)
{
    (void)tarvo::duct::RedrawPieceEndsToward(piece, neighbour1, neighbour2, angle1Deg, angle2Deg);
}
