#include "AddIn/KXPlant/app/plant_app.h"

#include "AddIn/KXPlant/app/copy_reactors.h"
#include "AddIn/KXPlant/app/disp_plant.h"
#include "AddIn/KXPlant/app/plant_state.h"
#include "AddIn/KXPlant/db/db_backend.h"
#include "AddIn/KXPlant/link/blink_window.h"
#include "AddIn/KXPlant/link/entity_context.h"

#include "host/db/database.h"
#include "host/db/entity.h"
#include "host/editor/context_menus.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"
#include "host/editor/editor_reactors.h"

namespace kxplant {

namespace {

bool Load(void* appId)
{
    ModuleState& state = PlantState();
    state.contextMenu = std::make_unique<CFMEntityContext>();
    (void)host::AddObjectContextMenu(host::Entity::Type(), state.contextMenu.get(), appId);
    state.editorReactor = std::make_unique<CFMEditorReactor>();
    host::AddEditorReactor(state.editorReactor.get());
    TakeHandOverAtLoad();
    db::KeepPostgresClientLoaded();
    return true;
}

void Unload()
{
    ModuleState& state = PlantState();
    if (state.contextMenu)
        (void)host::RemoveObjectContextMenu(host::Entity::Type(), state.contextMenu.get());
    if (state.editorReactor)
        host::RemoveEditorReactor(state.editorReactor.get());
    for (host::Document* doc : host::DocumentManager::Get().All())
        if (state.databaseReactor)
            doc->GetDatabase().RemoveReactor(state.databaseReactor.get());
    ResetPlantState();
}

void DrawingLoaded()
{
    ModuleState& state = PlantState();
    host::Document* doc = host::DocumentManager::Get().Current();
    if (doc == nullptr)
        return;
    if (!state.databaseReactor)
        state.databaseReactor = std::make_unique<CFMDatabaseReactor>();
    doc->GetDatabase().AddReactor(state.databaseReactor.get());
}

void DrawingUnloading()
{
    ModuleState& state = PlantState();
    host::DocumentManager& documents = host::DocumentManager::Get();
    host::Document* doc = documents.Current();
    if (doc != nullptr && state.databaseReactor)
        doc->GetDatabase().RemoveReactor(state.databaseReactor.get());
    // The closing drawing is still listed: it was the last when it is the only one.
    if (documents.All().size() <= 1)
        state.databaseReactor.reset();
}

}  // namespace

extern const kxaddin::AddInHooks kPlantHooks = {
    .load = Load,
    .unload = Unload,
    .drawingLoaded = DrawingLoaded,
    .drawingUnloading = DrawingUnloading,
};

}  // namespace kxplant
