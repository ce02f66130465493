// Join counts and crossing heights of the pipe elements.
#include "AddIn/KXRVMNFFILE/pipe/nf_pipe_joins.h"

#include "AddIn/KXRVMNFFILE/pipe/nf_pipe.h"
#include "AddIn/KXRVMNFFILE/services/nf_geometry.h"

#include <algorithm>
#include <cmath>

namespace nf_pipe_joins_detail {

// The absolute value is taken, so a falling pipe counts as sloped just as a rising one does.
bool IsSloped(const CNfPipe& pipe)
{
    return std::abs(pipe.GetSlope()) >= 0.001;
}

bool IsSlopedPipe(const CNfPipe& pipe)
{
    return pipe.IsPipe() && IsSloped(pipe);
}

// The level a crossing fitting gives: its one marked point's height, or of several the height
// of its point nearest the pipe's middle height (the earlier on a tie); none when unmarked.
std::optional<double> CrossingLevel(const std::vector<host::Point3d>& fitting, double startZ,
                                    double endZ)
{
    std::vector<std::size_t> marked;
    for (std::size_t n = 0; n < fitting.size(); ++n)
        if (NfGeo_WithinRange(fitting[n].z, startZ, endZ))
            marked.push_back(n);
    if (marked.empty())
        return std::nullopt;
    if (marked.size() == 1)
        return fitting[marked.front()].z;
    // For a pipe from 0 to 3000 and fitting points at 1000, 1600 and 2900, the middle is 1500 and
    // the level 1600. The loop may look at unmarked points too, since a point outside the range is
    // farther from the middle than one inside it.
    const double middle = (startZ + endZ) / 2.0;
    std::size_t nearest = 0;
    for (std::size_t n = 1; n < fitting.size(); ++n)
        if (std::abs(fitting[n].z - middle) < std::abs(fitting[nearest].z - middle))
            nearest = n;
    return fitting[nearest].z;
}

}  // namespace nf_pipe_joins_detail

