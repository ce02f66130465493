// The path search between two parts of a route group: a depth-first search over equipment parts
// joined by route pieces, then the parts found put in walking order.
#include "kxcomn/data/numeric.h"
#include "kxcomn/data/route/connect_points.h"
#include "kxcomn/data/route/route_geometry_rules.h"
#include "kxcomn/data/route/route_search.h"
#include "kxcomn/data/route/route_search_graph.h"

#include "host/db/entities/block_reference.h"
#include "host/db/open.h"

#include <cmath>
#include <numbers>

namespace kxcomn::route {
namespace {

constexpr int kCodeEquipment = 0;
constexpr int kKindPipe = 1;

using Ties = RouteGraph::Ties;

// One object serves one search: the three lists are shared by all levels of the recursion and are
// not emptied, so a second search needs a new object. The graph is held by reference and must
// outlive it.
class DepthFirstSearch {
public:
    // NotFound means that a part was looked through without success, and the caller then files it
    // as a dead end. Refused means that it was not looked through at all, and the caller just goes
    // on to its next piece.
    enum class Outcome { Found, NotFound, Refused };

    DepthFirstSearch(const RouteGraph& graph, host::ObjectId end) : m_graph(graph), m_end(end) {}

    // Appends to path the pieces and equipment from x on to the end when it is reached.
    Outcome Step(host::ObjectId x, host::ObjectIdList& path)
    {
        // Without this test a ring of parts would recurse without end, since the piece a part was
        // reached by also leads back to the part before it.
        if (RouteGraph::Holds(m_deadEnds, x) || RouteGraph::Holds(m_onTheWay, x))
            return Outcome::Refused;
        const host::ObjectIdList pieces = m_graph.PiecesOf(x);
        m_onTheWay.push_back(x);
        const host::Point3d from = InsertionPoint(x).value_or(host::Point3d());
        for (host::ObjectId piece : pieces) {
            if (RouteGraph::Holds(m_tried, piece))
                continue;
            const host::ObjectId next =
                RouteGraph::EquipmentAtFarEnd(piece, from, Ties::Last, m_graph.Members(), 0);
            // A piece with no equipment at its far end is remembered, so the parts visited later
            // skip it.
            if (next.IsNull()) {
                m_tried.push_back(piece);
                continue;
            }
            // The end is tested before the descent, so Step is not entered for it, and its piece
            // and the end close the path.
            if (next == m_end) {
                RouteGraph::AppendOnce(path, piece);
                RouteGraph::AppendOnce(path, m_end);
                return Outcome::Found;
            }
            m_tried.push_back(next);
            // The deeper level fills a list of its own, so a branch that fails leaves nothing
            // behind in path.
            host::ObjectIdList rest;
            const Outcome outcome = Step(next, rest);
            if (outcome == Outcome::NotFound) {
                // The part moves from the way to the dead ends, and a later piece leading to it is
                // refused at once.
                std::erase(m_onTheWay, next);
                m_deadEnds.push_back(next);
            } else if (outcome == Outcome::Found) {
                // The piece and its part go in before the rest, which keeps the order from x to
                // the end. For S-p1-A-p2-E the inner call gives p2, E and the outer one p1, A, p2,
                // E; the start S is not in the list.
                RouteGraph::AppendOnce(path, piece);
                RouteGraph::AppendOnce(path, next);
                for (host::ObjectId id : rest)
                    RouteGraph::AppendOnce(path, id);
                return Outcome::Found;
            }
        }
        return Outcome::NotFound;
    }

private:
    const RouteGraph& m_graph;
    host::ObjectId m_end;
    host::ObjectIdList m_deadEnds, m_onTheWay, m_tried;
};

int RotationDegrees(host::ObjectId part)
{
    auto reference = host::OpenForRead<host::BlockReference>(part);
    const double degrees = reference ? reference->RotationRad() * 180.0 / std::numbers::pi : 0.0;
    // Adding 0.5 before cutting rounds to the nearest degree: 89.6 becomes 90.1 and then 90. A
    // part that does not open as a block reference counts as unrotated.
    return static_cast<int>(std::trunc(kxcomn::AngleInTurnDeg(degrees) + 0.5));
}

// Of the pieces at a branch (the previous one left out), the one that leads on: pieces with an
// equipment part of the path at their far end first, then the others, each time the one closest
// to the reference direction (the first of equals). Null when there is none.
host::ObjectId PieceAtBranch(const host::ObjectIdList& pieces, host::ObjectId previous,
                             int referenceDeg, const host::Point3d& from,
                             const host::ObjectIdList& pathSet)
{
    // Slot 0 holds the best piece with equipment of the path at its far end, slot 1 the best of
    // the others. A deviation of 40 in slot 0 therefore wins over one of 5 in slot 1.
    host::ObjectId best[2];
    int bestDeviation[2] = {0, 0};
    for (host::ObjectId piece : pieces) {
        if (piece == previous)
            continue;
        const bool leadsOn =
            !RouteGraph::EquipmentAtFarEnd(piece, from, Ties::First, pathSet, kKindPipe).IsNull();
        const int slot = leadsOn ? 0 : 1;
        const int deviation = RouteGraph::Deviation(referenceDeg, RouteGraph::PieceAngle(piece));
        // The null test lets the first piece in whatever its deviation, as the stored value starts
        // at 0; the strict comparison keeps the earlier of two equals.
        if (best[slot].IsNull() || deviation < bestDeviation[slot]) {
            best[slot] = piece;
            bestDeviation[slot] = deviation;
        }
    }
    return best[0].IsNull() ? best[1] : best[0];
}

// The path set walked from the start: equipment and pieces in the order met.
host::ObjectIdList WalkingOrder(host::ObjectId start, const host::ObjectIdList& pathSet)
{
    host::ObjectIdList order{start};
    host::ObjectId current = start;
    host::ObjectId previous;
    // The rotation of the start stands in as reference direction until a branch is reached by a
    // piece that can give one.
    int referenceDeg = RotationDegrees(start);
    for (std::size_t steps = 0, pass = 0;; ++pass) {
        const host::ObjectIdList pieces = RouteGraph::PiecesOf(current, pathSet);
        const std::vector<host::Point3d> points = ConnectPointsOf(current);
        const host::Point3d from =
            points.empty() ? InsertionPoint(current).value_or(host::Point3d()) : points.front();
        host::ObjectId taken;
        // With a single piece, the first pass takes it as the way out of the start; on later
        // passes it is the one arrived by, so the walk has come to its last part.
        if (pieces.size() == 1) {
            if (pass > 0)
                break;  // the piece just walked
            taken = pieces[0];
        } else if (pieces.size() == 2) {
            // On the first pass previous is null, so the first of the two pieces is taken.
            taken = pieces[0] != previous ? pieces[0] : pieces[1];
        } else if (pieces.size() > 2) {
            // The direction of the piece just walked becomes the reference, so that the walk goes
            // as straight on as it can.
            if (RouteGraph::Holds(pieces, previous))
                referenceDeg = RouteGraph::PieceAngle(previous);
            taken = PieceAtBranch(pieces, previous, referenceDeg, from, pathSet);
        }
        if (taken.IsNull())
            break;
        order.push_back(taken);
        const host::ObjectId next =
            RouteGraph::EquipmentAtFarEnd(taken, from, Ties::First, pathSet, kKindPipe);
        // A piece without equipment at its far end stays in the order as its last entry.
        if (next.IsNull())
            break;
        order.push_back(next);
        current = next;
        previous = taken;
        // The count of advances is bounded by the size of the path set, which ends a walk that
        // goes round a ring.
        if (++steps >= pathSet.size())
            break;
    }
    return order;
}

}  // namespace

void SearchPath(const RouteGraph& graph, host::ObjectId start, host::ObjectId end,
                host::ObjectIdList& chain, host::ObjectIdList& branches)
{
    // With one part for both ends there is nothing to search: chain is replaced by that part, and
    // its pieces are added to branches.
    if (start == end) {
        chain = {start};
        for (host::ObjectId piece : graph.PiecesOf(start))
            RouteGraph::AppendOnce(branches, piece);
        return;
    }
    DepthFirstSearch search(graph, end);
    host::ObjectIdList found;
    // When the end is not reached, chain and branches keep what the caller had in them.
    if (search.Step(start, found) != DepthFirstSearch::Outcome::Found)
        return;
    host::ObjectIdList pathSet{start};
    for (host::ObjectId id : found)
        RouteGraph::AppendOnce(pathSet, id);

    chain = WalkingOrder(start, pathSet);
    // The walk chooses its own way through the set and can stop before the end, so the end is
    // added here if it is not yet in the chain.
    RouteGraph::AppendOnce(chain, end);
    for (host::ObjectId part : chain) {
        // Branches are gathered at equipment parts only; the pieces in the chain are passed over.
        if (GetRootPartCode(part) != kCodeEquipment)
            continue;
        for (host::ObjectId piece : graph.PiecesOf(part))
            if (!RouteGraph::Holds(chain, piece))
                RouteGraph::AppendOnce(branches, piece);
    }
}

}  // namespace kxcomn::route
