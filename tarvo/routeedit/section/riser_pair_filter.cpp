// Filter of a riser's connected parts by their section pieces.
#include "tarvo/routeedit/section/riser_pair_filter.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace tarvo::section {

namespace {

// Decides which parts connected to a riser stay, by where their section pieces stand against its
// bottom and top. RiserPartsAtEnds walks the paired candidates from last to first, drops those at
// neither end and lets two at the same end compete through their connection points on the riser's
// axis. If more than two parts are then left, unpaired ones included, equipment is thinned out.
// The result lists the remaining indexes in ascending order and can still exceed two when enough
// unpaired parts other than equipment are present.
constexpr double kRiserEndTolerance = 2.0;

std::optional<host::Point3d> NearestPointTo(const std::vector<host::Point3d>& points,
                                            const host::Point3d& to)
{
    std::optional<host::Point3d> nearest;
    for (const host::Point3d& point : points)
        if (!nearest || point.DistanceTo(to) < nearest->DistanceTo(to))
            nearest = point;
    return nearest;
}

// The piece's connection point nearest end lies at end (within the tolerance).
bool ConnectsAtRiserEnd(const RiserPairCandidate& candidate, const host::Point3d& end)
{
    const auto nearest = NearestPointTo(candidate.pieceConnects, end);
    return nearest && nearest->DistanceTo(end) <= kRiserEndTolerance;
}

bool StandsAtRiserEnd(const RiserPairCandidate& candidate, const host::Point3d& end)
{
    // The piece's own position counts here as well as its connection points, so a piece without
    // connection points can still stand at an end.
    return ConnectsAtRiserEnd(candidate, end) ||
           (candidate.piecePosition &&
            candidate.piecePosition->DistanceTo(end) <= kRiserEndTolerance);
}

// Whether the earlier piece stays against the candidate on the axis from p (the other end) to
// q: it does when the candidate has no connection point on the axis, it does not when it has
// none itself, and otherwise when its point lies nearer p.
bool EarlierPieceStays(const RiserPairCandidate& candidate, const RiserPairCandidate& earlier,
                       const host::Point3d& p, const host::Point3d& q)
{
    const auto candidatePoint = ConnectPointOnAxis(candidate.pieceConnects, p, q);
    if (!candidatePoint)
        return true;
    const auto earlierPoint = ConnectPointOnAxis(earlier.pieceConnects, p, q);
    if (!earlierPoint)
        return false;
    // With points 500 and 800 from p, the piece at 500 stays. On equal distances the earlier piece
    // gives way to the candidate.
    return earlierPoint->DistanceTo(p) < candidatePoint->DistanceTo(p);
}

}  // namespace

std::optional<host::Point3d> ConnectPointOnAxis(const std::vector<host::Point3d>& points,
                                                const host::Point3d& p, const host::Point3d& q)
{
    const host::Vector3d axis = q - p;
    const double length = axis.Length();
    std::optional<host::Point3d> nearest;
    for (const host::Point3d& point : points) {
        // When p and q coincide there is no axis; the plain distance from p is used and the
        // division below is avoided.
        double distance = point.DistanceTo(p);
        if (length > 0.0) {
            // t is held to the stretch from p to q, so points past an end are measured to that
            // end: on an axis from 0 to 100, a point at 101 is 1 away and accepted, one at 103 is
            // 3 away and rejected.
            const double t = std::clamp((point - p).DotProduct(axis) / (length * length), 0.0, 1.0);
            distance = point.DistanceTo(p + axis * t);
        }
        if (distance > kRiserEndTolerance)
            continue;
        // Among the points on the axis the one nearest p wins, not the one nearest the axis.
        if (!nearest || point.DistanceTo(p) < nearest->DistanceTo(p))
            nearest = point;
    }
    return nearest;
}

std::vector<std::size_t> RiserPartsAtEnds(const std::vector<RiserPairCandidate>& candidates,
                                          const host::Point3d& bottom, const host::Point3d& top)
{
    std::vector<bool> dropped(candidates.size(), false);
    std::array<std::optional<std::size_t>, 2> keptAt;  // bottom, top
    const std::array<host::Point3d, 2> ends = {bottom, top};
    // Backwards, so the "earlier" piece in a comparison is the one with the higher index. The
    // decrement inside the test lets the unsigned index reach 0 and stop, and an empty list never
    // enters.
    for (std::size_t i = candidates.size(); i-- > 0;) {
        const RiserPairCandidate& candidate = candidates[i];
        // Unpaired parts are not judged by position, but they still count towards the total below.
        if (!candidate.paired)
            continue;
        // The bottom is tested first, so a piece within tolerance of both ends counts as a bottom
        // piece.
        const bool atBottom = StandsAtRiserEnd(candidate, bottom);
        if (!atBottom && !StandsAtRiserEnd(candidate, top)) {
            dropped[i] = true;
            continue;
        }
        const std::size_t end = atBottom ? 0 : 1;
        if (!keptAt[end]) {
            keptAt[end] = i;
            continue;
        }
        const host::Point3d& other = ends[1 - end];
        // The comparison runs from the opposite end, so the piece reaching further along the riser
        // stays.
        if (EarlierPieceStays(candidate, candidates[*keptAt[end]], other, ends[end])) {
            dropped[i] = true;
        } else {
            dropped[*keptAt[end]] = true;
            keptAt[end] = i;
        }
    }
    const auto remaining = [&] { return std::count(dropped.begin(), dropped.end(), false); };
    if (remaining() > 2) {
        std::vector<std::size_t> equipment;
        // Only the first two remaining paired equipment parts in list order are compared.
        for (std::size_t i = 0; i < candidates.size() && equipment.size() < 2; ++i)
            if (!dropped[i] && candidates[i].equipment && candidates[i].paired)
                equipment.push_back(i);
        if (equipment.size() == 2) {
            const auto touches = [&](std::size_t i) {
                return ConnectsAtRiserEnd(candidates[i], bottom) ||
                       ConnectsAtRiserEnd(candidates[i], top);
            };
            // If the first one connects at an end, the second goes even when it connects too; if
            // neither does, both stay for now.
            if (touches(equipment[0]))
                dropped[equipment[1]] = true;
            else if (touches(equipment[1]))
                dropped[equipment[0]] = true;
        }
        // Last resort: all equipment goes, paired or not, even if that leaves fewer than two
        // parts.
        if (remaining() > 2)
            for (std::size_t i = 0; i < candidates.size(); ++i)
                if (candidates[i].equipment)
                    dropped[i] = true;
    }
    std::vector<std::size_t> kept;
    for (std::size_t i = 0; i < candidates.size(); ++i)
        if (!dropped[i])
            kept.push_back(i);
    return kept;
}

}  // namespace tarvo::section
