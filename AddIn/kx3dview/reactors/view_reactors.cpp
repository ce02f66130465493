/*
 * Keeps the add-in's EditorReactor in one function-local pointer and makes, feeds and deletes it
 * there. Before creation and after deletion the pointer is null, and then announcing does nothing.
 */
#include "AddIn/kx3dview/reactors/view_reactors.h"

#include "AddIn/kx3dview/reactors/editor_reactor.h"

#include "host/editor/document.h"
#include "host/editor/document_manager.h"

#include <memory>

namespace kx3d {

namespace {

std::unique_ptr<EditorReactor>& TheEditorReactor()
{
    static std::unique_ptr<EditorReactor> reactor;
    return reactor;
}

}  // namespace

void CreateViewEditorReactor()
{
    if (TheEditorReactor() == nullptr)
        TheEditorReactor() = std::make_unique<EditorReactor>(true);
}

void AnnounceCurrentDrawing()
{
    host::Document* doc = host::DocumentManager::Get().Current();
    // Announcing a drawing that is already watched adds nothing, because addDatabaseReactor skips
    // known databases.
    if (TheEditorReactor() != nullptr && doc != nullptr)
        TheEditorReactor()->OnInitialDwgOpenComplete(doc->GetDatabase());
}

void DeleteViewEditorReactor()
{
    std::unique_ptr<EditorReactor>& reactor = TheEditorReactor();
    if (reactor == nullptr)
        return;
    reactor->removeDatabaseReactors();
    // The pointer is null afterwards, so a later CreateViewEditorReactor can make a new one.
    reactor.reset();
}

EditorReactor* ViewEditorReactor()
{
    return TheEditorReactor().get();
}

}  // namespace kx3d