namespace kxrvmnf {

int CountTouching(const std::vector<CNfPipe>& pipes, const NfPipeCandidates& candidates,
                  int index, int limit)
{
    const CNfPipe& pipe = pipes[static_cast<std::size_t>(index)];
    const std::vector<host::Point3d> own = pipe.EndPoints();
    // The candidates come in no order and maybe more than once: the counted ones are kept.
    std::vector<int> counted;
    (void)candidates.AnyNear(pipes.size(), own, pipe.IsPipe(), [&](int candidate) {
        const auto j = static_cast<std::size_t>(candidate);
        // The plain scan does not leave out pipes, so the pair of pipes is tested here as well. A
        // fitting with two ends near this element is offered twice and must count once.
        if (candidate == index || (pipe.IsPipe() && pipes[j].IsPipe()) ||
            std::find(counted.begin(), counted.end(), candidate) != counted.end())
            return false;
        const std::vector<host::Point3d> other = pipes[j].EndPoints();
        if (other.size() > 1 && NfGeo_SharedEnd3d(own, other, nullptr, nullptr))
            counted.push_back(candidate);
        // Answering true ends the search, so with a limit of 2 nothing is looked at after the
        // second join.
        return static_cast<int>(counted.size()) >= limit;
    });
    return static_cast<int>(counted.size());
}

int SnapToCrossing(std::vector<CNfPipe>& pipes, const NfPipeCandidates& candidates, int mode,
                   int index)
{
    using namespace nf_pipe_joins_detail;
    CNfPipe& pipe = pipes[static_cast<std::size_t>(index)];
    int moves = 0;
    const std::vector<host::Point3d> own = pipe.EndPoints();
    // S and E as they were before any move: each crossing of a vertical pipe chooses again.
    const host::Point3d start = own.front(), end = own.back();
    std::vector<int> near;
    // The candidates come in ascending order, which decides the fitting a sloped pipe goes to: the
    // first suitable one in the list.
    candidates.Near(pipes.size(), own, near);
    for (const int candidate : near) {
        const auto j = static_cast<std::size_t>(candidate);
        if (static_cast<int>(j) == index || pipes[j].GetKind() != kOtherPart)
            continue;
        const std::vector<host::Point3d> fitting = pipes[j].EndPoints();
        // Sharing an end in plan is enough here, as the heights are what is about to be matched.
        if (fitting.size() < 2 || fitting.size() > 3 ||
            !NfGeo_SharedEndPlan(own, fitting, nullptr, nullptr))
            continue;
        const std::optional<double> level = CrossingLevel(fitting, start.z, end.z);
        if (!level)
            continue;
        // End 1 is the last point of the list (slot 2, or 3 of a tee), end 0 the first.
        const bool endIsNearer = std::abs(end.z - *level) <= std::abs(start.z - *level);
        const host::Point3d nearer = endIsNearer ? end : start;
        const host::Point3d other = endIsNearer ? start : end;
        pipe.SetPoint(endIsNearer ? 1 : 0, {nearer.x, nearer.y, *level});
        ++moves;
        // A vertical pipe goes on to its other crossings: from 0 to 3000 with levels 200 and 2800,
        // the start goes to 200 and the end to 2800. Its join count is left to the second pass of
        // SetPipeJoinCounts.
        if (mode == 2)
            continue;
        // Both ends move by the same height so that the slope is kept: heights 0 and 100 with a
        // level of 90 become -10 and 90.
        const double shift = *level - nearer.z;
        pipe.SetPoint(endIsNearer ? 0 : 1, {other.x, other.y, other.z + shift});
        // Set here because the second pass of SetPipeJoinCounts leaves sloped pipes out and would
        // not count this join.
        pipe.SetConnectionCount(1);
        break;
    }
    return moves;
}

int SetPipeJoinCounts(std::vector<CNfPipe>& pipes, const NfPipeCandidates& candidates)
{
    using namespace nf_pipe_joins_detail;
    for (std::size_t i = 0; i < pipes.size(); ++i) {
        CNfPipe& pipe = pipes[i];
        if (!pipe.IsPipe() || (!IsSloped(pipe) && pipe.GetKind() != kRiserSymbol))
            continue;
        pipe.SetConnectionCount(CountTouching(pipes, candidates, static_cast<int>(i)));
        // Only a pipe that touches nothing is moved; one real join is enough to keep its heights.
        if (pipe.GetConnectionCount() == 0)
            SnapToCrossing(pipes, candidates, IsSloped(pipe) ? 1 : 2, static_cast<int>(i));
    }
    // This pass comes after all moves, so fittings and vertical pipes are counted against the
    // final heights. Sloped pipes keep the count from the first pass.
    for (std::size_t i = 0; i < pipes.size(); ++i)
        if (!IsSlopedPipe(pipes[i]))
            pipes[i].SetConnectionCount(CountTouching(pipes, candidates, static_cast<int>(i)));
    return 0;
}

bool SharesPointWithOtherSystem(const std::vector<CNfPipe>& pipes,
                                const NfPipeCandidates& candidates,
                                const std::vector<host::Point3d>& points, int systemNumber)
{
    std::vector<int> near;
    candidates.Near(pipes.size(), points, near);
    for (const int candidate : near) {
        const CNfPipe& pipe = pipes[static_cast<std::size_t>(candidate)];
        // Elements of the same system are passed over, which also covers the element the points
        // belong to, so the caller need not name it.
        if (pipe.GetLineNumber() == systemNumber)
            continue;
        // The candidates are only near ones, so each pair of points is still compared in 3D.
        for (const host::Point3d& p : points)
            for (const host::Point3d& q : pipe.EndPoints())
                if (NfGeo_SamePoint3d(p, q, kSamePointTolerance))
                    return true;
    }
    return false;
}

}  // namespace kxrvmnf
