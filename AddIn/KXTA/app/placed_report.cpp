/*
 * Counts what a command body adds to one layer by comparing the sets of model-space object ids
 * taken before and after it runs. Without a working database or a readable model space both sets
 * are empty and the printed count is 0.
 */
#include "AddIn/KXTA/app/placed_report.h"

#include "AddIn/KXTA/app/strings.h"

#include "host/base/format.h"
#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entity.h"
#include "host/db/open.h"
#include "host/editor/command_line.h"

#include <set>

namespace kxta {

namespace {

std::set<host::ObjectId> EntitiesOnLayer(const wchar_t* layer)
{
    std::set<host::ObjectId> found;
    host::Database* db = host::WorkingDatabase();
    if (db == nullptr)
        return found;
    auto space = host::OpenForRead<host::BlockRecord>(db->ModelSpaceId());
    if (!space)
        return found;
    for (const host::ObjectId id : space->EntityIds())
        if (auto entity = host::OpenForRead<host::Entity>(id); entity && entity->Layer() == layer)
            found.insert(id);
    return found;
}

}  // namespace

void RunAndReportPlaced(const wchar_t* layer, unsigned textId, const std::function<void()>& body)
{
    const std::set<host::ObjectId> before = EntitiesOnLayer(layer);
    body();
    int placed = 0;
    // Ids are compared, not totals: if the body erases 5 old marks and places 3, the result is 3.
    for (const host::ObjectId id : EntitiesOnLayer(layer))
        if (!before.contains(id))
            ++placed;
    host::Print(host::Format(LoadText(textId), placed));
}

}  // namespace kxta
