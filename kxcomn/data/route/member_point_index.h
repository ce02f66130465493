// A group's members in their order with a grid over their connection points, so that a search
// for the members touching a point tests only the members near it instead of the whole group.
#pragma once

#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <cstdint>
#include <optional>
#include <unordered_map>
#include <vector>

namespace kxcomn::route {

class PartFacts;

class MemberPointIndex {
public:
    MemberPointIndex(PartFacts& facts, host::ObjectIdList members);
    // The same with the members' connection points read already, by position (null where they
    // cannot be read); facts still answers the class codes.
    MemberPointIndex(PartFacts& facts, host::ObjectIdList members,
                     const std::vector<const std::vector<host::Point3d>*>& points);

    const host::ObjectIdList& Members() const { return m_members; }
    // The member at the position now has the points after instead of before (null for none
    // readable): its place in the grid moves, and the class codes are worked out again.
    void Replace(std::size_t position, const std::vector<host::Point3d>* before,
                 const std::vector<host::Point3d>* after);
    // Marks a member of Rearrange's list that was not a member before.
    static constexpr std::size_t kNewMember = static_cast<std::size_t>(-1);
    // The members become these, in this order: one that was a member (from[i], its position
    // before) keeps its place in the grid, a new one (kNewMember) is placed by points[i] (null
    // for none readable), and one that is no longer a member leaves the grid by the points it was
    // placed by (former[its position before]). A long route's group gains a few parts and loses
    // a few at each change, in a new order: placing every member again made each change cost the
    // whole group.
    void Rearrange(host::ObjectIdList members, const std::vector<std::size_t>& from,
                   const std::vector<const std::vector<host::Point3d>*>& points,
                   const std::vector<const std::vector<host::Point3d>*>& former);
    // Appends the positions, ascending and each once, of every member that may have a connection
    // point within tolerance of p; the members left out certainly have none.
    void Near(const host::Point3d& p, double tolerance, std::vector<std::size_t>& out) const;
    // The class code (basic or extended) of every member by position, worked out on first use.
    const std::vector<int>& Codes(bool extended);

    using PlacedList = std::vector<std::optional<std::vector<host::Point3d>>>;
    // A kept index (kept_group_indexes.h) holds the points each position was placed by, current
    // whenever it is handed out, so that a search reads no member's points again.
    void KeepPlacedPoints(const PlacedList* placed) { m_placed = placed; }
    // The points the member at the position was placed by (an empty optional for none
    // readable); null when the index keeps none.
    const std::optional<std::vector<host::Point3d>>* PlacedPoints(std::size_t position) const
    {
        return m_placed != nullptr && position < m_placed->size() ? &(*m_placed)[position]
                                                                  : nullptr;
    }

private:
    using Cell = std::uint64_t;
    // The entries with a point in one cell. Most cells hold one or two, kept in place: a list
    // of their own for each cell was the most of placing a large group's members.
    class CellEntries {
    public:
        bool empty() const { return m_size == 0; }
        std::size_t back() const { return begin()[m_size - 1]; }
        const std::size_t* begin() const { return m_size <= kInline ? m_inline : m_more.data(); }
        const std::size_t* end() const { return begin() + m_size; }
        void push_back(std::size_t entry);
        // Takes out every entry equal to this one.
        void erase(std::size_t entry);

    private:
        static constexpr std::size_t kInline = 2;
        std::size_t m_size = 0;
        std::size_t m_inline[kInline] = {};
        std::vector<std::size_t> m_more;  // every entry while there are more than kInline
    };
    static Cell Key(std::int64_t ix, std::int64_t iy);
    bool CellIndex(double value, std::int64_t& index) const;
    // The grid holds entries, one a member, which keep their number while the members' order
    // changes around them; a position's entry and an entry's position are looked up both ways.
    void NumberEntries();
    void Place(std::size_t entry, const std::vector<host::Point3d>& points);
    void Unplace(std::size_t entry, const std::vector<host::Point3d>* points);
    std::size_t NewEntry();

    PartFacts& m_facts;
    host::ObjectIdList m_members;
    std::vector<int> m_codes[2];  // basic, extended; empty until asked for
    double m_cellSize;
    std::unordered_map<Cell, CellEntries> m_grid;
    // Entries with a point the grid cannot place (not finite or far out): always tested.
    std::vector<std::size_t> m_unplaced;
    std::vector<std::size_t> m_entryOf;     // by position
    std::vector<std::size_t> m_positionOf;  // by entry; kNewMember for one no longer used
    std::vector<std::size_t> m_freeEntries;
    const PlacedList* m_placed = nullptr;
};

}  // namespace kxcomn::route
