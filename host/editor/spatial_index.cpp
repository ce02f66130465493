// A uniform grid over the entities' XY boxes, rebuilt when the drawing's change counter moves.
#include "host/editor/spatial_index.h"

#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entity.h"
#include "host/db/open.h"
#include "host/db/reactors.h"
#include "host/db/dim_style_record.h"
#include "host/db/text_style_record.h"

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
// Changes noted one by one beyond the grid's size before it is marked for a new build instead.
constexpr std::size_t kMinFollowed = 1024;
// A box over more cells than this is kept with the unbounded entries instead.
constexpr long kMaxCellsPerEntry = 256;

bool Overlaps(const Extents2d& a, const Extents2d& b)
{
    return a.Min().x <= b.Max().x && b.Min().x <= a.Max().x && a.Min().y <= b.Max().y &&
           b.Min().y <= a.Max().y;
}

// The XY box the grid files an entity under; left invalid when the entity has no finite extents,
// so that it goes with the unbounded entries.
Extents2d IndexedBox(const Entity& entity)
{
    auto box = entity.GeomExtents();
    if (box && box->IsValid() && std::isfinite(box->Min().x) && std::isfinite(box->Min().y) &&
        std::isfinite(box->Max().x) && std::isfinite(box->Max().y))
        return Extents2d({box->Min().x, box->Min().y}, {box->Max().x, box->Max().y});
    return Extents2d();
}

}  // namespace

// Whether a header variable can change the box of an entity already drawn: the dimension
// variables (the sizes of dimensions and leaders), the point display, the annotation scale (the
// heights of annotative texts) and the attribute display. The current layer, colour, elevation
// and the like only style what is drawn next: commands set and restore them all the time, and
// building the grid again after each would make every pick walk the whole drawing.
bool MovesDrawnEntities(std::wstring_view name)
{
    return name.starts_with(L"DIM") || name.starts_with(L"PD") || name == L"CANNOSCALE" ||
           name == L"ATTMODE";
}

// Notes the objects that change while the grid stands. It only records: the grid is brought up
// to date by the next query, when the objects are closed and can be measured.
class SpatialIndex::Watcher : public DatabaseReactor {
public:
    Watcher(SpatialIndex& index, Database& db) : m_index(index), m_db(&db) {}
    ~Watcher() override = default;
    Database* Db() const { return m_db; }

    void OnObjectAppended(const Database&, const DbObject& object) override { Note(object); }
    void OnObjectModified(const Database&, const DbObject& object) override { Note(object); }
    void OnObjectErased(const Database&, const DbObject& object, bool) override { Note(object); }
    void OnObjectUnappended(const Database&, const DbObject&) override { m_index.m_stale = true; }
    void OnObjectReappended(const Database&, const DbObject&) override { m_index.m_stale = true; }
    void OnHeaderVarChanged(const Database&, std::wstring_view name) override
    {
        if (MovesDrawnEntities(name))
            m_index.m_stale = true;
    }

private:
    void Note(const DbObject& object)
    {
        if (m_index.m_stale)
            return;
        // Text and dimension styles change the boxes of whatever uses them.
        if (Cast<TextStyleRecord>(&object) != nullptr || Cast<DimStyleRecord>(&object) != nullptr) {
            m_index.m_stale = true;
            return;
        }
        // Only entities have boxes, and block definitions carry those of their references;
        // tables, dictionaries and the like do not move anything.
        if (Cast<Entity>(&object) == nullptr && Cast<BlockRecord>(&object) == nullptr)
            return;
        // Once more has changed than the grid holds, building it again costs no more than
        // following the changes, and the list stops growing while nobody asks.
        if (m_index.m_changed.size() > m_index.m_entries.size() + kMinFollowed) {
            m_index.m_changed.clear();
            m_index.m_stale = true;
            return;
        }
        // A member of a definition (or a vertex, an attribute) counts for its owner, which is
        // what the update asks about: a block made anew notes its owner once, not each member.
        const ObjectId noted =
            Cast<Entity>(&object) != nullptr && object.OwnerId() != m_index.m_block
                ? object.OwnerId()
                : object.Id();
        if (!m_index.m_changed.empty() && m_index.m_changed.back() == noted)
            return;
        m_index.m_changed.push_back(noted);
    }

