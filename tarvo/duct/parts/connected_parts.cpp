// The connected-parts walk: a depth-first walk from one part through the parts touching its
// connection points, run with an explicit stack so that a long chain does not exhaust the stack,
// and with a grid over the candidates so that each step tests only the candidates near the part,
// in list order, so the answers are those of the plain searches over the whole list.
#include "tarvo/duct/parts/connected_parts.h"

#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/part_blocks.h"
#include "kxcomn/data/route/connect_points.h"
#include "kxcomn/data/route/connected_parts.h"
#include "kxcomn/data/route/link_kinds.h"
#include "tarvo/common/settings_access.h"
#include "tarvo/duct/core/attr_items.h"
#include "tarvo/common/routines/pipe_common.h"

#include "host/base/numbers.h"
#include "host/db/entities/block_reference.h"
#include "host/db/open.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace tarvo::duct::connected_walk {

// Gathers the parts reachable from a start part into a finished list, each one added after the
// branches below it are done. The candidates are read once into cached facts and sorted into a
// grid, so changes to the drawing during a walk are not noticed. Enter puts a part on the stack
// with its neighbours from Found, Run works through them, and Leave moves the part from the
// in-progress list to the finished one. Each of these lists has a set beside it, and the two must
// change together.
constexpr int kWalked = 0;
// The negative results say why a part was not entered. With this one the part ends its branch and
// is put on neither list.
constexpr int kStops = -1;
constexpr int kFinished = -2;
constexpr int kInProgress = -3;
constexpr int kPieceClass = 1;  // PipeComn_PgetPartsType of an "RT" block
constexpr wchar_t kStopVariant[] = L"モルヴァン";

struct ConnectedPartFacts {
    int linkKind = -1;
    int blockClass = -1;
    std::vector<host::Point3d> points;
    // The points with the insertion point, grown by the tolerance: a part touching another or
    // sitting on its axis has its box overlapping the other's.
    double minX = 0, minY = 0, maxX = 0, maxY = 0;
    // Stays false when the part has neither connection points nor an insertion point. Such a part
    // is left out of the grid and Near does not return it.
    bool boxed = false;
};

// The part's kind, and one opening of it for its connection points and insertion point.
ConnectedPartFacts ReadConnectedPartFacts(host::ObjectId id, double tolerance)
{
    ConnectedPartFacts facts;
    facts.blockClass = PipeComn_PgetPartsType(id);
    (void)RootComn_GetBlockRootKind(id, facts.linkKind);
    // Optional, so that a block that cannot be opened does not stretch the box to the drawing
    // origin.
    std::optional<host::Point3d> origin;
    if (auto reference = host::OpenForRead<host::BlockReference>(id)) {
        (void)KxComn_GetConnectPoint(reference.get(), facts.points, KXCONECT_LAYER.c_str(),
                                     nullptr);
        origin = reference->Position();
    }
    // The insertion point goes into this copy only. It widens the box but must not become a
    // connection point that others could touch.
    std::vector<host::Point3d> extent = facts.points;
    if (origin)
        extent.push_back(*origin);
    if (extent.empty())
        return facts;
    facts.boxed = true;
    facts.minX = facts.maxX = extent.front().x;
    facts.minY = facts.maxY = extent.front().y;
    for (const host::Point3d& p : extent) {
        facts.minX = std::min(facts.minX, p.x);
        facts.maxX = std::max(facts.maxX, p.x);
        facts.minY = std::min(facts.minY, p.y);
        facts.maxY = std::max(facts.maxY, p.y);
    }
    facts.minX -= tolerance;
    facts.minY -= tolerance;
    facts.maxX += tolerance;
    facts.maxY += tolerance;
    return facts;
}

