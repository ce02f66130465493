/*
 * Keeps the connection points of the drawing and their attribute values in parallel lists, where
 * one index means the same point in each. A scan renews ids and positions from model space,
 * loading extends the value lists to match, and restoring puts registered values back over working
 * ones. Registering copies the other way and also writes the entity's record. Several functions
 * change only some of the lists or leave the count alone, so callers have to pair them in the
 * right order.
 */
#include "AddIn/3DBlockMake/points/point_store.h"

#include "AddIn/3DBlockMake/entities/entity_ops.h"
#include "kxcomn/data/route/route_texts.h"
#include "kxcomn/data/route/route_upkeep.h"

#include "host/base/text.h"
#include "host/db/block_record.h"
#include "host/db/color.h"
#include "host/db/database.h"
#include "host/db/entities/point_entity.h"
#include "host/db/entities/text.h"
#include "host/db/open.h"

#include <memory>
#include <optional>

namespace block3d {

namespace {

// The ids come back as a list of their own and the block record is closed on return, so callers
// can erase entities while they walk the list. Without a working database the list is empty.
host::ObjectIdList ModelSpaceEntities()
{
    host::Database* db = host::WorkingDatabase();
    if (db == nullptr)
        return {};
    auto space = host::OpenForRead<host::BlockRecord>(db->ModelSpaceId());
    return space ? space->EntityIds() : host::ObjectIdList{};
}

}  // namespace

PointStore& Points()
{
    static PointStore store;  // main thread only
    return store;
}

void ClearPoints()
{
    // Assigning a fresh store also resets the cursor and the reopen mode, not just the lists.
    Points() = PointStore{};
}

void AppendDefaultRecord()
{
    PointStore& store = Points();
    store.working.push_back(EmptyPointValues());
    store.registered.push_back(BlankPointValues());
    store.flags.push_back(false);
}

void RemovePoint(std::size_t index)
{
    PointStore& store = Points();
    // The bound is checked for each list because their lengths can differ, for example after a
    // scan that found points not loaded yet. Later points move down by one: with index 1 removed,
    // point 2 becomes point 1. The count, current index and cursor stay as they are.
    const auto drop = [index](auto& list) {
        if (index < list.size())
            list.erase(list.begin() + static_cast<std::ptrdiff_t>(index));
    };
    drop(store.ids);
    drop(store.positions);
    drop(store.working);
    drop(store.registered);
    drop(store.flags);
}

void ScanConnectionPoints()
{
    PointStore& store = Points();
    store.ids.clear();
    store.positions.clear();
    for (host::ObjectId id : ModelSpaceEntities()) {
        auto point = host::OpenForRead<host::PointEntity>(id);
        if (!point || !host::EqualCaseless(point->Layer(), kConnectLayer))
            continue;
        store.ids.push_back(id);
        store.positions.push_back(point->Position());
    }
    store.count = static_cast<int>(store.ids.size());
}

void LoadNewPoints()
{
    PointStore& store = Points();
    // Starting at the working size keeps edits of known points: with two working entries and three
    // ids, only index 2 is read from the drawing.
    for (std::size_t i = store.working.size(); i < store.ids.size(); ++i) {
        if (std::optional<PointValues> record = ReadPointRecord(store.ids[i])) {
            store.working.push_back(*record);
            store.registered.push_back(*record);
            store.flags.push_back(true);
        } else {
            AppendDefaultRecord();
        }
    }
}

void RestoreRegistered()
{
    PointStore& store = Points();
    for (std::size_t i = 0; i < store.flags.size() && i < store.working.size(); ++i)
        if (store.flags[i] && i < store.registered.size())
            store.working[i] = store.registered[i];
    // With three points a current index of 5 becomes 2. With none this gives -1, which the next
    // step turns into 0 so that the index is not left negative.
    if (store.current > store.count - 1)
        store.current = store.count - 1;
    if (store.count <= 0)
        store.current = 0;
    if (store.count > 0 && static_cast<std::size_t>(store.current) < store.working.size())
        store.currentValues = store.working[static_cast<std::size_t>(store.current)];
}

host::ObjectId AddConnectionPoint(const host::Point3d& position, const std::wstring& layer)
{
    PointStore& store = Points();
    // The records are read before the erasing below, since they live on the entities about to go.
    // Ids held from before this call then refer to erased points.
    std::vector<std::optional<PointValues>> kept;
    for (host::ObjectId id : store.ids)
        kept.push_back(ReadPointRecord(id));
    for (auto id = store.ids.rbegin(); id != store.ids.rend(); ++id)
        (void)RuleComn_eraseAll(*id);
    store.ids.clear();
    store.positions.push_back(position);
    host::ObjectId last;
    for (std::size_t i = 0; i < store.positions.size(); ++i) {
        auto point = std::make_unique<host::PointEntity>(store.positions[i]);
        (void)point->SetLayer(layer);
        (void)point->SetLinetype(L"ByLayer");
        (void)point->SetLineWeight(host::LineWeight::ByLayer);
        (void)point->SetColorIndex(256);
        host::ObjectId id;
        // The unique_ptr gives up the point only after a successful add; on failure it still owns
        // the point and deletes it.
        if (RuleComn_addEntity(point.get(), &id) != 0)
            continue;
        (void)point.release();  // the drawing owns it now
        // Old points come first, so i also finds their kept record; the new position lies past the
        // end of kept and gets no record.
        if (i < kept.size() && kept[i])
            (void)WritePointRecord(id, *kept[i]);
        store.ids.push_back(id);
        last = id;
    }
    return last;
}

void AddPointToWorkingSet()
{
    PointStore& store = Points();
    const std::size_t from = store.cursor;
    // With the cursor at 0 and point 0 registered, the first new point starts with the values of
    // point 0 and the next one looks at point 1. The flag is still pushed as false, so the user
    // has to register the copied values.
    const bool carried =
        from < store.registered.size() && from < store.flags.size() && store.flags[from];
    store.working.push_back(carried ? store.registered[from] : EmptyPointValues());
    store.registered.push_back(BlankPointValues());
    store.flags.push_back(false);
    ++store.cursor;
}

void RegisterCurrentPoint()
{
    PointStore& store = Points();
    if (store.current < 0)
        return;
    const auto index = static_cast<std::size_t>(store.current);
    if (index >= store.working.size())
        return;
    // From here on RestoreRegistered takes the registered values as the valid ones and overwrites
    // later working edits with them.
    store.flags[index] = true;
    store.registered[index] = store.working[index];
    if (index < store.ids.size())
        (void)WritePointRecord(store.ids[index], store.working[index]);
}

bool HasUnregisteredPoint()
{
    // An empty store counts as fully registered, so closing it asks no question.
    for (const bool registered : Points().flags)
        if (!registered)
            return true;
    return false;
}

void EraseNumberLabels()
{
    for (host::ObjectId id : ModelSpaceEntities()) {
        // The result is kept in a flag so that the text is closed again before it is erased.
        bool label = false;
        if (auto text = host::OpenForRead<host::Text>(id))
            label = host::EqualCaseless(text->Layer(), kConnectNoLayer);
        if (label)
            (void)RuleComn_eraseAll(id);
    }
}

}  // namespace block3d
