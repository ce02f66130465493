#include "kxcomn/data/route/linked_part_index.h"

#include "hostutil/xdata_core.h"
#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/route/connect_points.h"
#include "kxcomn/data/route/route_part_support.h"

#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entity.h"
#include "host/db/open.h"
#include "host/db/reactors.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cwchar>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace kxcomn::route {
namespace {

// Cell indices stay well inside 32 bits so that two fit one key.
constexpr double kLinkedCellLimit = 1.0e9;
// Beyond this many cells either side a query tests every linked part.
constexpr std::int64_t kLinkedWidestReach = 4;
// Changes noted one by one beyond the index's size before it is marked for a new build instead.
constexpr std::size_t kLinkedMinFollowed = 1024;

// What the index was read under; a difference builds it again.
struct LinkedReadState {
    std::wstring connectLayer;
    std::wstring lengthLayer;
    double cellSize = 0.5;
    bool operator==(const LinkedReadState&) const = default;
};

LinkedReadState CurrentReadState()
{
    double cellSize = std::max({ConnectTolerance(), FirstTolerance(), 0.5});
    if (!std::isfinite(cellSize))
        cellSize = 0.5;
    return {KXCONECT_LAYER, KXLENGTH_LAYER, cellSize};
}

class LinkedPartIndex final : public host::DatabaseReactor {
public:
    explicit LinkedPartIndex(host::Database& db) : m_modelSpace(db.ModelSpaceId())
    {
        db.AddReactor(this);
    }
    ~LinkedPartIndex() override
    {
        // A database being destroyed no longer answers for its ids; its reactor list goes with it.
        if (host::Database* db = m_modelSpace.GetDatabase())
            db->RemoveReactor(this);
    }
    LinkedPartIndex(const LinkedPartIndex&) = delete;
    LinkedPartIndex& operator=(const LinkedPartIndex&) = delete;

    // False when model space cannot be read.
    bool Near(const host::Point3d& p, double tolerance, int kind, host::ObjectIdList& out);

    void OnObjectAppended(const host::Database&, const host::DbObject& object) override
    {
        Note(object);
    }
    void OnObjectModified(const host::Database&, const host::DbObject& object) override
    {
        Note(object);
    }
    void OnObjectErased(const host::Database&, const host::DbObject& object, bool) override
    {
        Note(object);
    }
    void OnObjectUnappended(const host::Database&, const host::DbObject&) override
    {
        m_stale = true;
    }
    void OnObjectReappended(const host::Database&, const host::DbObject&) override
    {
        m_stale = true;
    }

private:
    using Cell = std::uint64_t;
    struct Entry {
        int kind = 0;
        std::vector<Cell> cells;  // each once
        bool unplaced = false;    // a point the grid cannot place: always tested
    };

    static Cell Key(std::int64_t ix, std::int64_t iy)
    {
        return (static_cast<std::uint64_t>(ix) << 32) ^
               (static_cast<std::uint64_t>(iy) & 0xffffffffu);
    }
    bool CellIndex(double value, std::int64_t& index) const
    {
        const double scaled = std::floor(value / m_state.cellSize);
        if (!std::isfinite(scaled) || std::abs(scaled) > kLinkedCellLimit)
            return false;
        index = static_cast<std::int64_t>(scaled);
        return true;
    }

    void Note(const host::DbObject& object);
    bool Build();
    void Update();
    // Reads one entity of model space again; false when it is open for write and cannot be read
    // until it is closed.
    bool Refresh(host::ObjectId id);
    void Drop(host::ObjectId id);
    void Place(host::ObjectId id, int kind, const std::vector<host::Point3d>& points);
    // The entities of model space a changed object shows in: itself, the entity it is part of, or
    // the references of a changed block definition.
    void CollectChanged(host::ObjectId id, std::vector<host::ObjectId>& entities,
                        std::unordered_set<host::ObjectId>& seen);
    bool StillListed(host::ObjectId id, int kind) const;
    std::uint64_t ChangeCount() const
    {
        const host::Database* db = m_modelSpace.GetDatabase();
        return db != nullptr ? db->ChangeCount() : 0;
    }

