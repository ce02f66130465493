// The partition change: the straight run of the source piece, the move of the piece and its
// joint before or after the destination, and the run laid again.
#include "tarvo/pipe/commands/partition_change.h"

#include "tarvo/common/routines/pipe_common.h"
#include "tarvo/pipe/common/route_part_picks.h"

#include "kxcomn/data/route/link_kinds.h"
#include "kxcomn/data/route/route_connection_queries.h"
#include "kxcomn/data/route/route_line_blocks.h"

#include "host/base/status.h"
#include "host/db/entities/block_reference.h"
#include "host/db/open.h"
#include "host/editor/prompts.h"
#include "host/editor/redraw.h"
#include "host/geom/angles.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

// Takes one piece out of a straight pipe run and puts it back beside another piece of the same
// run. The command gathers the run as two chains, one from each end of the source, MoveInRun
// reorders them, and LayRun then sets every part's position again from the run's old start. The
// source is in neither chain until the move succeeds. Only positions are written, so the parts
// must already share one direction, which the collecting step checks for the route pieces.
constexpr wchar_t kChangeSourcePrompt[] = L"\n移動元の管を選択:";
constexpr wchar_t kChangeDestinationPrompt[] = L"\n移動先の管を選択<選択側に移動>:";
constexpr double kRunDirectionToleranceDeg = 0.2;

// Type 1 is a route piece; whatever else turns up in a run is handled as a joint.
bool IsRunPiece(host::ObjectId id)
{
    return PipeComn_PgetPartsType(id) == 1;
}

double RunDegrees(host::ObjectId piece)
{
    host::Point3d first, second;
    if (RuleComn_rootPoint(piece, first, second, false) != 0)
        return 0.0;
    double degrees = host::AngleOf(first, second) * 180.0 / std::numbers::pi;
    if (degrees < 0)
        degrees += 360.0;
    // A tiny negative angle plus 360 can round to 360.0 itself; this brings it back to 0, so the
    // result stays in [0, 360).
    return degrees >= 360.0 ? degrees - 360.0 : degrees;
}

bool Holds(const host::ObjectIdList& list, host::ObjectId id)
{
    return std::find(list.begin(), list.end(), id) != list.end();
}

host::Point3d InsertionPoint(host::ObjectId id)
{
    auto reference = host::OpenForRead<host::BlockReference>(id);
    return reference ? reference->Position() : host::Point3d{};
}

}  // namespace

// Walks outward one route piece at a time and stops at the first missing, turned or unreadable
// one. Joints are stored only once the piece behind them is accepted, so a fitting at the end of
// the run is not collected.
void PipeComn_CollectStraightRun(host::ObjectIdList& run, bool fromFirstEnd,
                                 const host::Point3d& point, host::ObjectId piece)
{
    host::ObjectId current = piece;
    host::Point3d at = point;
    for (;;) {
        const double direction = RunDegrees(current);
        host::ObjectIdList touching;
        (void)RuleComn_getGroupRootIDs(at, current, touching, 0, kxcomn::route::kPipeRouteKind);
        host::ObjectIdList connected;
        // Leaving out the current piece, the start piece and parts already collected keeps the
        // walk from turning back or going round in a loop.
        for (const host::ObjectId id : touching)
            if (id != current && id != piece && !Holds(run, id))
                connected.push_back(id);
        const auto candidate = std::find_if(connected.begin(), connected.end(), IsRunPiece);
        if (candidate == connected.end())
            return;
        // Equal direction also means the pieces are drawn the same way round, so the far end is
        // the same end on each of them and fromFirstEnd holds for the whole walk.
        if (std::fabs(RunDegrees(*candidate) - direction) >= kRunDirectionToleranceDeg)
            return;
        const host::ObjectId next = *candidate;
        for (const host::ObjectId id : connected)
            if (id != next)
                run.push_back(id);
        run.push_back(next);
        host::Point3d first, second;
        if (RuleComn_rootPoint(next, first, second, false) != 0)
            return;
        current = next;
        at = fromFirstEnd ? first : second;
    }
}

void PipeComn_MoveBlockTo(host::ObjectId reference, const host::Point3d& point)
{
    if (auto block = host::OpenForWrite<host::BlockReference>(reference))
        (void)block->SetPosition(point);
}

