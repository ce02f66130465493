// A grid over the XY extents of one block's entities, for pick-box queries on large drawings.
// The index is kept up to date lazily: it watches the database's notifications and, when a query
// finds the change counter moved, re-measures only the entities that were appended, changed or
// erased (and the references whose block definitions changed); a change it cannot follow that
// way (a text or dimension style, a header variable, an undo that removes objects) makes it build
// the grid again. Entities without extents (construction lines, rays, kinds without geometry)
// and entities that moved beyond the grid are kept in a list every query returns, so nothing
// pickable is missed.
#pragma once

#include "host/db/ids.h"
#include "host/export.h"
#include "host/geom/extents.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace host {

class HOST_API SpatialIndex {
public:
    explicit SpatialIndex(ObjectId block);
    ~SpatialIndex();
    SpatialIndex(const SpatialIndex&) = delete;
    SpatialIndex& operator=(const SpatialIndex&) = delete;
    ObjectId Block() const { return m_block; }

    // The visible, unerased entities whose XY box comes within margin of box, in drawing
    // order. Empty when the block is gone.
    ObjectIdList Query(const Extents2d& box, double margin = 0.0);
    // The entity's place in the index when a query can answer it: one of the visible, unerased
    // entities of the block (brought up to date first, as a query is); none otherwise. Places
    // stay while BuildCount() does and are below SlotLimit(), so a caller can mark entities in a
    // plain array.
    std::optional<std::uint32_t> SlotOf(ObjectId id);
    std::size_t SlotLimit() const { return m_entries.size(); }
    // Brings the grid up to date now (Query does it when the drawing changed).
    void Rebuild();
    // How many times the grid was built, for tests of its laziness.
    int BuildCount() const { return m_builds; }

private:
    struct Cell {
        std::vector<std::uint32_t> entries;  // indexes into m_entries
    };
    struct Entry {
        ObjectId id;
        Extents2d box;
        bool live = true;        // false once erased, hidden or gone from the block
        bool unbounded = false;  // kept in m_unbounded rather than in cells
    };
    class Watcher;  // the database reactor that notes what changed

    // Builds or updates the grid when the drawing changed; false when the block is gone.
    bool BringUpToDate();
    // Re-measures what the watcher noted since the last query.
    void Update();
    // Re-measures one entity of the block (adding, moving or dropping its entry).
    void Refresh(ObjectId id);
    // The entities of the block that show, by their owners, what the changed object is part of.
    void CollectChanged(ObjectId id, std::vector<ObjectId>& entities,
                        std::unordered_set<ObjectId>& seen);
    void Place(std::uint32_t slot);
    void Unplace(std::uint32_t slot);
    void CellRange(const Extents2d& box, int& c0, int& c1, int& r0, int& r1) const;

    ObjectId m_block;
    std::uint64_t m_builtAt = 0;
    bool m_built = false;
    int m_builds = 0;
    std::vector<Entry> m_entries;             // in drawing order
    std::vector<std::uint32_t> m_unbounded;   // entries every query returns
    Extents2d m_bounds;
    int m_columns = 0;
    int m_rows = 0;
    double m_cellWidth = 1.0;
    double m_cellHeight = 1.0;
    std::vector<Cell> m_cells;
    std::vector<std::uint32_t> m_seen;  // query stamps, one per entry
    std::uint32_t m_stamp = 0;
    std::unordered_map<ObjectId, std::uint32_t> m_slotOf;  // entry of each indexed entity
    std::unique_ptr<Watcher> m_watcher;
    std::vector<ObjectId> m_changed;  // objects the watcher saw change since the last query
    bool m_stale = false;             // a change that needs a whole new grid
};

// The index of the block kept with its database (created on first use, freed with the
// database); null for a null id or one of no database.
HOST_API SpatialIndex* SpatialIndexOf(ObjectId block);

}  // namespace host