    SpatialIndex& m_index;
    Database* m_db;
};

SpatialIndex::SpatialIndex(ObjectId block) : m_block(block) {}

SpatialIndex::~SpatialIndex()
{
    // A database being destroyed is no longer found by the id; its reactor list goes with it.
    if (m_watcher != nullptr && m_block.GetDatabase() == m_watcher->Db())
        m_watcher->Db()->RemoveReactor(m_watcher.get());
}

void SpatialIndex::CellRange(const Extents2d& box, int& c0, int& c1, int& r0, int& r1) const
{
    c0 = GridCell(box.Min().x - m_bounds.Min().x, m_cellWidth, m_columns);
    c1 = GridCell(box.Max().x - m_bounds.Min().x, m_cellWidth, m_columns);
    r0 = GridCell(box.Min().y - m_bounds.Min().y, m_cellHeight, m_rows);
    r1 = GridCell(box.Max().y - m_bounds.Min().y, m_cellHeight, m_rows);
}

// Puts an entry into the cells its box covers, or into the unbounded list when it has no box,
// covers too many cells or lies (partly) beyond the grid, whose cells do not reach there.
void SpatialIndex::Place(std::uint32_t slot)
{
    Entry& entry = m_entries[slot];
    const Extents2d& box = entry.box;
    const bool inside = !m_cells.empty() && box.IsValid() && box.Min().x >= m_bounds.Min().x &&
                        box.Min().y >= m_bounds.Min().y && box.Max().x <= m_bounds.Max().x &&
                        box.Max().y <= m_bounds.Max().y;
    int c0 = 0, c1 = 0, r0 = 0, r1 = 0;
    if (inside)
        CellRange(box, c0, c1, r0, r1);
    entry.unbounded = !inside || static_cast<long>(c1 - c0 + 1) * (r1 - r0 + 1) > kMaxCellsPerEntry;
    if (entry.unbounded) {
        m_unbounded.push_back(slot);
        return;
    }
    for (int r = r0; r <= r1; ++r)
        for (int c = c0; c <= c1; ++c)
            m_cells[static_cast<std::size_t>(r) * m_columns + c].entries.push_back(slot);
}

void SpatialIndex::Unplace(std::uint32_t slot)
{
    const Entry& entry = m_entries[slot];
    if (entry.unbounded) {
        std::erase(m_unbounded, slot);
        return;
    }
    int c0 = 0, c1 = 0, r0 = 0, r1 = 0;
    CellRange(entry.box, c0, c1, r0, r1);
    for (int r = r0; r <= r1; ++r)
        for (int c = c0; c <= c1; ++c)
            std::erase(m_cells[static_cast<std::size_t>(r) * m_columns + c].entries, slot);
}

void SpatialIndex::Refresh(ObjectId id)
{
    Database* db = m_block.GetDatabase();
    auto found = m_slotOf.find(id);
    if (found != m_slotOf.end() && m_entries[found->second].live) {
        Unplace(found->second);
        m_entries[found->second].live = false;
    }
    auto entity = db->OpenForRead<Entity>(id);
    if (!entity || !entity->IsVisible() || entity->OwnerId() != m_block)
        return;
    const Extents2d box = IndexedBox(*entity);
    std::uint32_t slot = 0;
    if (found != m_slotOf.end()) {
        slot = found->second;  // keeps its place in drawing order
    } else {
        slot = static_cast<std::uint32_t>(m_entries.size());
        m_entries.push_back({id, {}});
        m_seen.push_back(0);
        m_slotOf.emplace(id, slot);
    }
    m_entries[slot].box = box;
    m_entries[slot].live = true;
    Place(slot);
}