namespace tarvo::pipe {

// Example: back [A, j1], source S, forward [j2, B, j3, C], moved after B. The joint j1 goes with
// S, back becomes [A] and forward [j2, B, j1, S, j3, C].
bool MoveInRun(host::ObjectIdList& back, host::ObjectIdList& forward, host::ObjectId source,
               host::ObjectId destination, bool beforeDestination)
{
    // The work is done on copies, so a destination that is not found leaves the caller's chains as
    // they were.
    host::ObjectIdList newBack = back, newForward = forward;
    host::ObjectIdList moved;
    // The source goes in first for a move before the destination and last for a move after it, so
    // that its joint ends up between the two pieces.
    if (beforeDestination)
        moved.push_back(source);
    // The joint of the source: the part before it, or, at the run's start, the part after it.
    if (!newBack.empty() && !IsRunPiece(newBack.back())) {
        moved.push_back(newBack.back());
        newBack.pop_back();
    } else if (newBack.empty() && !newForward.empty() && !IsRunPiece(newForward.front())) {
        moved.push_back(newForward.front());
        newForward.erase(newForward.begin());
    }
    if (!beforeDestination)
        moved.push_back(source);
    for (host::ObjectIdList* chain : {&newBack, &newForward}) {
        const auto at = std::find(chain->begin(), chain->end(), destination);
        if (at == chain->end())
            continue;
        chain->insert(beforeDestination ? at : at + 1, moved.begin(), moved.end());
        back = std::move(newBack);
        forward = std::move(newForward);
        return true;
    }
    return false;
}

void LayRun(const host::ObjectIdList& run, host::Point3d start)
{
    for (const host::ObjectId id : run) {
        // A joint does not advance the point, so the piece after it is laid at the same position.
        PipeComn_MoveBlockTo(id, start);
        if (!IsRunPiece(id))
            continue;
        host::Point3d first, second;
        // Read after the move, so the second end is already at its new place.
        if (RuleComn_rootPoint(id, first, second, false) == 0)
            start = second;
    }
}

void PipeView_PartitionChange()
{
    host::ObjectIdList picked;
    if (PipeComn_SelectRoutePart(kChangeSourcePrompt, picked, 1, false, 1) !=
            static_cast<int>(host::Status::Normal) ||
        picked.empty())
        return;
    const host::ObjectId source = picked.front();
    host::Point3d first, second;
    if (RuleComn_rootPoint(source, first, second, false) != 0)
        return;
    host::ObjectIdList back, forward;
    PipeComn_CollectStraightRun(back, true, first, source);
    // Collecting runs outward from the source; reversed, the chain reads from the run's start up
    // to the source, as MoveInRun expects.
    std::reverse(back.begin(), back.end());
    PipeComn_CollectStraightRun(forward, false, second, source);
    for (;;) {
        host::PromptOptions options;
        options.prompt = kChangeDestinationPrompt;
        const host::Answer<host::Pick> answer = host::PickEntity(options);
        if (answer.status == host::Status::Cancel)
            break;
        const host::ObjectId destination = answer.value.entity;
        if (answer.status != host::Status::Normal || destination == source ||
            !IsRunPiece(destination))
            continue;
        host::Point3d destinationFirst, destinationSecond;
        if (RuleComn_rootPoint(destination, destinationFirst, destinationSecond, false) != 0)
            continue;
        // The half of the destination that was picked decides the side: nearer its first end means
        // before it.
        const bool before = answer.value.point.DistanceTo(destinationFirst) <
                            answer.value.point.DistanceTo(destinationSecond);
        // Must be read before MoveInRun reorders the chains, because the run has to begin again
        // where its old first part stood. With an empty back chain that part is the source.
        const host::Point3d start = InsertionPoint(back.empty() ? source : back.front());
        if (!MoveInRun(back, forward, source, destination, before))
            continue;
        // After a successful move the source is in one of the chains, so the two together are the
        // whole run.
        host::ObjectIdList run = back;
        run.insert(run.end(), forward.begin(), forward.end());
        LayRun(run, start);
        break;
    }
    (void)host::Redraw(source, static_cast<int>(host::RedrawMode::Unhighlight));
}

}  // namespace tarvo::pipe
