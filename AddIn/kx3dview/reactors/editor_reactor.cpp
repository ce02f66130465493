/*
 * Turns the host's editor events into work on the watched drawings. Open and import events add a
 * DatabaseReactor to the list and a close event removes it. Between the two, those reactors mark
 * changes, and the end or cancel of a command triggers the redraw. The open and save handlers
 * first test for the 3D document's drawing and leave it alone.
 */
#include "AddIn/kx3dview/reactors/editor_reactor.h"

#include "AddIn/kx3dview/context/separate_document.h"
#include "AddIn/kx3dview/document/model_document.h"
#include "AddIn/kx3dview/frame/frame_window.h"

#include "host/editor/document.h"
#include "host/editor/document_manager.h"

#include <string>

namespace kx3d {

namespace {

// The 3D document's drawing, also while it is being made (before it is remembered).
bool IsModelDocumentDatabase(const host::Database& db)
{
    // While Creating3dDocument() holds, the answer is true for whatever database is passed, since
    // the new drawing cannot be told by identity yet.
    return Creating3dDocument() || IsSeparate3dDocumentDatabase(db);
}

}  // namespace

const host::ClassInfo& EditorReactor::Type()
{
    // Not creatable through the dictionary: a creator would outlive the module's unload.
    static const host::ClassInfo& type =
        host::ClassInfo::Register({L"EditorReactor", L"", &host::TypedObject::Type(), nullptr});
    return type;
}

EditorReactor::EditorReactor(bool autoAttach)
{
    (void)Type();
    if (!autoAttach)
        return;
    attach();
    // A drawing that is already current is put through the open handler by hand, so it passes the
    // same 3D document test as later ones.
    if (host::Document* doc = host::DocumentManager::Get().Current())
        OnInitialDwgOpenComplete(doc->GetDatabase());
}

EditorReactor::~EditorReactor()
{
    // Leaving the editor first means that no open event can add a reactor while the list is being
    // emptied.
    detach();
    removeDatabaseReactors();
}

void EditorReactor::attach()
{
    // A repeated attach removes the earlier registration first, so the reactor is registered once.
    detach();
    host::AddEditorReactor(this);
    m_attached = true;
}

void EditorReactor::detach()
{
    if (!m_attached)
        return;
    host::RemoveEditorReactor(this);
    m_attached = false;
}

void EditorReactor::addDatabaseReactor(host::Database* db)
{
    // The open and import events may both name the same drawing; this test keeps it to one
    // reactor, so a change is not reported twice.
    if (db == nullptr || findDatabaseReactor(db) >= 0)
        return;
    m_databaseReactors.push_back(std::make_unique<DatabaseReactor>(db));
}

int EditorReactor::findDatabaseReactor(const host::Database* db) const
{
    for (std::size_t i = 0; i < m_databaseReactors.size(); ++i)
        if (m_databaseReactors[i]->attachedDatabase() == db)
            return static_cast<int>(i);
    return -1;
}

void EditorReactor::removeDatabaseReactors()
{
    m_databaseReactors.clear();
}

void EditorReactor::OnInitialDwgOpenComplete(host::Database& db)
{
    if (!IsModelDocumentDatabase(db))
        addDatabaseReactor(&db);
}

void EditorReactor::OnDxfInComplete(host::Database& db)
{
    OnInitialDwgOpenComplete(db);
}

void EditorReactor::OnBeginSave(host::Database& db, std::wstring_view)
{
    if (!IsModelDocumentDatabase(db))
        OnDrawingSaving(db);
}

void EditorReactor::OnSaveComplete(host::Database& db, std::wstring_view path)
{
    // A save without a path gives no name to pass on, so it is skipped.
    if (!IsModelDocumentDatabase(db) && !path.empty())
        On3dDrawingSaved(db, std::wstring(path));
}

void EditorReactor::OnCommandEnded(std::wstring_view)
{
    RedrawChangedWindows();
}

void EditorReactor::OnCommandCancelled(std::wstring_view)
{
    RedrawChangedWindows();
}

void EditorReactor::RedrawChangedWindows()
{
    if (host::DocumentManager::Get().Current() != nullptr)
        Refresh3dWindows();
}

void EditorReactor::OnBeginClose(host::Database& db)
{
    if (IsSeparate3dDocumentDatabase(db)) {
        RememberSeparate3dDocument(nullptr);
    } else {
        On3dDrawingClosing(db);
    }
    // No reactor outlives its drawing (the 3D document's gets none, but it may have been a
    // plan drawing before it was remembered).
    const int index = findDatabaseReactor(&db);
    // Erasing destroys the reactor, whose destructor detaches it from the drawing. Later entries
    // move down by one, so an index found earlier must not be reused.
    if (index >= 0)
        m_databaseReactors.erase(m_databaseReactors.begin() + index);
}

}  // namespace kx3d
