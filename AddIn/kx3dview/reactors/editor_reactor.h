// EditorReactor: the 3D view's one reactor on the host's editor. It gives every plan drawing that
// is opened or imported its DatabaseReactor, redraws the 3D windows of changed drawings after
// each command, purges unreferenced 3D block definitions before a save, retitles a drawing's 3D
// window after a save under a name, and tidies up when a drawing closes. The 3D document is
// never watched: closing it only makes the add-in forget it. Main thread only.
#pragma once

#include "AddIn/kx3dview/reactors/database_reactor.h"

#include "host/editor/editor_reactors.h"

#include <memory>
#include <vector>

namespace kx3d {

class EditorReactor : public host::EditorReactor, public host::TypedObject {
public:
    // With autoAttach: registered with the editor, and the current document's drawing watched.
    explicit EditorReactor(bool autoAttach);
    // Detaches, then deletes every database reactor (each leaves its drawing).
    ~EditorReactor() override;
    EditorReactor(const EditorReactor&) = delete;
    EditorReactor& operator=(const EditorReactor&) = delete;

    // "EditorReactor", registered in the host's class dictionary on first use.
    static const host::ClassInfo& Type();
    const host::ClassInfo& Class() const override { return Type(); }

    void OnInitialDwgOpenComplete(host::Database& db) override;
    void OnDxfInComplete(host::Database& db) override;
    void OnBeginSave(host::Database& db, std::wstring_view path) override;
    void OnSaveComplete(host::Database& db, std::wstring_view path) override;
    void OnCommandEnded(std::wstring_view globalName) override;
    void OnCommandCancelled(std::wstring_view globalName) override;
    void OnBeginClose(host::Database& db) override;

    void attach();
    void detach();
    bool isAttached() const { return m_attached; }

    // Watches the database unless it is null or watched already.
    void addDatabaseReactor(host::Database* db);
    // The index of the reactor watching the database, or -1.
    int findDatabaseReactor(const host::Database* db) const;
    // The watched drawings' reactors, in the order they were added.
    const std::vector<std::unique_ptr<DatabaseReactor>>& databaseReactors() const
    {
        return m_databaseReactors;
    }
    // Deletes every database reactor, each removed from its drawing.
    void removeDatabaseReactors();

private:
    void RedrawChangedWindows();

    bool m_attached = false;
    std::vector<std::unique_ptr<DatabaseReactor>> m_databaseReactors;
};

}  // namespace kx3d