    // The drawing is found through its model space each time: a drawing object may move.
    host::ObjectId m_modelSpace;
    LinkedReadState m_state;
    bool m_built = false;
    bool m_stale = false;
    std::uint64_t m_builtAt = 0;
    std::unordered_map<host::ObjectId, Entry> m_entries;
    std::unordered_map<Cell, std::vector<host::ObjectId>> m_grid;
    std::vector<host::ObjectId> m_unplaced;
    std::vector<host::ObjectId> m_changed;  // noted since the last update
    std::vector<host::ObjectId> m_waiting;  // open for write at the last update: tested always
};

void LinkedPartIndex::Note(const host::DbObject& object)
{
    if (m_stale || !m_built)
        return;
    if (m_changed.size() > m_entries.size() + kLinkedMinFollowed) {
        m_changed.clear();
        m_stale = true;
        return;
    }
    m_changed.push_back(object.Id());
}

bool LinkedPartIndex::Build()
{
    m_entries.clear();
    m_grid.clear();
    m_unplaced.clear();
    m_changed.clear();
    m_waiting.clear();
    m_stale = false;
    m_built = false;
    m_state = CurrentReadState();
    host::ObjectIdList ids;
    {
        auto space = host::OpenForRead<host::BlockRecord>(m_modelSpace);
        if (!space)
            return false;
        ids = space->EntityIds();
    }
    m_builtAt = ChangeCount();
    m_built = true;
    for (const host::ObjectId id : ids)
        if (!Refresh(id))
            m_waiting.push_back(id);
    return true;
}

void LinkedPartIndex::Drop(host::ObjectId id)
{
    const auto found = m_entries.find(id);
    if (found == m_entries.end())
        return;
    for (const Cell cell : found->second.cells) {
        const auto listed = m_grid.find(cell);
        if (listed == m_grid.end())
            continue;
        std::erase(listed->second, id);
        if (listed->second.empty())
            m_grid.erase(listed);
    }
    if (found->second.unplaced)
        std::erase(m_unplaced, id);
    m_entries.erase(found);
}

void LinkedPartIndex::Place(host::ObjectId id, int kind, const std::vector<host::Point3d>& points)
{
    Entry entry;
    entry.kind = kind;
    for (const host::Point3d& p : points) {
        std::int64_t ix = 0, iy = 0;
        if (!std::isfinite(p.z) || !CellIndex(p.x, ix) || !CellIndex(p.y, iy)) {
            entry.unplaced = true;
            continue;
        }
        const Cell cell = Key(ix, iy);
        if (std::find(entry.cells.begin(), entry.cells.end(), cell) == entry.cells.end())
            entry.cells.push_back(cell);
    }
    for (const Cell cell : entry.cells)
        m_grid[cell].push_back(id);
    if (entry.unplaced)
        m_unplaced.push_back(id);
    m_entries.emplace(id, std::move(entry));
}

bool LinkedPartIndex::Refresh(host::ObjectId id)
{
    Drop(id);
    {
        auto entity = host::OpenForRead<host::Entity>(id);
        if (!entity)
            return entity.status() != host::Status::AlreadyOpen;
        if (entity->OwnerId() != m_modelSpace)
            return true;
    }
    const std::optional<int> kind = LinkKindOf(id);
    if (!kind)
        return true;
    std::vector<host::Point3d> points;
    // A part whose points cannot be read touches nothing, as the searches read it.
    if (ReadConnectPoints(id, points) != 0 || points.empty())
        return true;
    Place(id, *kind, points);
    return true;
}

void LinkedPartIndex::CollectChanged(host::ObjectId id, std::vector<host::ObjectId>& entities,
                                     std::unordered_set<host::ObjectId>& seen)
{
    if (id.IsNull() || id == m_modelSpace || !seen.insert(id).second)
        return;
    auto object = host::OpenForRead<host::DbObject>(id, true);
    if (!object) {
        // Open for write still: its entity is read again once it can be.
        if (object.status() == host::Status::AlreadyOpen)
            entities.push_back(id);
        return;
    }
    if (const auto* block = host::Cast<host::BlockRecord>(object.get())) {
        // A definition changed: the connection points of its references (and of those of blocks
        // that nest it) may have moved.
        if (!block->HasReferences())
            return;
        const host::ObjectIdList references = block->BlockReferenceIds();
        object.Close();
        for (const host::ObjectId reference : references)
            CollectChanged(reference, entities, seen);
        return;
    }
    if (host::Cast<host::Entity>(object.get()) == nullptr)
        return;
    const host::ObjectId owner = object->OwnerId();
    if (owner == m_modelSpace) {
        entities.push_back(id);
        return;
    }
    // A member of a block definition, or part of an entity (an attribute).
    object.Close();
    CollectChanged(owner, entities, seen);
}

void LinkedPartIndex::Update()
{
    std::vector<host::ObjectId> changed;
    changed.swap(m_changed);
    changed.insert(changed.end(), m_waiting.begin(), m_waiting.end());
    m_waiting.clear();
    std::vector<host::ObjectId> entities;
    std::unordered_set<host::ObjectId> seen;
    for (const host::ObjectId id : changed)
        CollectChanged(id, entities, seen);
    for (const host::ObjectId id : entities)
        if (!Refresh(id))
            m_waiting.push_back(id);
    m_builtAt = ChangeCount();
}

// Whether LinkedModelSpaceParts lists the entity for the kind as the drawing stands.
bool LinkedPartIndex::StillListed(host::ObjectId id, int kind) const
{
    {
        auto entity = host::OpenForRead<host::Entity>(id);
        if (!entity || entity->OwnerId() != m_modelSpace)
            return false;
    }
    const std::optional<int> k = LinkKindOf(id);
    return k && (*k == 0 || *k == kind);
}

bool LinkedPartIndex::Near(const host::Point3d& p, double tolerance, int kind,
                           host::ObjectIdList& out)
{
    if (!m_built || m_stale || !(m_state == CurrentReadState())) {
        if (!Build())
            return false;
    } else if (ChangeCount() != m_builtAt || !m_waiting.empty()) {
        Update();
        if (m_stale && !Build())
            return false;
    }
    auto kindMatches = [&](host::ObjectId id) {
        const auto found = m_entries.find(id);
        return found != m_entries.end() && (found->second.kind == 0 || found->second.kind == kind);
    };
    host::ObjectIdList near(m_waiting.begin(), m_waiting.end());
    std::int64_t ix = 0, iy = 0;
    const double reachCells = std::ceil(tolerance / m_state.cellSize);
    if (!std::isfinite(p.z) || !CellIndex(p.x, ix) || !CellIndex(p.y, iy) ||
        !(reachCells <= static_cast<double>(kLinkedWidestReach))) {
        for (const auto& [id, entry] : m_entries)
            if (entry.kind == 0 || entry.kind == kind)
                near.push_back(id);
    } else {
        const std::int64_t reach = std::max<std::int64_t>(1, static_cast<std::int64_t>(reachCells));
        for (std::int64_t dx = -reach; dx <= reach; ++dx)
            for (std::int64_t dy = -reach; dy <= reach; ++dy)
                if (auto cell = m_grid.find(Key(ix + dx, iy + dy)); cell != m_grid.end())
                    for (const host::ObjectId id : cell->second)
                        if (kindMatches(id))
                            near.push_back(id);
        for (const host::ObjectId id : m_unplaced)
            if (kindMatches(id))
                near.push_back(id);
    }
    // Model space lists its entities in the order they were added, which is their ids' order.
    std::sort(near.begin(), near.end());
    near.erase(std::unique(near.begin(), near.end()), near.end());
    for (const host::ObjectId id : near)
        if (StillListed(id, kind))
            out.push_back(id);
    return true;
}

int LinkedIndexKey()
{
    static const int key = host::Database::NewAttachmentKey();
    return key;
}

}  // namespace

std::optional<int> LinkKindOf(host::ObjectId id)
{
    const auto record = hostutil::XDataStrings(id, kxcomn::kLinkApp);
    if (!record || record->empty())
        return std::nullopt;
    const std::wstring& text = record->front();
    return static_cast<int>(std::wcstol(text.substr(0, text.find(L'|')).c_str(), nullptr, 10));
}

std::optional<host::ObjectIdList> LinkedPartsNear(const host::Database& db, const host::Point3d& p,
                                                  double tolerance, int kind)
{
    host::Database* live = db.ModelSpaceId().GetDatabase();
    if (live != &db)
        return std::nullopt;
    auto* index = static_cast<LinkedPartIndex*>(db.FindAttachment(LinkedIndexKey()));
    if (index == nullptr) {
        auto made = std::make_shared<LinkedPartIndex>(*live);
        index = made.get();
        db.SetAttachment(LinkedIndexKey(), std::move(made));
    }
    host::ObjectIdList found;
    if (!index->Near(p, tolerance, kind, found))
        return std::nullopt;
    return found;
}

void DropLinkedPartIndexes()
{
    host::Database::DropAttachmentEverywhere(LinkedIndexKey());
}

}  // namespace kxcomn::route