// The candidates in list order with a grid over their boxes.
class ConnectedCandidates {
public:
    // The list is held by reference and must outlive this object. A cell is at least 500 wide: a
    // tolerance of 1 gives 500, a tolerance of 200 gives 800.
    ConnectedCandidates(const host::ObjectIdList& candidates, double tolerance)
        : m_candidates(candidates),
          m_tolerance(tolerance),
          m_cellSize(std::max(500.0, 4.0 * tolerance))
    {
        for (std::size_t i = 0; i < m_candidates.size(); ++i) {
            const ConnectedPartFacts& facts = Facts(m_candidates[i]);
            if (!facts.boxed)
                continue;
            const auto [x0, y0] = CellOf(facts.minX, facts.minY);
            const auto [x1, y1] = CellOf(facts.maxX, facts.maxY);
            // A box 100000 by 100000 would fill some 40000 cells of 500, so it goes on a separate
            // list that the grid searches add in.
            if ((x1 - x0 + 1) * (y1 - y0 + 1) > kMaxCellsPerPart) {
                m_everywhere.push_back(i);
                continue;
            }
            for (std::int64_t x = x0; x <= x1; ++x)
                for (std::int64_t y = y0; y <= y1; ++y)
                    m_grid[Key(x, y)].push_back(i);
        }
    }

    // The returned reference stays valid while further parts are read, because inserting into an
    // unordered_map does not move its elements and nothing is erased. Found relies on this when it
    // holds one part's facts and asks for another's. A part outside the candidates, such as the
    // start, is read on first request.
    const ConnectedPartFacts& Facts(host::ObjectId id)
    {
        auto found = m_facts.find(id);
        if (found == m_facts.end())
            found = m_facts.emplace(id, ReadConnectedPartFacts(id, m_tolerance)).first;
        return found->second;
    }

    // The candidates whose boxes overlap the box, in list order.
    host::ObjectIdList Near(double minX, double minY, double maxX, double maxY)
    {
        std::vector<std::size_t> positions = m_everywhere;
        const auto [x0, y0] = CellOf(minX, minY);
        const auto [x1, y1] = CellOf(maxX, maxY);
        // For a very large search box, testing the whole list replaces visiting the cells. The
        // positions are cleared first because the full list already contains the oversized parts.
        if ((x1 - x0 + 1) * (y1 - y0 + 1) > kMaxCellsPerPart) {
            positions.clear();
            for (std::size_t i = 0; i < m_candidates.size(); ++i)
                positions.push_back(i);
        } else {
            for (std::int64_t x = x0; x <= x1; ++x) {
                for (std::int64_t y = y0; y <= y1; ++y) {
                    const auto cell = m_grid.find(Key(x, y));
                    if (cell != m_grid.end())
                        positions.insert(positions.end(), cell->second.begin(), cell->second.end());
                }
            }
        }
        // A part can lie in several cells. Sorting brings its repeats together for unique and also
        // restores list order.
        std::sort(positions.begin(), positions.end());
        positions.erase(std::unique(positions.begin(), positions.end()), positions.end());
        host::ObjectIdList near;
        for (const std::size_t i : positions) {
            const ConnectedPartFacts& facts = Facts(m_candidates[i]);
            // Sharing a cell is not enough, so the boxes themselves are compared. Equality counts
            // as overlap, which keeps boxes that meet exactly at an edge.
            if (facts.boxed && facts.minX <= maxX && minX <= facts.maxX && facts.minY <= maxY &&
                minY <= facts.maxY)
                near.push_back(m_candidates[i]);
        }
        return near;
    }

    const host::ObjectIdList& All() const { return m_candidates; }

private:
    static constexpr std::int64_t kMaxCellsPerPart = 4096;

    std::pair<std::int64_t, std::int64_t> CellOf(double x, double y) const
    {
        // Floor keeps the cells equally wide across zero: with a size of 500, x = -100 is in cell
        // -1 and x = 100 in cell 0. A bare cast would put both in cell 0.
        return {static_cast<std::int64_t>(std::floor(x / m_cellSize)),
                static_cast<std::int64_t>(std::floor(y / m_cellSize))};
    }
    static std::uint64_t Key(std::int64_t x, std::int64_t y)
    {
        // The low 32 bits of x and y share one key. Narrowing y first stops a negative y from
        // flipping the x half. Cells very far apart could get the same key, which only adds
        // candidates that the box test removes.
        return (static_cast<std::uint64_t>(x) << 32) ^ static_cast<std::uint32_t>(y);
    }

