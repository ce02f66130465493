#include "AddIn/kx3dview/interfere/interference_check.h"

#include "AddIn/kx3dview/blocks/part_blocks.h"
#include "AddIn/kx3dview/context/part_context.h"

#include "host/db/block_record.h"
#include "host/db/coded_value.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/opaque_entity.h"
#include "host/db/open.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"
#include "host/editor/selection.h"

#include <optional>

namespace kx3d {

namespace {

// Erases a mark: a reference with its block definition (when nothing else refers to it), a solid.
void EraseInterferenceMark(host::ObjectId id)
{
    auto entity = host::OpenForWrite<host::Entity>(id);
    if (!entity)
        return;
    if (auto* reference = host::Cast<host::BlockReference>(entity.get())) {
        const host::ObjectId block = reference->BlockRecordId();
        (void)reference->Erase();
        entity.Close();
        auto record = host::OpenForWrite<host::BlockRecord>(block);
        if (record && !record->HasReferences())
            (void)record->Erase();
        return;
    }
    if (host::Cast<host::Solid3d>(entity.get()) != nullptr)
        (void)entity->Erase();
}

}  // namespace

void EraseInterferenceMarks(C3dPartContext& context)
{
    const host::CodedList filter{{8, std::wstring(kInterferenceMarkLayer) + L"*"}};
    auto selected = host::SelectionSet::Select(L"A", &filter);
    if (!selected || selected->Ids().empty())
        return;
    host::Document* doc = context.database != nullptr
                              ? host::DocumentManager::Get().Of(*context.database)
                              : host::DocumentManager::Get().Current();
    std::optional<host::DocumentLock> lock;
    if (doc != nullptr)
        lock.emplace(*doc);
    for (const host::ObjectId& id : selected->Ids()) {
        std::wstring layer;
        if (auto entity = host::OpenForRead<host::Entity>(id))
            layer = entity->Layer();
        else
            continue;
        bool frozen = false;
        bool locked = false;
        const bool known = GetLayerState(layer, frozen, locked) == 0;
        if (known && (frozen || locked))
            (void)setLayerFrozenLocked(layer, false, false);
        EraseInterferenceMark(id);
        if (known)
            (void)setLayerFrozenLocked(layer, frozen, locked);
    }
    if (doc != nullptr) {
        doc->Regen();
        doc->UpdateDisplay();
    }
}

}  // namespace kx3d
