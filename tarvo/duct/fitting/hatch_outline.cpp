// The hidden outline of a fitting block as one closed polyline.
#include "tarvo/duct/fitting/hatch_outline.h"

#include "kxcomn/data/layer_names.h"

#include "host/base/text.h"
#include "host/db/block_record.h"
#include "host/db/entities/arc.h"
#include "host/db/entities/circle.h"
#include "host/db/entities/line.h"
#include "host/db/entity.h"
#include "host/db/open.h"
#include "host/geom/point_vector.h"

#include <cmath>
#include <cstddef>
#include <limits>
#include <numbers>
#include <utility>

namespace tarvo::duct {
namespace {

constexpr double kShortestLine = 0.1;
constexpr double kRingTolerance = 1e-8;
constexpr double kJoinTolerance = 0.1;
constexpr double kOutlineStepDeg = 10.0;

double NumberOrZero(double value)
{
    return std::isnan(value) ? 0.0 : value;
}

host::Point2d Flat(const host::Point3d& p)
{
    return host::Point2d(NumberOrZero(p.x), NumberOrZero(p.y));
}

double DegOf(double angleRad)
{
    return angleRad * 180.0 / std::numbers::pi;
}

host::Point2d OnCircle(const host::Point3d& centre, double radius, double angleDeg)
{
    const double angleRad = angleDeg * std::numbers::pi / 180.0;
    return host::Point2d(centre.x + radius * std::cos(angleRad),
                         centre.y + radius * std::sin(angleRad));
}

OutlineSegment ArcRun(const host::Arc& arc)
{
    const double startDeg = DegOf(arc.StartAngleRad());
    double endDeg = DegOf(arc.EndAngleRad());
    if (endDeg < startDeg)
        endDeg += 360.0;
    OutlineSegment run;
    for (double angle = startDeg; angle < endDeg; angle += kOutlineStepDeg)
        run.push_back(OnCircle(arc.Center(), arc.Radius(), angle));
    const host::Point2d end = OnCircle(arc.Center(), arc.Radius(), endDeg);
    if (run.empty() || run.back().x != end.x || run.back().y != end.y)
        run.push_back(end);
    return run;
}

OutlineSegment CircleRun(const host::Circle& circle)
{
    OutlineSegment run;
    for (int step = 0; step < 36; ++step)
        run.push_back(OnCircle(circle.Center(), circle.Radius(), step * kOutlineStepDeg));
    // The point at 360 degrees is the one at 0, exactly, so the run closes the circle.
    run.push_back(run.front());
    return run;
}

double Distance(const host::Point2d& a, const host::Point2d& b)
{
    return std::hypot(a.x - b.x, a.y - b.y);
}

// The four lines in ring order from the first, each turned to run on from the one before.
std::vector<OutlineSegment> OrderRing(const std::vector<OutlineSegment>& lines)
{
    std::vector<OutlineSegment> ring{lines[0]};
    std::vector<bool> taken(lines.size(), false);
    taken[0] = true;
    host::Point2d end = lines[0][1];
    for (int pass = 0; pass < 4 && ring.size() < 4; ++pass) {
        for (std::size_t i = 1; i < lines.size() && ring.size() < 4; ++i) {
            if (taken[i])
                continue;
            OutlineSegment line = lines[i];
            if (Distance(line[1], end) < kRingTolerance && Distance(line[0], end) >= kRingTolerance)
                std::swap(line[0], line[1]);
            else if (Distance(line[0], end) >= kRingTolerance)
                continue;
            taken[i] = true;
            end = line[1];
            ring.push_back(std::move(line));
        }
    }
    return ring;
}

struct Join {
    std::size_t index;
    bool atLast;
};

// The run that continues the chain at end: the first touching it, else the nearest.
Join NextRun(const std::vector<OutlineSegment>& runs, const std::vector<bool>& used,
             const host::Point2d& end)
{
    for (std::size_t i = 0; i < runs.size(); ++i) {
        if (used[i])
            continue;
        if (Distance(runs[i].front(), end) <= kJoinTolerance)
            return {i, false};
        if (Distance(runs[i].back(), end) <= kJoinTolerance)
            return {i, true};
    }
    Join best{runs.size(), false};
    double bestDistance = std::numeric_limits<double>::infinity();
    for (std::size_t i = 0; i < runs.size(); ++i) {
        if (used[i])
            continue;
        const double toFirst = Distance(runs[i].front(), end);
        const double toLast = Distance(runs[i].back(), end);
        const double nearer = std::min(toFirst, toLast);
        if (nearer < bestDistance) {
            bestDistance = nearer;
            best = {i, toLast < toFirst};
        }
    }
    return best;
}

}  // namespace

std::vector<OutlineSegment> CollectHiddenOutline(const host::BlockRecord& record, int& lines,
                                                 int& arcs, int& circles)
{
    lines = arcs = circles = 0;
    std::vector<OutlineSegment> runs;
    for (const host::ObjectId id : record.EntityIds()) {
        auto entity = host::OpenForRead<host::Entity>(id);
        if (!entity || !host::EqualCaseless(entity->Layer(), KXHIDE_LAYER))
            continue;
        if (const auto* line = dynamic_cast<const host::Line*>(&*entity)) {
            const host::Point2d start = Flat(line->Start());
            const host::Point2d end = Flat(line->End());
            if (Distance(start, end) < kShortestLine)
                continue;
            runs.push_back({start, end});
            ++lines;
        } else if (const auto* arc = dynamic_cast<const host::Arc*>(&*entity)) {
            runs.push_back(ArcRun(*arc));
            ++arcs;
        } else if (const auto* circle = dynamic_cast<const host::Circle*>(&*entity)) {
            runs.push_back(CircleRun(*circle));
            ++circles;
        }
    }
    return runs;
}

std::vector<host::Point2d> ChainOutline(std::vector<OutlineSegment> segments, bool fourLinesOnly)
{
    if (segments.empty())
        return {};
    if (fourLinesOnly)
        segments = OrderRing(segments);
    std::vector<bool> used(segments.size(), false);
    std::vector<host::Point2d> outline = segments[0];
    used[0] = true;
    host::Point2d end = segments[0].back();
    for (std::size_t taken = 1; taken < segments.size(); ++taken) {
        const Join join = NextRun(segments, used, end);
        used[join.index] = true;
        const OutlineSegment& run = segments[join.index];
        // A run joined at its last point is walked from there, so the outline never doubles
        // back on itself.
        if (join.atLast) {
            outline.insert(outline.end(), run.rbegin(), run.rend());
            end = run.front();
        } else {
            outline.insert(outline.end(), run.begin(), run.end());
            end = run.back();
        }
    }
    const host::Point2d first = outline.front();
    if (outline.back().x != first.x || outline.back().y != first.y)
        outline.push_back(first);
    return outline;
}

}  // namespace tarvo::duct
