// The list of editor reactors and their empty default callbacks.
#include "host/editor/editor_reactors.h"

#include "host/base/process_state.h"

#include <algorithm>
#include <vector>

namespace host {

namespace {
std::vector<EditorReactor*>& Reactors()
{
    static std::vector<EditorReactor*> reactors;
    return reactors;
}
}  // namespace

EditorReactor::~EditorReactor()
{
    RemoveEditorReactor(this);
}

void EditorReactor::OnCommandWillStart(std::wstring_view) {}
void EditorReactor::OnCommandEnded(std::wstring_view) {}
void EditorReactor::OnCommandCancelled(std::wstring_view) {}
void EditorReactor::OnCommandFailed(std::wstring_view) {}
void EditorReactor::OnUnknownCommand(std::wstring_view) {}
void EditorReactor::OnSysVarWillChange(std::wstring_view) {}
void EditorReactor::OnSysVarChanged(std::wstring_view, bool) {}
void EditorReactor::OnBeginSave(Database&, std::wstring_view) {}
void EditorReactor::OnSaveComplete(Database&, std::wstring_view) {}
void EditorReactor::OnBeginClose(Database&) {}
void EditorReactor::OnEndDwgOpen(std::wstring_view) {}
void EditorReactor::OnInitialDwgOpenComplete(Database&) {}
void EditorReactor::OnPickFirstModified() {}
void EditorReactor::OnLispWillStart(std::wstring_view) {}
void EditorReactor::OnLispEnded() {}
void EditorReactor::OnLispCancelled() {}
void EditorReactor::OnBeginQuit() {}
void EditorReactor::OnQuitWillStart() {}
void EditorReactor::OnDxfInComplete(Database&) {}

void AddEditorReactor(EditorReactor* reactor)
{
    auto& list = Reactors();
    if (reactor != nullptr && std::find(list.begin(), list.end(), reactor) == list.end())
        list.push_back(reactor);
}

void RemoveEditorReactor(EditorReactor* reactor)
{
    auto& list = Reactors();
    list.erase(std::remove(list.begin(), list.end(), reactor), list.end());
}

std::size_t RemoveEditorReactorsOf(ModuleHandle module)
{
    if (!module)
        return 0;
    return std::erase_if(Reactors(),
                         [&](EditorReactor* r) { return ModuleOfClass(*r) == module; });
}

namespace detail {
void ForEachEditorReactorImpl(void (*call)(EditorReactor&, void*), void* context)
{
    // A copy, so reactors may add or remove while called; removed ones are not called after.
    const auto snapshot = Reactors();
    for (auto* reactor : snapshot) {
        const auto& live = Reactors();
        if (std::find(live.begin(), live.end(), reactor) != live.end())
            call(*reactor, context);
    }
}
}  // namespace detail

}  // namespace host

void host::state::ResetEditorReactors()
{
    Reactors().clear();
}