void SpatialIndex::CollectChanged(ObjectId id, std::vector<ObjectId>& entities,
                                  std::unordered_set<ObjectId>& seen)
{
    // A set: a large edit (thousands of copied entities) notes every one of them.
    if (id.IsNull() || id == m_block || !seen.insert(id).second)
        return;
    Database* db = m_block.GetDatabase();
    auto object = db->OpenForRead<DbObject>(id, true);
    if (!object)
        return;
    if (const auto* block = Cast<BlockRecord>(object.get())) {
        // A definition changed: its references (and those of blocks that nest it) change. Most
        // changed definitions are fresh or unused ones, which the reference count answers
        // without a walk over the drawing.
        if (!block->HasReferences())
            return;
        const ObjectIdList references = block->BlockReferenceIds();
        object.Close();
        for (ObjectId reference : references)
            CollectChanged(reference, entities, seen);
        return;
    }
    if (Cast<Entity>(object.get()) == nullptr)
        return;
    const ObjectId owner = object->OwnerId();
    if (owner == m_block) {
        entities.push_back(id);
        return;
    }
    // A member of a block definition, or part of an entity (an attribute, a vertex).
    object.Close();
    CollectChanged(owner, entities, seen);
}

void SpatialIndex::Update()
{
    std::vector<ObjectId> changed;
    changed.swap(m_changed);
    std::vector<ObjectId> entities;
    std::unordered_set<ObjectId> seen;
    for (ObjectId id : changed)
        CollectChanged(id, entities, seen);
    // Entities new to the index take their places in the order they were added to the drawing
    // (their slots), which is their drawing order, as a build of the index gives them: the
    // order their changes came in may differ, and answers are in place order.
    const auto firstNew = std::stable_partition(entities.begin(), entities.end(),
                                                [&](ObjectId id) { return m_slotOf.contains(id); });
    std::sort(firstNew, entities.end());
    for (ObjectId id : entities)
        Refresh(id);
}

void SpatialIndex::Rebuild()
{
    ++m_builds;
    m_built = true;
    m_entries.clear();
    m_unbounded.clear();
    m_cells.clear();
    m_bounds = Extents2d();
    m_slotOf.clear();
    m_changed.clear();
    m_stale = false;
    Database* db = m_block.GetDatabase();
    m_builtAt = db != nullptr ? db->ChangeCount() : 0;
    if (db == nullptr)
        return;
    if (m_watcher == nullptr || m_watcher->Db() != db) {
        if (m_watcher != nullptr)
            m_watcher->Db()->RemoveReactor(m_watcher.get());
        m_watcher = std::make_unique<Watcher>(*this, *db);
        db->AddReactor(m_watcher.get());
    }
    auto record = db->OpenForRead<BlockRecord>(m_block);
    if (!record)
        return;
    const ObjectIdList ids = record->EntityIds();
    record.Close();

    m_entries.reserve(ids.size());
    for (const ObjectId& id : ids) {
        auto entity = db->OpenForRead<Entity>(id);
        if (!entity || !entity->IsVisible())
            continue;
        Entry entry{id, IndexedBox(*entity)};
        if (entry.box.IsValid())
            m_bounds.AddExtents(entry.box);
        m_slotOf.emplace(id, static_cast<std::uint32_t>(m_entries.size()));
        m_entries.push_back(entry);
    }
    m_seen.assign(m_entries.size(), 0);
    m_stamp = 0;
    if (!m_bounds.IsValid()) {
        for (std::uint32_t i = 0; i < m_entries.size(); ++i) {
            m_entries[i].unbounded = true;
            m_unbounded.push_back(i);
        }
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

    for (std::uint32_t i = 0; i < m_entries.size(); ++i)
        Place(i);
}

bool SpatialIndex::BringUpToDate()
{
    Database* db = m_block.GetDatabase();
    if (db == nullptr)
        return false;
    if (!m_built || m_stale) {
        Rebuild();
    } else if (db->ChangeCount() != m_builtAt) {
        Update();
        m_builtAt = db->ChangeCount();
        if (m_stale)
            Rebuild();
    }
    return true;
}

std::optional<std::uint32_t> SpatialIndex::SlotOf(ObjectId id)
{
    if (!BringUpToDate())
        return std::nullopt;
    const auto slot = m_slotOf.find(id);
    if (slot == m_slotOf.end() || !m_entries[slot->second].live)
        return std::nullopt;
    return slot->second;
}

ObjectIdList SpatialIndex::Query(const Extents2d& box, double margin)
{
    if (!BringUpToDate())
        return {};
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
