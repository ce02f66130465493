/*
 * Buckets a group's members into square x-y cells by their connection points and answers a query
 * from the cells around a point; no distance is measured, so what comes back are candidates. Cells
 * hold entry numbers, not positions: m_entryOf and m_positionOf translate between the two, so a
 * new member order leaves the cells of staying members alone. Place and Unplace both work out
 * cells from coordinates, so an entry has to leave by the same points it came in by. Class codes
 * lie beside the grid by position and are filled when asked for.
 */
#include "kxcomn/data/route/member_point_index.h"

#include "kxcomn/data/route/on_piece_search.h"
#include "kxcomn/data/route/part_facts.h"
#include "kxcomn/data/route/route_part_support.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <utility>

namespace kxcomn::route {

namespace {

// Cell indices stay well inside 32 bits so that two fit one key.
constexpr double kCellIndexLimit = 1.0e9;
// Beyond this many cells either side a query tests every member.
constexpr std::int64_t kWidestReach = 4;

}  // namespace

void MemberPointIndex::CellEntries::push_back(std::size_t entry)
{
    if (m_size < kInline) {
        m_inline[m_size++] = entry;
        return;
    }
    // The third entry moves the cell to m_more: with 4 and 9 inline, adding 12 gives m_more {4, 9,
    // 12} and a size of 3. The inline copies are then no longer read.
    if (m_size == kInline)
        m_more.assign(m_inline, m_inline + kInline);
    m_more.push_back(entry);
    ++m_size;
}

void MemberPointIndex::CellEntries::erase(std::size_t entry)
{
    if (m_size > kInline) {
        std::erase(m_more, entry);
        m_size = m_more.size();
        // begin() picks the storage by m_size alone, so a cell that shrinks to two entries must
        // have them back in m_inline.
        if (m_size <= kInline) {
            std::copy(m_more.begin(), m_more.end(), m_inline);
            m_more.clear();
        }
        return;
    }
    m_size = static_cast<std::size_t>(std::remove(m_inline, m_inline + m_size, entry) - m_inline);
}

// The cell size checked, and each member its own entry, numbered as its position.
void MemberPointIndex::NumberEntries()
{
    // The constructors' maximum already lifts small tolerances to 0.5; this catches an infinite or
    // NaN one. The size stays fixed from here on, since Unplace must find the cells Place chose.
    if (!std::isfinite(m_cellSize))
        m_cellSize = 0.5;
    m_grid.reserve(m_members.size() * 2);
    m_entryOf.resize(m_members.size());
    std::iota(m_entryOf.begin(), m_entryOf.end(), std::size_t{0});
    m_positionOf = m_entryOf;
}

MemberPointIndex::MemberPointIndex(PartFacts& facts, host::ObjectIdList members)
    : m_facts(facts),
      m_members(std::move(members)),
      m_cellSize(std::max({ConnectTolerance(), FirstTolerance(), 0.5}))
{
    NumberEntries();
    // A member without readable points stays in the list but gets no cell, so only a query that
    // returns the whole group includes it.
    for (std::size_t position = 0; position < m_members.size(); ++position)
        if (const std::vector<host::Point3d>* points = facts.Points(m_members[position]))
            Place(position, *points);
}

MemberPointIndex::MemberPointIndex(PartFacts& facts, host::ObjectIdList members,
                                   const std::vector<const std::vector<host::Point3d>*>& points)
    : m_facts(facts),
      m_members(std::move(members)),
      m_cellSize(std::max({ConnectTolerance(), FirstTolerance(), 0.5}))
{
    NumberEntries();
    for (std::size_t position = 0; position < m_members.size() && position < points.size();
         ++position)
        if (points[position] != nullptr)
            Place(position, *points[position]);
}

void MemberPointIndex::Place(std::size_t entry, const std::vector<host::Point3d>& points)
{
    bool unplaced = false;
    for (const host::Point3d& p : points) {
        std::int64_t ix = 0, iy = 0;
        if (!std::isfinite(p.z) || !CellIndex(p.x, ix) || !CellIndex(p.y, iy)) {
            unplaced = true;
            continue;
        }
        CellEntries& cell = m_grid[Key(ix, iy)];
        // Looking at the last entry is enough, because one call adds a single entry: with cells of
        // 0.5, points (0.1, 0.1) and (0.3, 0.2) share a cell and list it once.
        if (cell.empty() || cell.back() != entry)
            cell.push_back(entry);
    }
    if (unplaced)
        m_unplaced.push_back(entry);
}

void MemberPointIndex::Unplace(std::size_t entry, const std::vector<host::Point3d>* points)
{
    if (points != nullptr) {
        for (const host::Point3d& p : *points) {
            std::int64_t ix = 0, iy = 0;
            if (!std::isfinite(p.z) || !CellIndex(p.x, ix) || !CellIndex(p.y, iy))
                continue;
            const auto cell = m_grid.find(Key(ix, iy));
            // A second point in the same cell lands here when the first one already emptied and
            // removed it.
            if (cell == m_grid.end())
                continue;
            cell->second.erase(entry);
            if (cell->second.empty())
                m_grid.erase(cell);
        }
    }
    std::erase(m_unplaced, entry);
}

// The number returned still maps to kNewMember; the caller must set its position before Near can
// meet it.
std::size_t MemberPointIndex::NewEntry()
{
    if (!m_freeEntries.empty()) {
        const std::size_t entry = m_freeEntries.back();
        m_freeEntries.pop_back();
        return entry;
    }
    m_positionOf.push_back(kNewMember);
    return m_positionOf.size() - 1;
}

void MemberPointIndex::Replace(std::size_t position, const std::vector<host::Point3d>* before,
                               const std::vector<host::Point3d>* after)
{
    if (position >= m_members.size())
        return;
    const std::size_t entry = m_entryOf[position];
    Unplace(entry, before);
    if (after != nullptr)
        Place(entry, *after);
    m_codes[0].clear();
    m_codes[1].clear();
}

// Leaving members go first so that their entry numbers can be reused. From {A, B, C} to {C, D, A}
// with from {2, kNewMember, 0}, B frees entry 1, D takes it, and m_entryOf becomes {2, 1, 0} while
// A and C keep their cells.
void MemberPointIndex::Rearrange(host::ObjectIdList members, const std::vector<std::size_t>& from,
                                 const std::vector<const std::vector<host::Point3d>*>& points,
                                 const std::vector<const std::vector<host::Point3d>*>& former)
{
    std::vector<bool> stays(m_members.size(), false);
    for (const std::size_t position : from)
        if (position < stays.size())
            stays[position] = true;
    for (std::size_t position = 0; position < m_members.size(); ++position) {
        if (stays[position])
            continue;
        const std::size_t entry = m_entryOf[position];
        Unplace(entry, position < former.size() ? former[position] : nullptr);
        m_positionOf[entry] = kNewMember;
        m_freeEntries.push_back(entry);
    }
    std::vector<std::size_t> entryOf(members.size());
    // The class codes worked out already follow their members; the others stay unasked.
    std::vector<int> codes[2];
    bool known[2];
    for (int kind = 0; kind < 2; ++kind) {
        // The empty test matters for a group without members, whose unasked list would otherwise
        // match in size and count as known.
        known[kind] = !m_codes[kind].empty() && m_codes[kind].size() == m_members.size();
        if (known[kind])
            codes[kind].reserve(members.size());
    }
    for (std::size_t position = 0; position < members.size(); ++position) {
        const std::size_t was = position < from.size() ? from[position] : kNewMember;
        const bool kept = was < m_members.size() && m_members[was] == members[position];
        std::size_t entry = kept ? m_entryOf[was] : NewEntry();
        if (!kept && position < points.size() && points[position] != nullptr)
            Place(entry, *points[position]);
        entryOf[position] = entry;
        m_positionOf[entry] = position;
        for (int kind = 0; kind < 2; ++kind)
            if (known[kind])
                codes[kind].push_back(kept ? m_codes[kind][was]
                                           : ClassCode(m_facts, members[position], kind == 1));
    }
    // Replaced only after the loop, which reads the old entries, members and codes by former
    // position.
    m_entryOf = std::move(entryOf);
    m_members = std::move(members);
    for (int kind = 0; kind < 2; ++kind)
        m_codes[kind] = std::move(codes[kind]);
}

// A size differing from the member count means not worked out. The reference is to the kept list,
// so Replace and Rearrange change what it shows.
const std::vector<int>& MemberPointIndex::Codes(bool extended)
{
    std::vector<int>& codes = m_codes[extended ? 1 : 0];
    if (codes.size() != m_members.size()) {
        codes.clear();
        codes.reserve(m_members.size());
        for (const host::ObjectId member : m_members)
            codes.push_back(ClassCode(m_facts, member, extended));
    }
    return codes;
}

MemberPointIndex::Cell MemberPointIndex::Key(std::int64_t ix, std::int64_t iy)
{
    // Without the mask a negative iy would spill its sign bits into the half of ix; (1, -1) gives
    // 0x1ffffffff.
    return (static_cast<std::uint64_t>(ix) << 32) ^ (static_cast<std::uint64_t>(iy) & 0xffffffffu);
}

bool MemberPointIndex::CellIndex(double value, std::int64_t& index) const
{
    // Rounding down keeps cells equally wide across zero: at size 0.5, -0.2 falls in cell -1 and
    // 0.2 in cell 0. The limit is tested before the cast, which is undefined for values out of
    // range.
    const double scaled = std::floor(value / m_cellSize);
    if (!std::isfinite(scaled) || std::abs(scaled) > kCellIndexLimit)
        return false;
    index = static_cast<std::int64_t>(scaled);
    return true;
}

void MemberPointIndex::Near(const host::Point3d& p, double tolerance,
                            std::vector<std::size_t>& out) const
{
    const std::size_t first = out.size();
    std::int64_t ix = 0, iy = 0;
    const double reachCells = std::ceil(tolerance / m_cellSize);
    // Written as a negated comparison so that a NaN tolerance also takes the whole group.
    if (!std::isfinite(p.z) || !CellIndex(p.x, ix) || !CellIndex(p.y, iy) ||
        !(reachCells <= static_cast<double>(kWidestReach))) {
        for (std::size_t position = 0; position < m_members.size(); ++position)
            out.push_back(position);
        return;
    }
    // Tolerance 1.2 over cells of 0.5 reaches 3 cells, a block of 7 by 7. Even tolerance 0 looks
    // one cell around.
    const std::int64_t reach = std::max<std::int64_t>(1, static_cast<std::int64_t>(reachCells));
    for (std::int64_t dx = -reach; dx <= reach; ++dx)
        for (std::int64_t dy = -reach; dy <= reach; ++dy)
            if (auto cell = m_grid.find(Key(ix + dx, iy + dy)); cell != m_grid.end())
                for (const std::size_t entry : cell->second)
                    out.push_back(m_positionOf[entry]);
    for (const std::size_t entry : m_unplaced)
        out.push_back(m_positionOf[entry]);
    // A member with points in several cells was appended more than once. Only the part added here
    // is sorted and thinned; what the caller had in out stays.
    const auto begin = out.begin() + static_cast<std::ptrdiff_t>(first);
    std::sort(begin, out.end());
    out.erase(std::unique(begin, out.end()), out.end());
}

}  // namespace kxcomn::route
