/*
 * Prepares beam lines for being turned into beams: it sorts picked objects into route parts and
 * beam lines, drops surplus copies of a line, and finds for one edge of a beam the parallel line
 * that is the other edge. FindPartnerLine picks the line whose distance comes closest to the
 * beam's width and marks it used in the caller's list, so that one line does not serve two beams.
 * Stacked copies should be left out before pairing, since each copy would otherwise be a candidate
 * of its own.
 */
#include "AddIn/KXTA/members/beam_lines.h"

#include "AddIn/KXTA/geom/plan_geometry.h"
#include "AddIn/KXTA/util/drawing_utilities.h"

#include "kxcomn/data/route/stacked_copies.h"

#include "hostutil/xdata_core.h"

#include "host/db/entities/block_reference.h"
#include "host/db/entities/line.h"
#include "host/db/open.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <map>
#include <optional>

namespace kxta {

namespace {

constexpr double kSameAngle = 1e-5;
constexpr double kBeyondWidth = 100.0;

double HalfTurnDirection(const host::Point3d& a, const host::Point3d& b)
{
    double angle = PlanDirection(a, b);
    ReduceToHalfTurn(angle);
    return angle;
}

bool SamePoint(const host::Point3d& a, const host::Point3d& b) { return SamePlanPoint(a, b); }

// The distance from point to its foot on a-b when the foot falls on the segment (and, when
// asked, is none of its ends).
std::optional<double> FootDistance(const host::Point3d& a, const host::Point3d& b,
                                   const host::Point3d& point, bool notAtEnd)
{
    host::Point3d foot;
    if (FootOnLine(a, b, point, foot) != kFootOnSegment)
        return std::nullopt;
    // A foot on an end proves no overlap: lines that only follow each other with a sideways offset
    // can touch there too.
    if (notAtEnd && (SamePoint(foot, a) || SamePoint(foot, b)))
        return std::nullopt;
    return Distance3D(point, foot);
}

// The distance between the two lines at the first place that has a foot on the other one.
std::optional<double> LineDistance(const BeamLine& line, const BeamLine& other)
{
    if (auto d = FootDistance(other.start, other.end, line.start, true))
        return d;
    if (auto d = FootDistance(other.start, other.end, line.end, true))
        return d;
    if (auto d = FootDistance(line.start, line.end, other.start, true))
        return d;
    if (auto d = FootDistance(line.start, line.end, other.end, true))
        return d;
    // Edges of equal length side by side have all their feet on ends, so the four tests above find
    // nothing. For (0,0)-(1000,0) and (0,300)-(1000,300) the midpoint (500,300) then gives the
    // distance 300.
    host::Point3d middle;
    PlanMidpoint(other.start, other.end, middle);
    if (auto d = FootDistance(line.start, line.end, middle, false))
        return d;
    PlanMidpoint(line.start, line.end, middle);
    return FootDistance(other.start, other.end, middle, false);
}

}  // namespace

bool FindPartnerLine(const BeamLine& line, std::vector<BeamLine>& lines, double width,
                     BeamLine& partner)
{
    const double direction = HalfTurnDirection(line.start, line.end);
    BeamLine* best = nullptr;
    double bestMiss = 0.0;
    for (BeamLine& candidate : lines) {
        if (candidate.used == 1)
            continue;
        // On a ray from the line's start, as the line's own continuation is: never its partner.
        if (std::fabs(PlanDirection(line.start, candidate.start) -
                      PlanDirection(line.start, candidate.end)) < kSameAngle)
            continue;
        // Half-turn directions let an edge drawn the other way round still match.
        if (std::fabs(HalfTurnDirection(candidate.start, candidate.end) - direction) > kSameAngle)
            continue;
        const std::optional<double> distance = LineDistance(line, candidate);
        // The limit is upward only: for a width of 300, a line at 390 is taken and one at 410 is
        // not, while one at 120 stays a candidate with a miss of 180.
        if (!distance || *distance > width + kBeyondWidth)
            continue;
        const double miss = std::fabs(*distance - width);
        // Strictly less, so of two equally good lines the earlier in the list wins.
        if (best == nullptr || miss < bestMiss) {
            best = &candidate;
            bestMiss = miss;
        }
    }
    if (best == nullptr)
        return false;
    // Marked before the copy is made, so partner carries the mark too, and later searches of this
    // list pass the line over.
    best->used = 1;
    partner = *best;
    return true;
}

bool FindPartnerLineInCopy(const BeamLine& line, const std::vector<BeamLine>& lines,
                           double width, BeamLine& partner)
{
    // The mark lands in the copy, so the caller's list stays as it was and the same line can be
    // found again.
    std::vector<BeamLine> copy = lines;
    return FindPartnerLine(line, copy, width, partner);
}

std::size_t LeaveOutStackedLines(std::vector<BeamLine>& lines)
{
    // Copies of a line hold the very same coordinates: compared bit for bit.
    using Key = std::array<std::uint64_t, 6>;
    // Bit patterns also give the map a strict order for any value, even NaN. A line drawn from the
    // other end has a different key and is no copy.
    std::map<Key, std::size_t> stacks;
    std::size_t deepest = 0, leftOut = 0;
    std::erase_if(lines, [&](const BeamLine& line) {
        const Key key{std::bit_cast<std::uint64_t>(line.start.x),
                      std::bit_cast<std::uint64_t>(line.start.y),
                      std::bit_cast<std::uint64_t>(line.start.z),
                      std::bit_cast<std::uint64_t>(line.end.x),
                      std::bit_cast<std::uint64_t>(line.end.y),
                      std::bit_cast<std::uint64_t>(line.end.z)};
        // Counts this line too, so the first copies in list order are the ones kept. The counters
        // are captured by reference, which keeps them right even if the algorithm copies the
        // predicate.
        const std::size_t depth = ++stacks[key];
        deepest = std::max(deepest, depth);
        if (depth <= kxcomn::route::StackedCopies::kKeptPerStack)
            return false;
        ++leftOut;
        return true;
    });
    // The depth includes the copies that were kept; 0 tells the caller that there is nothing to
    // report.
    return leftOut > 0 ? deepest : 0;
}

void SplitPickedMembers(host::ObjectIdList& ids, host::ObjectIdList& parts,
                        host::ObjectIdList& beamLines)
{
    for (const host::ObjectId id : ids) {
        if (IsSkippedInsert(id))
            continue;
        if (auto reference = host::OpenForRead<host::BlockReference>(id)) {
            if (!reference->IsErased() && hostutil::HasXData(*reference, L"KX_ATTR"))
                parts.push_back(id);
            // A block reference ends here even without the KX_ATTR data, since it cannot be a line
            // as well.
            continue;
        }
        if (auto line = host::OpenForRead<host::Line>(id))
            if (line->Layer() == kBeamLineLayer)
                beamLines.push_back(id);
    }
    // The input is used up: objects that went to neither list are dropped, and parts and beamLines
    // keep what they held before.
    ids.clear();
}

}  // namespace kxta
