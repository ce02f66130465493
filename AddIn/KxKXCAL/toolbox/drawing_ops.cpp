#include "AddIn/KxKXCAL/toolbox/drawing_ops.h"

#include "AddIn/KxKXCAL/app/strings.h"
#include "AddIn/KxKXCAL/toolbox/layers_styles.h"
#include "kxcomn/data/route/route_upkeep.h"
#include "kxcomn/ui/attribute_items.h"

#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/open.h"
#include "host/editor/command_line.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"

int CalComn_AppendToModelSpace(std::unique_ptr<host::Entity>& entity, host::ObjectId& id)
{
    host::Database* db = host::WorkingDatabase();
    if (!entity || db == nullptr)
        return 0;
    const kxcomn::CurrentDocumentWriteLock lock;
    auto space = host::OpenForWrite<host::BlockRecord>(db->ModelSpaceId());
    if (!space)
        return 0;
    auto added = space->AppendEntityOrKeep(entity);
    if (!added)
        return 0;
    id = *added;
    return 1;
}

bool CalComn_InsertBlock(host::ObjectId block, double rotationRad, const host::Point3d& position,
                         std::wstring_view layer, host::ObjectId& id)
{
    std::unique_ptr<host::Entity> reference =
        std::make_unique<host::BlockReference>(position, block);
    (void)static_cast<host::BlockReference&>(*reference).SetRotationRad(rotationRad);
    host::ObjectId layerId;
    if (!layer.empty() && CalComn_GetOrCreateLayer(layer, layerId))
        (void)reference->SetLayer(layer);
    if (CalComn_AppendToModelSpace(reference, id) == 1)
        return true;
    host::Print(kxcal::LoadText(kxcal::res::kBlockOpenFailed));
    return false;
}

int CalComn_EraseObject(host::ObjectId& id)
{
    const kxcomn::CurrentDocumentWriteLock lock;
    auto object = host::OpenForWrite<host::DbObject>(id);
    if (!object || object->Erase() != host::Status::Ok)
        return 0;
    id = host::ObjectId{};
    return 1;
}

int CalComn_RedrawEntity(host::ObjectId id)
{
    int refreshed = 0;
    {
        const kxcomn::CurrentDocumentWriteLock lock;
        refreshed = RuleComn_blockRefresh(id);  // opens for write and marks it modified
    }
    if (refreshed != 0)
        return 0;
    if (host::Document* doc = host::DocumentManager::Get().Current())
        doc->FlushGraphics();
    return 1;
}
