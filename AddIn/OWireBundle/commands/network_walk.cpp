/*
 * Finds neighbours by their connection points and walks from piece to piece, depth first, under
 * two sets of rules. The automatic walk searches from panels and then from junction symbols, and
 * writes a piece on the way only after a branch beyond it has met the end piece. The manual walk
 * only collects what it can reach. Both ask the network's point grid for neighbours and hold the
 * current way in a WalkPath, whose steps come off again as each branch returns. The second
 * automatic pass reads the panel links that the first one stores, so the order of the passes
 * matters.
 */
#include "AddIn/OWireBundle/commands/network_walk.h"

#include <algorithm>
#include <cassert>
#include <cmath>

namespace owirebundle {
namespace {

bool Near(const host::Point2d& a, const host::Point2d& b, double tolerance)
{
    return a.DistanceTo(b) <= tolerance;
}

bool Reached(const std::vector<int>& pieces, int piece)
{
    return std::find(pieces.begin(), pieces.end(), piece) != pieces.end();
}

// Keeps a piece and the point it was reached at on the path while the walk is beyond them.
class PathStep {
public:
    PathStep(WalkPath& path, int piece, const host::Point2d& point) : m_path(path)
    {
        m_path.Push(piece, point);
    }
    // Popping in the destructor pairs each Push with one Pop however the scope is left, and nested
    // steps come off last first, as WalkPath needs.
    ~PathStep() { m_path.Pop(); }
    PathStep(const PathStep&) = delete;
    PathStep& operator=(const PathStep&) = delete;

private:
    WalkPath& m_path;
};

// Writes the row onto the wiring equipment at the end piece's far end from the arrival point.
void MarkFarEndEquipment(const WireNetwork& network, int endPiece, const host::Point2d& arrival,
                         int row, WalkWriter& writer)
{
    const auto& points = network.pieces[endPiece].points;
    if (points.size() != 2)
        return;
    // The far end is the point farther from the arrival: for a route from (0,0) to (10,0) reached
    // at (0,0) the distances are 0 and 10, so (10,0) is taken.
    const host::Point2d& far =
        points[1].DistanceTo(arrival) > points[0].DistanceTo(arrival) ? points[1] : points[0];
    for (int piece : network.Touching(far, endPiece)) {
        if (network.pieces[piece].wiringEquipment)
            writer.WriteRow(piece, row);
    }
}

void SearchFromEveryPoint(const WireNetwork& network, int endPiece, int source, int row,
                          WalkWriter& writer)
{
    for (const host::Point2d& point : network.pieces[source].points) {
        // Each point starts its own search with both flags off and no panel text. The source is on
        // the path from the start, so a way that leads back to it ends there.
        WalkPath path(network, source);
        SearchPathFromSource(network, endPiece, point, source, row, false, false, L"", writer,
                             path);
    }
}

void WalkFrom(const WireNetwork& network, int from, const host::Point2d& point, WalkPath& path,
              std::vector<int>& reached)
{
    for (int c : network.Touching(point, from)) {
        const NetPiece& piece = network.pieces[c];
        if (path.HasPiece(c))
            continue;
        if (piece.routeKind != 3 && !piece.wiringEquipment)
            continue;
        if (piece.partClass < 0 || piece.partClass > 2)
            continue;
        // Several ways may lead to one piece. It is listed once, but the walk still goes on from
        // it each time, because only the current path bars a piece.
        if (!Reached(reached, c))
            reached.push_back(c);
        if (piece.partClass == 0)
            continue;
        const PathStep step(path, c, point);
        for (const host::Point2d& next : piece.points) {
            // The arrival point is already on the path, so the walk leaves through the other
            // points.
            if (!path.HasPoint(next))
                WalkFrom(network, c, next, path, reached);
        }
    }
}

}  // namespace

WalkWriter::~WalkWriter() = default;

namespace {

std::uint64_t CellKey(std::int64_t cx, std::int64_t cy)
{
    // Packs the low 32 bits of both cell numbers into one key: (1, -1) gives 0x1FFFFFFFF. Distant
    // cells may share a key, which only adds candidates, since the lookups measure the real
    // distance afterwards.
    return (static_cast<std::uint64_t>(cx) << 32) ^ (static_cast<std::uint64_t>(cy) & 0xffffffffu);
}

}  // namespace

double WireNetwork::CellSize() const
{
    // At least the tolerance, so that the cells around a point hold every point near it.
    return std::max(tolerance, 0.5);
}

void WireNetwork::Index() const
{
    m_cells.clear();
    for (int i = 0; i < static_cast<int>(pieces.size()); ++i) {
        for (const host::Point2d& at : pieces[i].points) {
            auto& inCell = m_cells[CellOf(at)];
            // Pieces are entered in rising order, so a look at the last entry is enough to keep a
            // piece from standing twice in one cell.
            if (inCell.empty() || inCell.back() != i)
                inCell.push_back(i);
        }
    }
    m_indexed = pieces.size();
}

std::uint64_t WireNetwork::CellOf(const host::Point2d& point) const
{
    const double cell = CellSize();
    // Rounding down, not toward zero, keeps all cells equally wide: with a cell of 0.5, x = -0.2
    // falls in cell -1 and x = 0.2 in cell 0.
    return CellKey(static_cast<std::int64_t>(std::floor(point.x / cell)),
                   static_cast<std::int64_t>(std::floor(point.y / cell)));
}

std::array<std::uint64_t, 9> WireNetwork::CellsAround(const host::Point2d& point) const
{
    const double cell = CellSize();
    const auto cx = static_cast<std::int64_t>(std::floor(point.x / cell));
    const auto cy = static_cast<std::int64_t>(std::floor(point.y / cell));
    std::array<std::uint64_t, 9> cells{};
    size_t n = 0;
    // Near points can lie on two sides of a cell border: with a cell of 0.5, x = 0.4999999 is in
    // cell 0 and x = 0.5000001 in cell 1. Looking one cell each way finds both.
    for (std::int64_t dx = -1; dx <= 1; ++dx) {
        for (std::int64_t dy = -1; dy <= 1; ++dy)
            cells[n++] = CellKey(cx + dx, cy + dy);
    }
    return cells;
}

std::vector<int> WireNetwork::Touching(const host::Point2d& point, int except) const
{
    // The grid is renewed when the number of pieces differs, not when a point or the tolerance
    // changes, so both must be final before the first lookup.
    if (m_indexed != pieces.size() || m_cells.empty())
        Index();
    std::vector<int> found;
    for (std::uint64_t key : CellsAround(point)) {
        const auto it = m_cells.find(key);
        if (it == m_cells.end())
            continue;
        for (int i : it->second) {
            const NetPiece& piece = pieces[i];
            if (i == except || (piece.routeKind != 0 && piece.routeKind != 3))
                continue;
            const bool near =
                std::any_of(piece.points.begin(), piece.points.end(),
                            [&](const host::Point2d& at) { return Near(at, point, tolerance); });
            if (near)
                found.push_back(i);
        }
    }
    // Piece order, each once: a piece may sit in several of the cells.
    std::sort(found.begin(), found.end());
    found.erase(std::unique(found.begin(), found.end()), found.end());
    return found;
}

WalkPath::WalkPath(const WireNetwork& network, int source)
    : m_network(network), m_onPath(network.pieces.size(), 0)
{
    // The source is marked without a step of its own, so no Pop takes it off and it stays barred
    // as long as the path lives.
    if (source >= 0 && source < static_cast<int>(m_onPath.size()))
        m_onPath[source] = 1;
}

bool WalkPath::HasPiece(int piece) const
{
    return piece >= 0 && piece < static_cast<int>(m_onPath.size()) && m_onPath[piece] != 0;
}

bool WalkPath::HasPoint(const host::Point2d& point) const
{
    for (std::uint64_t key : m_network.CellsAround(point)) {
        const auto it = m_points.find(key);
        if (it == m_points.end())
            continue;
        for (const host::Point2d& at : it->second) {
            if (Near(at, point, m_network.tolerance))
                return true;
        }
    }
    return false;
}

void WalkPath::Push(int piece, const host::Point2d& point)
{
    assert(piece >= 0 && piece < static_cast<int>(m_onPath.size()) && !HasPiece(piece) &&
           "a piece of the network enters the path once");
    m_onPath[piece] = 1;
    m_steps.emplace_back(piece, point);
    m_points[m_network.CellOf(point)].push_back(point);
}

void WalkPath::Pop()
{
    const auto [piece, point] = m_steps.back();
    m_steps.pop_back();
    m_onPath[piece] = 0;
    auto& inCell = m_points[m_network.CellOf(point)];
    // Steps come off in reverse order, so the point to remove is the last in its cell, even when
    // others share that cell.
    inCell.pop_back();
}

// Tries the pieces at the point in piece order and writes as the recursion returns. The flags are
// copies: a change made here holds for the branches beyond and for the later pieces at this point,
// while the caller's own values stay as they were.
bool SearchPathFromSource(const WireNetwork& network, int endPiece, const host::Point2d& point,
                          int from, int row, bool equipmentPassed, bool junctionPassed,
                          const std::wstring& panelText, WalkWriter& writer, WalkPath& path)
{
    bool found = false;
    bool passThroughSeen = false;
    for (int c : network.Touching(point, from)) {
        // A piece already on the path closes a loop: going on would never end.
        if (path.HasPiece(c))
            continue;
        const NetPiece& piece = network.pieces[c];
        if (piece.routeKind == 0) {
            if (piece.passThrough)
                passThroughSeen = true;
            else
                equipmentPassed = true;
        }
        if (piece.partClass == 1 && c == endPiece) {
            // Past equipment or a junction the end piece still counts as found and only the
            // writing is withheld, so junctions on the way can store their links.
            if (!equipmentPassed && !junctionPassed) {
                writer.WriteRow(c, row);
                MarkFarEndEquipment(network, endPiece, point, row, writer);
            }
            found = true;
            continue;
        }
        if (piece.points.empty())
            continue;
        std::wstring text = panelText;
        bool writeLink = false;
        if (piece.points.size() == 3 && piece.junction) {
            std::wstring link = writer.PanelLink(c);
            const std::wstring name = writer.PanelName(row);
            // Adds this row's name to the names already linked: a link "P1" and the name "P2" give
            // "P1,P2". It is stored further down, and only if the end piece is found beyond this
            // symbol.
            link = link.empty() ? name : link + L"," + name;
            text += link;
            junctionPassed = true;
            writeLink = true;
        }
        bool reached = false;
        {
            const PathStep step(path, c, point);
            for (const host::Point2d& next : piece.points) {
                if (path.HasPoint(next))
                    continue;
                if (SearchPathFromSource(network, endPiece, next, c, row, equipmentPassed,
                                         junctionPassed, text, writer, path))
                    reached = true;
            }
        }
        if (reached) {
            // Pass-through equipment met so far at this same point also withholds the row, and
            // that includes the piece itself; unlike the two flags, this is not handed on to the
            // branches beyond.
            if (!equipmentPassed && !junctionPassed && !passThroughSeen)
                writer.WriteRow(c, row);
            if (writeLink)
                writer.SetPanelLink(c, text);
            found = true;
        }
    }
    return found;
}

void AutoSetWires(const WireNetwork& network, int endPiece, WalkWriter& writer)
{
    const int count = static_cast<int>(network.pieces.size());
    for (int i = 0; i < count; ++i) {
        const NetPiece& piece = network.pieces[i];
        if (piece.routeKind != 0 || piece.partNumber.empty())
            continue;
        if (const auto row = writer.RowForPanels(piece.partNumber))
            SearchFromEveryPoint(network, endPiece, i, *row, writer);
    }
    // Must wait until all panels have been searched, since a link grows by one name per search
    // that passes the symbol. The whole joined text, such as "P1,P2", then has to name a row.
    for (int i = 0; i < count; ++i) {
        const NetPiece& piece = network.pieces[i];
        if (piece.routeKind != 3 || piece.partClass != 3 || !piece.junction)
            continue;
        const std::wstring link = writer.PanelLink(i);
        if (link.empty())
            continue;
        if (const auto row = writer.RowForPanels(link))
            SearchFromEveryPoint(network, endPiece, i, *row, writer);
    }
}

std::vector<int> ManualSetReach(const WireNetwork& network, int picked)
{
    // The picked piece comes first and is on each path, so it is not added again. One list serves
    // all its points, which keeps a piece reached from two of them single.
    std::vector<int> reached{picked};
    if (picked < 0 || picked >= static_cast<int>(network.pieces.size()))
        return {};
    for (const host::Point2d& point : network.pieces[picked].points) {
        WalkPath path(network, picked);
        WalkFrom(network, picked, point, path, reached);
    }
    return reached;
}

}  // namespace owirebundle
