// A grid over the XY extents of one block's entities, for pick-box queries on large drawings.
// The index is rebuilt lazily: each query first compares the database's change counter with the
// one it was built at. Entities without extents (construction lines, rays, kinds without
// geometry) are kept in a list every query returns, so nothing pickable is missed.
#pragma once

#include "host/db/ids.h"
#include "host/export.h"
#include "host/geom/extents.h"

#include <cstdint>
#include <vector>

namespace host {

class HOST_API SpatialIndex {
public:
    explicit SpatialIndex(ObjectId block);
    ObjectId Block() const { return m_block; }

    // The visible, unerased entities whose XY box comes within margin of box, in drawing
    // order. Empty when the block is gone.
    ObjectIdList Query(const Extents2d& box, double margin = 0.0);
    // Brings the grid up to date now (Query does it when the drawing changed).
    void Rebuild();
    // How many times the grid was built, for tests of its laziness.
    int BuildCount() const { return m_builds; }

private:
    struct Cell {
        std::vector<std::uint32_t> entries;  // indexes into m_ids
    };
    struct Entry {
        ObjectId id;
        Extents2d box;
    };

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
};

// The index of the block kept with its database (created on first use, freed with the
// database); null for a null id or one of no database.
HOST_API SpatialIndex* SpatialIndexOf(ObjectId block);

}  // namespace host