    const host::ObjectIdList& m_candidates;
    double m_tolerance;
    double m_cellSize;
    std::unordered_map<host::ObjectId, ConnectedPartFacts> m_facts;
    std::unordered_map<std::uint64_t, std::vector<std::size_t>> m_grid;
    std::vector<std::size_t> m_everywhere;
};

// The widest connection tolerance: the grid's margin.
double SearchTolerance()
{
    double aboveOne = 0, otherwise = 0;
    KxComn_getTolerance(&aboveOne, &otherwise);
    // Taking the larger tolerance covers whichever one is in force, and 0.001 keeps some margin
    // when both are 0.
    return std::max({aboveOne, otherwise, 0.001});
}

// The connection tolerance in force: the first above a drawing scale of 1, else the second.
double ConnectToleranceInForce()
{
    double aboveOne = 0, otherwise = 0, scale = 0;
    KxComn_getTolerance(&aboveOne, &otherwise);
    (void)KxComn_GetScale(&scale);
    // A scale of exactly 1 takes the second tolerance, and so does the initial 0 if no scale is
    // filled in.
    return scale > 1.0 ? aboveOne : otherwise;
}

class ConnectedWalk {
public:
    ConnectedWalk(const host::ObjectIdList& candidates, host::ObjectIdList& inProgress,
                  host::ObjectIdList& finished)
        : m_candidates(candidates, SearchTolerance()),
          m_tolerance(ConnectToleranceInForce()),
          m_inProgress(inProgress),
          m_finished(finished),
          m_stopVariant(ReadSetting(L"CUSTOM", L"CUSTOMNAME") == kStopVariant)
    {
        // Ids already on the caller's lists count as visited, so a walk can continue from earlier
        // results without repeating them.
        m_inProgressSet.insert(inProgress.begin(), inProgress.end());
        m_finishedSet.insert(finished.begin(), finished.end());
    }

    int Run(host::ObjectId start)
    {
        // Only the result for the start part is returned. If it is not entered, the stack is empty
        // and the loop does not run.
        const int entered = Enter(start);
        while (!m_stack.empty()) {
            // This reference is valid only until Enter pushes a frame, which may reallocate the
            // stack. The index is therefore advanced, and the block class read, before that call.
            Frame& frame = m_stack.back();
            if (frame.next < frame.found.size()) {
                const host::ObjectId child = frame.found[frame.next++];
                const ConnectedPartFacts& facts = m_candidates.Facts(child);
                // The walk does not step from one piece directly to another, though the second may
                // still be reached through a different part.
                const bool pieceFromPiece =
                    facts.blockClass == kPieceClass && frame.blockClass == kPieceClass;
                if (facts.linkKind != 0 && !pieceFromPiece)
                    (void)Enter(child);
                continue;
            }
            const host::ObjectId done = frame.part;
            m_stack.pop_back();
            Leave(done);
        }
        return entered;
    }

private:
    // One part being walked. Its neighbours are worked out once on entry, and the index remembers
    // where to resume after a branch returns.
    struct Frame {
        host::ObjectId part;
        int blockClass = -1;
        host::ObjectIdList found;
        std::size_t next = 0;
    };

    int Enter(host::ObjectId part)
    {
        // The stop tests come first, so a stopping part reports kStops even if it is already on
        // one of the lists.
        const ConnectedPartFacts& facts = m_candidates.Facts(part);
        if (facts.linkKind == 0)
            return kStops;
        if (m_stopVariant) {
            std::wstring shdr;
            DuctCore_GetAttrValue(part, L"SHDR", shdr);
            if (host::WtoI(shdr) == 1)
                return kStops;
        }
        if (m_finishedSet.contains(part))
            return kFinished;
        if (m_inProgressSet.contains(part))
            return kInProgress;
        // The part is marked before its neighbours are visited. In a ring A, B, C the step from C
        // back to A then meets kInProgress instead of going round again.
        m_inProgress.push_back(part);
        m_inProgressSet.insert(part);
        m_stack.push_back({part, facts.blockClass, Found(part, facts), 0});
        return kWalked;
    }

