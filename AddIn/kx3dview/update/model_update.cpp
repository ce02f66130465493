#include "AddIn/kx3dview/update/model_update.h"

#include "AddIn/kx3dview/app/mode_state.h"
#include "AddIn/kx3dview/commands/model_runs.h"
#include "AddIn/kx3dview/context/document_blocks.h"
#include "AddIn/kx3dview/document/model_document.h"

#include "host/base/text.h"
#include "host/db/database.h"
#include "host/db/entity.h"
#include "host/db/open.h"
#include "host/editor/document_manager.h"
#include "host/editor/view.h"

#include <optional>
#include <string>

namespace kx3d {

namespace {

// The handle text of an entity that still opens; empty for an erased object, one that is no
// entity, or one without a handle.
std::wstring UpdateHandleTextOf(host::ObjectId id)
{
    auto entity = host::OpenForRead<host::Entity>(id);
    if (!entity)
        return {};
    const host::Handle handle = id.GetHandle();
    return handle.IsNull() ? std::wstring() : handle.ToText();
}

// Step 1 and 2: the one drawing of the list, or none when an object does not open, has no
// handle, or lies in another drawing than the first. Nothing is changed.
host::Database* UpdateDatabaseOfList(const KX3DParamList& changes)
{
    host::Database* listDatabase = nullptr;
    for (std::size_t i = 0; i < changes.size(); ++i) {
        const host::ObjectId id = changes[i].id;
        if (UpdateHandleTextOf(id).empty())
            return nullptr;
        host::Database* db = id.GetDatabase();
        if (i == 0)
            listDatabase = db;
        else if (db != listDatabase)
            return nullptr;
    }
    return listDatabase;
}

void UpdateRemoveChangedModels(host::Database& db, const KX3DParamList& changes)
{
    for (const KX3DParam& change : changes) {
        if (change.mode != kChangedObject)
            continue;
        const std::wstring handle = UpdateHandleTextOf(change.id);
        if (!handle.empty())
            (void)Remove3dBlocksOfPart(db, handle);
    }
}

void UpdateFlushCurrentDocument()
{
    host::Document* doc = host::DocumentManager::Get().Current();
    if (doc == nullptr)
        return;
    doc->QueueGraphicsFlush();
    doc->FlushGraphics();
    host::UpdateDisplay();
}

void UpdateRebuildModels(host::Database& db, const KX3DParamList& changes)
{
    host::StringList handles;
    for (const KX3DParam& change : changes) {
        if (change.mode != kNewObject && change.mode != kChangedObject)
            continue;
        std::wstring handle = UpdateHandleTextOf(change.id);
        if (!handle.empty())
            handles.push_back(std::move(handle));
    }
    (void)Rebuild3dParts(db, handles);
}

}  // namespace

void UpdateModelForChanges(const KX3DParamList& changes)
{
    if (!changes.empty()) {
        if (host::Database* db = UpdateDatabaseOfList(changes)) {
            UpdateRemoveChangedModels(*db, changes);
            const Mode& mode = ModeState();
            if (mode.realTime)
                UpdateRebuildModels(*db, changes);
            else if (mode.flush)
                UpdateFlushCurrentDocument();
        }
    }
    Redraw3dDocument();
}

}  // namespace kx3d
