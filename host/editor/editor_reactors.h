// Editor reactors: plug-ins hear commands start and end, system variables change, drawings save
// and close. Host commands fire them like plug-in commands. Names given are global names.
#pragma once

#include "host/base/modules.h"
#include "host/db/fwd.h"
#include "host/export.h"

#include <cstddef>
#include <string_view>

namespace host {

class HOST_API EditorReactor {
public:
    virtual ~EditorReactor();

    virtual void OnCommandWillStart(std::wstring_view globalName);
    virtual void OnCommandEnded(std::wstring_view globalName);
    virtual void OnCommandCancelled(std::wstring_view globalName);
    virtual void OnCommandFailed(std::wstring_view globalName);
    // A word typed at the command prompt that names no command, as typed.
    virtual void OnUnknownCommand(std::wstring_view name);
    virtual void OnSysVarWillChange(std::wstring_view name);
    // success: whether the new value was taken.
    virtual void OnSysVarChanged(std::wstring_view name, bool success);
    virtual void OnBeginSave(Database& db, std::wstring_view path);
    // path: the file written; empty when saving failed.
    virtual void OnSaveComplete(Database& db, std::wstring_view path);
    virtual void OnBeginClose(Database& db);
    virtual void OnEndDwgOpen(std::wstring_view path);
    // A drawing became a document: after an open, once its file was read, and after a new
    // drawing was made.
    virtual void OnInitialDwgOpenComplete(Database& db);
    virtual void OnPickFirstModified();
    // Expressions queued for the host's interpreter, first words of the expression.
    virtual void OnLispWillStart(std::wstring_view firstLine);
    virtual void OnLispEnded();
    virtual void OnLispCancelled();
    virtual void OnBeginQuit();
    virtual void OnQuitWillStart();
    // A DXF file was read into the database: a drawing opened from its file (every drawing file
    // is DXF here), before OnInitialDwgOpenComplete.
    virtual void OnDxfInComplete(Database& db);
};

// Not owned; adding one twice keeps one. A reactor may remove itself while it is called.
HOST_API void AddEditorReactor(EditorReactor* reactor);
HOST_API void RemoveEditorReactor(EditorReactor* reactor);
// Removes the reactors whose class the module defines (one about to be unloaded); how many.
HOST_API std::size_t RemoveEditorReactorsOf(ModuleHandle module);

namespace detail {
// Calls f(reactor) for each reactor added, in the order added; reactors removed meanwhile are
// skipped.
HOST_API void ForEachEditorReactorImpl(void (*call)(EditorReactor&, void*), void* context);
template <class F>
void ForEachEditorReactor(F&& f)
{
    ForEachEditorReactorImpl([](EditorReactor& r, void* c) { (*static_cast<F*>(c))(r); }, &f);
}
}  // namespace detail

}  // namespace host
