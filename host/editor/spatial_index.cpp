// A uniform grid over the entities' XY boxes, rebuilt when the drawing's change counter moves.
#include "host/editor/spatial_index.h"

#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entity.h"
#include "host/db/open.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>

namespace host {

namespace {

// The grid cell an offset from the grid's corner falls in, clamped to the grid. The clamp is
// taken before the conversion: a box far outside the drawing (or not finite) would otherwise
// overflow the integer.
int GridCell(double offset, double cellSize, int count)
{
    const double cell = offset / cellSize;
    if (!(cell > 0.0))
        return 0;
    if (cell >= static_cast<double>(count - 1))
        return count - 1;
    return static_cast<int>(cell);
}

// About this many entries per cell; the grid never grows beyond kMaxSide cells a side.
constexpr double kEntriesPerCell = 2.0;
constexpr int kMaxSide = 1024;
// A box over more cells than this is kept with the unbounded entries instead.
constexpr long kMaxCellsPerEntry = 256;

bool Overlaps(const Extents2d& a, const Extents2d& b)
{
    return a.Min().x <= b.Max().x && b.Min().x <= a.Max().x && a.Min().y <= b.Max().y &&
           b.Min().y <= a.Max().y;
}

}  // namespace

SpatialIndex::SpatialIndex(ObjectId block) : m_block(block) {}

void SpatialIndex::Rebuild()
{
    ++m_builds;
    m_built = true;
    m_entries.clear();
    m_unbounded.clear();
    m_cells.clear();
    m_bounds = Extents2d();
    Database* db = m_block.GetDatabase();
    m_builtAt = db != nullptr ? db->ChangeCount() : 0;
    if (db == nullptr)
        return;
    auto record = db->OpenForRead<BlockRecord>(m_block);
    if (!record)
        return;
    const ObjectIdList ids = record->EntityIds();
    record.Close();

    std::vector<bool> bounded;
    m_entries.reserve(ids.size());
    for (const ObjectId& id : ids) {
        auto entity = db->OpenForRead<Entity>(id);
        if (!entity || !entity->IsVisible())
            continue;
        Entry entry{id, {}};
        auto box = entity->GeomExtents();
        const bool finite = box && box->IsValid() && std::isfinite(box->Min().x) &&
                            std::isfinite(box->Min().y) && std::isfinite(box->Max().x) &&
                            std::isfinite(box->Max().y);
        if (finite) {
            entry.box = Extents2d({box->Min().x, box->Min().y}, {box->Max().x, box->Max().y});
            m_bounds.AddExtents(entry.box);
        }
        bounded.push_back(finite);
        m_entries.push_back(entry);
    }
    m_seen.assign(m_entries.size(), 0);
    m_stamp = 0;
    if (!m_bounds.IsValid()) {
        for (std::uint32_t i = 0; i < m_entries.size(); ++i)
            m_unbounded.push_back(i);
        return;
    }

    const double width = std::max(m_bounds.Max().x - m_bounds.Min().x, 1e-9);
    const double height = std::max(m_bounds.Max().y - m_bounds.Min().y, 1e-9);
    const double cells = std::max(1.0, static_cast<double>(m_entries.size()) / kEntriesPerCell);
    const double side = std::sqrt(cells * width / height);
    m_columns = std::clamp(static_cast<int>(std::ceil(side)), 1, kMaxSide);
    m_rows = std::clamp(static_cast<int>(std::ceil(cells / m_columns)), 1, kMaxSide);
    m_cellWidth = width / m_columns;
    m_cellHeight = height / m_rows;
    m_cells.assign(static_cast<std::size_t>(m_columns) * m_rows, Cell{});

    for (std::uint32_t i = 0; i < m_entries.size(); ++i) {
        if (!bounded[i]) {
            m_unbounded.push_back(i);
            continue;
        }
        const Extents2d& box = m_entries[i].box;
        const int c0 = GridCell(box.Min().x - m_bounds.Min().x, m_cellWidth, m_columns);
        const int c1 = GridCell(box.Max().x - m_bounds.Min().x, m_cellWidth, m_columns);
        const int r0 = GridCell(box.Min().y - m_bounds.Min().y, m_cellHeight, m_rows);
        const int r1 = GridCell(box.Max().y - m_bounds.Min().y, m_cellHeight, m_rows);
        if (static_cast<long>(c1 - c0 + 1) * (r1 - r0 + 1) > kMaxCellsPerEntry) {
            m_unbounded.push_back(i);
            continue;
        }
        for (int r = r0; r <= r1; ++r)
            for (int c = c0; c <= c1; ++c)
                m_cells[static_cast<std::size_t>(r) * m_columns + c].entries.push_back(i);
    }
}

ObjectIdList SpatialIndex::Query(const Extents2d& box, double margin)
{
    Database* db = m_block.GetDatabase();
    if (db == nullptr)
        return {};
    if (!m_built || db->ChangeCount() != m_builtAt)
        Rebuild();
    Extents2d wanted = box;
    wanted.Expand(std::max(margin, 0.0));
    if (!wanted.IsValid())
        return {};

    if (++m_stamp == 0) {  // wrapped: start the stamps again
        std::fill(m_seen.begin(), m_seen.end(), 0);
        m_stamp = 1;
    }
    std::vector<std::uint32_t> found;
    for (std::uint32_t i : m_unbounded) {
        m_seen[i] = m_stamp;
        if (!m_entries[i].box.IsValid() || Overlaps(wanted, m_entries[i].box))
            found.push_back(i);
    }
    if (!m_cells.empty() && Overlaps(wanted, m_bounds)) {
        const int c0 = GridCell(wanted.Min().x - m_bounds.Min().x, m_cellWidth, m_columns);
        const int c1 = GridCell(wanted.Max().x - m_bounds.Min().x, m_cellWidth, m_columns);
        const int r0 = GridCell(wanted.Min().y - m_bounds.Min().y, m_cellHeight, m_rows);
        const int r1 = GridCell(wanted.Max().y - m_bounds.Min().y, m_cellHeight, m_rows);
        for (int r = r0; r <= r1; ++r) {
            for (int c = c0; c <= c1; ++c) {
                for (std::uint32_t i : m_cells[static_cast<std::size_t>(r) * m_columns + c].entries) {
                    if (m_seen[i] == m_stamp)
                        continue;
                    m_seen[i] = m_stamp;
                    if (Overlaps(wanted, m_entries[i].box))
                        found.push_back(i);
                }
            }
        }
    }
    std::sort(found.begin(), found.end());
    ObjectIdList ids;
    ids.reserve(found.size());
    for (std::uint32_t i : found)
        ids.push_back(m_entries[i].id);
    return ids;
}

SpatialIndex* SpatialIndexOf(ObjectId block)
{
    Database* db = block.GetDatabase();
    if (block.IsNull() || db == nullptr)
        return nullptr;
    using Indexes = std::map<ObjectId, std::unique_ptr<SpatialIndex>>;
    static const int key = Database::NewAttachmentKey();
    auto* indexes = static_cast<Indexes*>(db->FindAttachment(key));
    if (indexes == nullptr) {
        auto made = std::make_shared<Indexes>();
        indexes = made.get();
        db->SetAttachment(key, std::move(made));
    }
    auto& index = (*indexes)[block];
    if (!index)
        index = std::make_unique<SpatialIndex>(block);
    return index.get();
}

}  // namespace host
