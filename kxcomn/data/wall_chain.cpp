#include "kxcomn/data/wall_chain.h"

#include "kxcomn/data/plane_points.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <unordered_map>

namespace kxcomn {

namespace {

bool WallPointsMeet(const host::Point3d& a, const host::Point3d& b, double tolerance)
{
    return std::hypot(a.x - b.x, a.y - b.y, a.z - b.z) < tolerance;
}

// Every line end, filed under its grid cell (cells as wide as the tolerance), so the ends that
// can meet a point lie in its own cell and the eight around it.
class WallEndIndex {
public:
    struct End {
        std::size_t candidate;
        std::size_t line;
        bool atStart;
    };

    WallEndIndex(const std::vector<WallCandidate>& candidates, double tolerance)
        : m_cell(tolerance > 0 ? tolerance : 1.0)
    {
        for (std::size_t c = 0; c < candidates.size(); ++c) {
            for (std::size_t l = 0; l < candidates[c].lines.size(); ++l) {
                const WallLine& line = candidates[c].lines[l];
                m_ends[Key(line.start)].push_back({c, l, true});
                m_ends[Key(line.end)].push_back({c, l, false});
            }
        }
    }

    // The end nearest in list order (candidate, then line) that meets point, among candidates
    // still in the list.
    std::optional<End> FirstMeeting(const host::Point3d& point,
                                    const std::vector<WallCandidate>& candidates,
                                    const std::vector<bool>& removed, double tolerance) const
    {
        std::optional<End> best;
        const auto [cx, cy] = Cell(point);
        for (std::int64_t dx = -1; dx <= 1; ++dx) {
            for (std::int64_t dy = -1; dy <= 1; ++dy) {
                const auto found = m_ends.find(Pack(cx + dx, cy + dy));
                if (found == m_ends.end())
                    continue;
                for (const End& end : found->second) {
                    if (removed[end.candidate])
                        continue;
                    if (best && (end.candidate > best->candidate ||
                                 (end.candidate == best->candidate && end.line >= best->line)))
                        continue;
                    const WallLine& line = candidates[end.candidate].lines[end.line];
                    // The walk tries a line's start before its end.
                    const bool meets = WallPointsMeet(line.start, point, tolerance) ||
                                       WallPointsMeet(line.end, point, tolerance);
                    if (!meets)
                        continue;
                    best = End{end.candidate, end.line,
                               WallPointsMeet(line.start, point, tolerance)};
                }
            }
        }
        return best;
    }

private:
    std::pair<std::int64_t, std::int64_t> Cell(const host::Point3d& p) const
    {
        return {static_cast<std::int64_t>(std::floor(p.x / m_cell)),
                static_cast<std::int64_t>(std::floor(p.y / m_cell))};
    }
    static std::uint64_t Pack(std::int64_t x, std::int64_t y)
    {
        return (static_cast<std::uint64_t>(x) * 0x9E3779B97F4A7C15ull) ^ static_cast<std::uint64_t>(y);
    }
    std::uint64_t Key(const host::Point3d& p) const
    {
        const auto [x, y] = Cell(p);
        return Pack(x, y);
    }

    double m_cell;
    std::unordered_map<std::uint64_t, std::vector<End>> m_ends;
};

long WallDirectionCode(const host::Point3d& a, const host::Point3d& b)
{
    return static_cast<long>(kxcomn::DirectionDeg(a, b) * 100.0);
}

}  // namespace

std::optional<std::vector<host::Point3d>> TraceWallChain(const host::Point3d& seed,
                                                         const std::vector<WallCandidate>& candidates,
                                                         double tolerance)
{
    // The starting line: the first whose midpoint is strictly nearest to the seed.
    std::optional<std::pair<std::size_t, std::size_t>> start;
    double nearest = std::numeric_limits<double>::infinity();
    for (std::size_t c = 0; c < candidates.size(); ++c) {
        for (std::size_t l = 0; l < candidates[c].lines.size(); ++l) {
            const WallLine& line = candidates[c].lines[l];
            const host::Point3d mid((line.start.x + line.end.x) / 2.0,
                                    (line.start.y + line.end.y) / 2.0,
                                    (line.start.z + line.end.z) / 2.0);
            const double distance =
                std::hypot(mid.x - seed.x, mid.y - seed.y, mid.z - seed.z);
            if (!start || distance < nearest) {
                start = {c, l};
                nearest = distance;
            }
        }
    }
    if (!start)
        return std::nullopt;

    std::vector<bool> removed(candidates.size(), false);
    removed[start->first] = true;
    const WallLine& first = candidates[start->first].lines[start->second];
    const host::Point3d s = first.start;
    host::Point3d e = first.end;
    std::vector<host::Point3d> outline{s};
    const WallEndIndex index(candidates, tolerance);
    for (std::size_t step = 0; step <= candidates.size(); ++step) {
        const auto next = index.FirstMeeting(e, candidates, removed, tolerance);
        if (!next)
            return std::nullopt;
        removed[next->candidate] = true;
        const WallLine& line = candidates[next->candidate].lines[next->line];
        const host::Point3d n = next->atStart ? line.end : line.start;
        outline.push_back(e);
        if (WallPointsMeet(n, s, tolerance))
            return outline;
        e = n;
    }
    return std::nullopt;  // every candidate used without closing
}

std::vector<host::Point3d> DropCollinearPoints(const std::vector<host::Point3d>& points)
{
    std::vector<host::Point3d> kept;
    if (points.empty())
        return kept;
    kept.push_back(points.front());
    const std::size_t n = points.size();
    for (std::size_t i = 1; i < n; ++i) {
        const host::Point3d& next = i + 1 < n ? points[i + 1] : points.front();
        if (WallDirectionCode(kept.back(), points[i]) != WallDirectionCode(points[i], next))
            kept.push_back(points[i]);
    }
    if (kept.size() >= 4 &&
        WallDirectionCode(kept.back(), kept.front()) == WallDirectionCode(kept.front(), kept[1]))
        kept.erase(kept.begin());
    return kept;
}

}  // namespace kxcomn
