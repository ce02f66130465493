// The route walk of the import's grouping, kept on an explicit stack.
#include "AddIn/KXCeq/import/route_group_walk.h"

#include "AddIn/KXCeq/import/walk_point_search.h"

#include "host/editor/command_line.h"
#include "host/ui/status_progress.h"

#include <algorithm>
#include <variant>

namespace kxceq {
namespace {

// One call "continue from piece p at point P with search-at-point S": the search at the point,
// given one piece at a time, then the fittings and segments it found, and how far the loop over
// those has got.
struct WalkCall {
    std::size_t piece;
    host::Point3d point;
    std::optional<WalkPointSearch::Search> search;
    PieceIndexList found;
    std::size_t next = 0;
};

// The continuations one added piece asks for, made one after another.
struct Continuations {
    std::size_t piece;
    std::vector<std::pair<host::Point3d, bool>> steps;  // point, search-at-point
    std::size_t next = 0;
};

class RouteWalk {
public:
    RouteWalk(RoutePieceList& pieces, RouteGroupSink& sink, host::ObjectId group,
              const PiecePointIndex* index)
        : m_pieces(pieces), m_sink(sink), m_group(group), m_search(pieces, index, group)
    {
    }

    void Run(std::size_t start, const host::Point3d& point, bool searchAtPoint)
    {
        Push(start, point, searchAtPoint);
        while (!m_frames.empty()) {
            Frame& top = m_frames.back();
            if (auto* more = std::get_if<Continuations>(&top)) {
                if (more->next == more->steps.size()) {
                    m_frames.pop_back();
                    continue;
                }
                const auto [at, search] = more->steps[more->next++];
                Push(more->piece, at, search);  // may move the frames: top is not used again
                continue;
            }
            WalkCall& call = std::get<WalkCall>(top);
            if (call.search) {
                if (const std::optional<std::size_t> q = m_search.Next(*call.search)) {
                    const host::Point3d from = call.point;
                    Visit(*q, from);  // may move the frames: call is not used again
                    continue;
                }
                call.search.reset();
            }
            if (call.next == call.found.size()) {
                m_frames.pop_back();
                continue;
            }
            const std::size_t q = call.found[call.next++];
            const host::Point3d from = call.point;
            Visit(q, from);
        }
    }

private:
    using Frame = std::variant<WalkCall, Continuations>;

    // Step 1 of a call: the pieces found, in their order.
    void Push(std::size_t p, const host::Point3d& point, bool searchAtPoint)
    {
        const RoutePieceRecord& piece = m_pieces[p];
        WalkCall call{p, point, std::nullopt, {}, 0};
        if (searchAtPoint)
            call.search = m_search.Start(point, piece.id, piece.linkKind);
        if (IsStandingFitting(piece))
            FindSegmentUnderFitting(m_pieces, p, piece.linkKind, call.found,
                                    m_search.Straights());
        else if (piece.linkKind == 2 && piece.elementKind == kStraightElement)
            FindFittingsOnSegment(m_pieces, p, call.found, m_search.StandingFittings());
        m_frames.emplace_back(std::move(call));
    }

    // Step 2 for one found piece q, reached at point P.
    void Visit(std::size_t q, const host::Point3d& reachedAt)
    {
        RoutePieceRecord& piece = m_pieces[q];
        if (std::find(piece.groups.begin(), piece.groups.end(), m_group) != piece.groups.end())
            return;
        m_sink.AddMember(m_group, piece.id);
        piece.groups.push_back(m_group);
        if (piece.linkKind <= 0)
            return;  // equipment joins but is not walked through
        Continuations more{q, {}, 0};
        if (IsStandingFitting(piece)) {
            if (piece.points.size() >= 2 && reachedAt.IsEqualTo(piece.points[1]))
                more.steps.emplace_back(host::Point3d(0, 0, 0), false);
            else if (piece.points.size() >= 2)
                more.steps.emplace_back(piece.points[1], true);
            else
                more.steps.emplace_back(host::Point3d(0, 0, 0), false);  // no second end: its segment
        } else {
            for (const host::Point3d& end : piece.points)
                if (!end.IsEqualTo(reachedAt))
                    more.steps.emplace_back(end, true);
        }
        m_frames.emplace_back(std::move(more));
    }

    RoutePieceList& m_pieces;
    RouteGroupSink& m_sink;
    host::ObjectId m_group;
    WalkPointSearch m_search;
    std::vector<Frame> m_frames;
};

}  // namespace

bool GroupPieceList(RoutePieceList& pieces, RouteGroupSink& sink, const PiecePointIndex* index)
{
    host::ProgressMeter& meter = host::StatusProgress();
    meter.Start(L"グループを設定しています...", 0,
                pieces.empty() ? 0 : static_cast<int>(pieces.size()) - 1);
    bool completed = true;
    for (std::size_t k = 0; k < pieces.size(); ++k) {
        if (sink.BreakRequested()) {
            host::Print(L"\n中断されました.\n");
            completed = false;
            break;
        }
        RoutePieceRecord& piece = pieces[k];
        if (piece.groups.empty()) {
            if (const std::optional<host::ObjectId> group = sink.NewGroup(piece.id)) {
                piece.groups.push_back(*group);
                std::vector<host::Point3d> starts;
                if (IsStandingFitting(piece)) {
                    if (piece.points.size() >= 2)
                        starts.push_back(piece.points[1]);
                } else {
                    starts = piece.points;
                }
                RouteWalk walk(pieces, sink, *group, index);
                for (const host::Point3d& start : starts)
                    walk.Run(k, start, true);
                if (IsStandingFitting(piece) && piece.points.size() < 2)
                    walk.Run(k, host::Point3d(0, 0, 0), false);  // no second end: its segment
            }
        }
        meter.SetPosition(static_cast<int>(k) + 1);
    }
    meter.Restore();
    return completed;
}

}  // namespace kxceq
