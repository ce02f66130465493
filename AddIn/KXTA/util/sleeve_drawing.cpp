/*
 * Works on the current drawing by object id: each function opens what it needs and lets it go
 * again on return, so a caller keeps ids and never an open object. The functions that change the
 * drawing take the document write lock before they open anything. Results come back through
 * reference parameters, and the return value tells whether the step worked, except in AddLinkItem
 * and CollectByClassAndLayer, which answer 1 on every path.
 */
#include "AddIn/KXTA/util/sleeve_drawing.h"

#include "AddIn/KXTA/app/main_plugin.h"
#include "AddIn/shared/main_plugin_binder.h"
#include "hostutil/xdata_core.h"
#include "kxcomn/ui/attribute_items.h"

#include "host/base/modules.h"
#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/text.h"
#include "host/db/entity.h"
#include "host/db/open.h"
#include "host/geom/extents.h"

namespace kxta {

namespace {

using RtKindFn = void (*)(host::ObjectId, std::wstring&) noexcept;

}  // namespace

int AddLinkItem(host::ObjectId id, host::StringList& items)
{
    // Stays empty when the object cannot be opened, and the item is still appended: handle 2A
    // gives "$P01|2A|1|0|99|0|", no handle gives "$P01||1|0|99|0|".
    std::wstring handle;
    if (auto object = host::OpenForRead<host::DbObject>(id))
        handle = id.GetHandle().ToText();
    items.push_back(L"$P01|" + handle + L"|1|0|99|0|");
    return 1;
}

bool ReadAppTexts(host::ObjectId id, host::StringList& texts, std::wstring_view app)
{
    // An object without this application's data also gives true, so a caller that needs the data
    // must look at the texts as well.
    return hostutil::ReadXDataStrings(id, app, texts) != hostutil::XDataRead::Unreadable;
}

bool WriteAppTexts(host::ObjectId id, const host::StringList& texts, std::wstring_view app)
{
    const kxcomn::CurrentDocumentWriteLock lock;
    return hostutil::WriteXDataStrings(id, app, texts) == hostutil::XDataWrite::Written;
}

double TextWidth(host::ObjectId style, double height, double widthFactor, std::wstring_view text)
{
    // The sample is never appended to a drawing; it exists only to be measured, and goes away on
    // return.
    host::Text sample({0, 0, 0}, text, height);
    (void)sample.SetTextStyleId(style);
    (void)sample.SetWidthFactor(widthFactor);
    // Without extents the width is 0.0, so check the result before dividing by it.
    const auto extents = sample.GeomExtents();
    if (!extents)
        return 0.0;
    return extents->Max().x - extents->Min().x;
}

int AppendToModelSpace(std::unique_ptr<host::Entity> entity, host::ObjectId& id)
{
    if (!entity)
        return kNoEntity;
    host::Database* db = host::WorkingDatabase();
    if (db == nullptr)
        return kNoWorkingDatabase;
    // Declared before the opened record, so it is destroyed after it: the record is let go while
    // the lock is still held.
    const kxcomn::CurrentDocumentWriteLock lock;
    auto space = host::OpenForWrite<host::BlockRecord>(db->ModelSpaceId());
    if (!space)
        return static_cast<int>(space.status());
    auto added = space->AppendEntity(std::move(entity));
    if (!added)
        return static_cast<int>(added.status());
    // Set only on success; after a failure the caller's id keeps its earlier value.
    id = *added;
    return 0;
}

bool EraseObjects(const host::ObjectIdList& ids)
{
    const kxcomn::CurrentDocumentWriteLock lock;
    for (const host::ObjectId id : ids) {
        // Opened erased ones too: one erased already is passed over, not a failure.
        auto entity = host::OpenForWrite<host::Entity>(id, true);
        if (!entity)
            return false;
        // Skipping erased entities lets the same id stand in the list twice.
        if (!entity->IsErased())
            (void)entity->Erase();
    }
    return true;
}

int CollectByClassAndLayer(std::wstring_view layer, std::wstring_view className,
                           host::ObjectIdList& ids)
{
    host::Database* db = host::WorkingDatabase();
    if (db == nullptr)
        return 1;
    auto space = host::OpenForRead<host::BlockRecord>(db->ModelSpaceId());
    if (!space)
        return 1;
    // The list is not cleared first, so matches follow whatever it already holds. Entities that
    // cannot be opened are passed over.
    for (const host::ObjectId id : space->EntityIds()) {
        auto entity = host::OpenForRead<host::Entity>(id);
        if (entity && entity->Class().Name() == className && entity->Layer() == layer)
            ids.push_back(id);
    }
    return 1;
}

bool GetRouteKindName(host::ObjectId id, std::wstring& name)
{
    // The opened object is a temporary that is gone once the condition is evaluated, so the export
    // runs without this function holding the object open.
    if (!host::OpenForRead<host::DbObject>(id))
        return false;
    const auto get = kxaddin::MainExportAs<RtKindFn>(L"KXAddinGetRtKind");
    if (get == nullptr)
        return false;
    get(id, name);
    return true;
}

}  // namespace kxta