    void Leave(host::ObjectId part)
    {
        // The search starts at the back, where the part entered last is. A reverse iterator's base
        // lies one past its element, so next(at).base() is the element to erase.
        const auto at = std::find(m_inProgress.rbegin(), m_inProgress.rend(), part);
        if (at != m_inProgress.rend())
            m_inProgress.erase(std::next(at).base());
        m_inProgressSet.erase(part);
        // Adding on leaving puts neighbours first: a chain A, B, C walked from A finishes as C, B,
        // A.
        m_finished.push_back(part);
        m_finishedSet.insert(part);
    }

    // The parts touching each connection point in turn, then (route parts) those sitting on it.
    // The point test is RootComn_GetConnectBlock7's (nearest connection point within the
    // connection tolerance, route kind or 0, list order) on the facts read once.
    host::ObjectIdList Found(host::ObjectId part, const ConnectedPartFacts& facts)
    {
        // Kinds of 5 and above search as kind 1, so a part of kind 6 accepts neighbours of kind 1
        // or 0.
        const int searchKind = facts.linkKind >= 5 ? 1 : facts.linkKind;
        host::ObjectIdList found;
        const auto listed = [&](host::ObjectId id) {
            return std::find(found.begin(), found.end(), id) != found.end();
        };
        for (const host::Point3d& point : facts.points) {
            const host::ObjectIdList near =
                m_candidates.Near(point.x - m_tolerance, point.y - m_tolerance,
                                  point.x + m_tolerance, point.y + m_tolerance);
            for (const host::ObjectId id : near) {
                if (id == part || listed(id))
                    continue;
                const ConnectedPartFacts& other = m_candidates.Facts(id);
                if (searchKind != 0 && other.linkKind != searchKind && other.linkKind != 0)
                    continue;
                // The grid only narrows the choice by x and y; this distance decides whether the
                // parts touch.
                const bool touches = std::any_of(
                    other.points.begin(), other.points.end(),
                    [&](const host::Point3d& p) { return p.DistanceTo(point) <= m_tolerance; });
                if (touches)
                    found.push_back(id);
            }
        }
        if (facts.linkKind == 2 && facts.boxed) {
            const host::ObjectIdList near =
                m_candidates.Near(facts.minX, facts.minY, facts.maxX, facts.maxY);
            // Only a near candidate can sit on the part; when all are found already the test
            // cannot add any.
            const bool anyNew = std::any_of(near.begin(), near.end(), [&](host::ObjectId id) {
                return id != part && !listed(id);
            });
            if (anyNew) {
                host::ObjectIdList onPiece;
                (void)RootComn_GetConnectBlock4EX(0, near, part, onPiece, nullptr, nullptr);
                // These follow the parts found by touch, so their branches are walked later.
                for (const host::ObjectId id : onPiece)
                    if (!listed(id))
                        found.push_back(id);
            }
        }
        return found;
    }

    ConnectedCandidates m_candidates;
    double m_tolerance;
    host::ObjectIdList& m_inProgress;
    host::ObjectIdList& m_finished;
    std::unordered_set<host::ObjectId> m_inProgressSet;
    std::unordered_set<host::ObjectId> m_finishedSet;
    std::vector<Frame> m_stack;
    bool m_stopVariant;
};

}  // namespace tarvo::duct::connected_walk

void DuctView_CollectConnectedParts(host::ObjectId start, host::ObjectIdList& ids)
{
    // The list is both input and output. Its contents are moved out, and the clear gives it a
    // definite empty state before results are added. The start part is added too if it is entered,
    // even when it was not a candidate.
    const host::ObjectIdList candidates = std::move(ids);
    ids.clear();
    if (candidates.empty())
        return;
    host::ObjectIdList inProgress;
    (void)DuctView_WalkConnectedParts(start, candidates, inProgress, ids);
}

int DuctView_WalkConnectedParts(host::ObjectId part, const host::ObjectIdList& candidates,
                                host::ObjectIdList& inProgress, host::ObjectIdList& finished)
{
    // The candidates must be a different list from the two that are changed, because the walk
    // keeps a reference to them. The grid and cached facts last for this one call.
    tarvo::duct::connected_walk::ConnectedWalk walk(candidates, inProgress, finished);
    return walk.Run(part);
}
