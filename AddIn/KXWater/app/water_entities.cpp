/*
 * Handles single objects of a drawing for the other water code: handle texts that become part of
 * layer names, the frame block found by its name, extended data, and new entities. Each routine
 * takes ids and reports failure through an empty or null result, false or a status.
 */
#include "AddIn/KXWater/app/water_entities.h"

#include "AddIn/shared/xdata_strings.h"
#include "hostutil/blocks.h"

#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entity.h"
#include "host/editor/command_line.h"

namespace kxwater {

std::wstring Water_HandleText(host::ObjectId id)
{
    if (id.IsNull() || !id.IsValid() || id.IsErased())
        return {};
    return id.GetHandle().ToText();
}

host::ObjectId Water_FindFrameBlock(host::Database& db)
{
    host::ObjectIdList ids;
    // The ids are copied out so that the space is released before the references are looked at; if
    // it cannot be opened, the list stays empty and the result is null.
    if (auto space = db.OpenForRead<host::BlockRecord>(db.ModelSpaceId()))
        ids = space->EntityIds();
    for (host::ObjectId id : ids) {
        wchar_t name[512] = {};
        if (ApiComn_GetIDByBlockName(id, name) == 0 && host::EqualCaseless(name, kFrameBlockName))
            return id;
    }
    return {};
}

bool Water_SetXData(host::ObjectId entity, std::wstring_view app, const host::StringList& texts)
{
    return kxaddin::WriteXDataStrings(entity, texts, app);
}

host::Status Water_AddToCurrentSpace(std::unique_ptr<host::Entity> entity, host::ObjectId* id,
                                     host::Database& db)
{
    auto space = db.OpenForWrite<host::BlockRecord>(db.CurrentSpaceId());
    // The entity is still owned here, so this return destroys it, and *id keeps its old value.
    if (!space) {
        host::PrintF(L"\nERROR: could not add entity to current space(%d)",
                     static_cast<int>(space.status()));
        return space.status();
    }
    auto added = space->AppendEntity(std::move(entity));
    if (!added) {
        host::PrintF(L"\nERROR: could not add entity to current space(%d)",
                     static_cast<int>(added.status()));
        return added.status();
    }
    if (id != nullptr)
        *id = *added;
    return host::Status::Ok;
}

}  // namespace kxwater
