// The loaded plug-ins, their entry messages, and the document events turned into drawing messages.
#include "host/editor/plugin.h"

#include "host/base/format.h"
#include "host/base/paths.h"
#include "host/base/status.h"
#include "host/base/text.h"
#include "host/db/reactors.h"
#include "host/editor/command_stack.h"
#include "host/editor/context_menus.h"
#include "host/editor/document_manager.h"
#include "host/editor/double_click.h"
#include "host/editor/editor_reactors.h"
#include "host/editor/input_points.h"
#include "host/editor/lisp_functions.h"
#include "host/editor/selection_filter.h"
#include "host/ui/message_filters.h"

#include <algorithm>
#include <exception>
#include <string>
#include <vector>

namespace host {
namespace {

using EntryFunction = int (*)(int message, void* appId);

// A small record that can be copied freely. Code that calls the entry works on a copy wherever the
// call might change the registry's vector and move or remove its elements.
struct LoadedPlugIn {
    ModuleHandle module{};
    std::wstring fileName{};
    EntryFunction entry = nullptr;
    // UnloadPlugIn refuses until this is set; UnloadAllPlugIns does not look at it.
    bool unloadable = false;
    bool multiDocumentAware = false;
};

// A stack rather than a single value, because one plug-in's entry can lead to a call into
// another's.
std::vector<ModuleHandle>& ServedModules()
{
    static std::vector<ModuleHandle> served;
    return served;
}

// Calls the plug-in's entry with the plug-in marked as served.
int Send(const LoadedPlugIn& p, EntryMessage message)
{
    // Scope-bound, so the mark is removed even if the entry throws.
    const detail::ServingModule serving(p.module);
    return p.entry(static_cast<int>(message), p.module.m_impl);
}

// Accepts both separators: "C:/tools\Sample.dll" gives "Sample.dll", and a bare name comes back
// whole.
std::wstring FileNameOf(std::wstring_view path)
{
    const std::size_t slash = path.find_last_of(L"/\\");
    return std::wstring(slash == std::wstring_view::npos ? path : path.substr(slash + 1));
}

// Turns document events into drawing messages. A new document is announced with LoadDrawing
// once it is current, so the plug-in finds it as the current document.
class PlugInRegistry : public DocumentManagerReactor {
public:
    ~PlugInRegistry() override;

    std::vector<LoadedPlugIn> plugIns;

    // Compares only the last path component, ignoring case, so files of the same name in different
    // folders count as one plug-in. The pointer is good only until the vector next changes.
    LoadedPlugIn* Find(std::wstring_view fileName)
    {
        const std::wstring name = FileNameOf(fileName);
        for (LoadedPlugIn& p : plugIns)
            if (CompareCaseless(p.fileName, name) == 0)
                return &p;
        return nullptr;
    }
    LoadedPlugIn* FindApp(void* appId)
    {
        for (LoadedPlugIn& p : plugIns)
            if (p.module.m_impl == appId)
                return &p;
        return nullptr;
    }

    // Sends to every plug-in in load order; one may unload meanwhile, so handles are copied.
    void Broadcast(EntryMessage message)
    {
        // Each handle is looked up again before sending, so a plug-in unloaded by an earlier
        // recipient is skipped. One loaded during the broadcast is not in the snapshot and does
        // not get this message.
        std::vector<LoadedPlugIn> snapshot = plugIns;
        for (const LoadedPlugIn& p : snapshot)
            if (FindApp(p.module.m_impl) != nullptr)
                (void)Send(p, message);
    }

    void Watch(bool on)
    {
        // Keeps the reactor from being added twice: LoadPlugIn turns watching on after each
        // successful load, while Forget turns it off only when the last plug-in goes.
        if (on == m_watching)
            return;
        m_watching = on;
        if (on)
            DocumentManager::Get().AddReactor(this);
        else
            DocumentManager::Get().RemoveReactor(this);
    }

    // Only queued here; OnBecameCurrent sends the LoadDrawing. OnToBeDestroyed takes the pointer
    // out again if the document closes first, so no dangling entry stays behind.
    void OnCreated(Document& doc) override { m_announce.push_back(&doc); }
    void OnToBeDestroyed(Document& doc) override
    {
        const auto pending = std::find(m_announce.begin(), m_announce.end(), &doc);
        if (pending != m_announce.end()) {
            m_announce.erase(pending);  // never current: nobody heard of it
            return;
        }
        // The closing drawing is made current for UnloadDrawing when it is not.
        auto& manager = DocumentManager::Get();
        Document* current = manager.Current();
        if (current != &doc && current != nullptr) {
            // Keeps the two switches below from being broadcast as DocumentBecameCurrent. The
            // previous document is made current again before the flag is cleared.
            m_quiet = true;
            (void)manager.SetCurrent(doc, false);
            Broadcast(EntryMessage::UnloadDrawing);
            (void)manager.SetCurrent(*current, false);
            m_quiet = false;
            return;
        }
        Broadcast(EntryMessage::UnloadDrawing);
    }
    void OnBecameCurrent(Document& doc) override
    {
        if (m_quiet)
            return;
        // The first time a queued document becomes current, plug-ins get LoadDrawing and then
        // DocumentBecameCurrent; later switches send only the second.
        const auto pending = std::find(m_announce.begin(), m_announce.end(), &doc);
        if (pending != m_announce.end()) {
            m_announce.erase(pending);
            Broadcast(EntryMessage::LoadDrawing);
        }
        Broadcast(EntryMessage::DocumentBecameCurrent);
    }

    // LoadDrawing to one plug-in for each open document, the current one last.
    void AnnounceOpenDocuments(const LoadedPlugIn p)
    {
        // The record is taken by value because the entry calls below may load or unload plug-ins,
        // which would invalidate a reference into the vector.
        auto& manager = DocumentManager::Get();
        Document* current = manager.Current();
        m_quiet = true;
        for (Document* doc : manager.All()) {
            if (doc == current)
                continue;
            (void)manager.SetCurrent(*doc, false);
            (void)Send(p, EntryMessage::LoadDrawing);
        }
        // Going last also leaves the user's document current again once the round is over.
        if (current != nullptr) {
            (void)manager.SetCurrent(*current, false);
            (void)Send(p, EntryMessage::LoadDrawing);
        }
        m_quiet = false;
    }

private:
    bool m_watching = false;
    bool m_quiet = false;  // current changes of our own are not news
    std::vector<Document*> m_announce;
};

PlugInRegistry::~PlugInRegistry() = default;

PlugInRegistry& Registry()
{
    // Never destroyed: plug-ins may still be loaded while static objects go.
    static auto* registry = new PlugInRegistry;
    return *registry;
}

// Removes only the record, and with the last one the document watch. Dropping registrations and
// unloading the module are left to the caller. Pointers obtained from Find or FindApp are invalid
// afterwards.
void Forget(ModuleHandle module)
{
    auto& list = Registry().plugIns;
    list.erase(std::remove_if(list.begin(), list.end(),
                              [&](const LoadedPlugIn& p) { return p.module == module; }),
               list.end());
    if (list.empty())
        Registry().Watch(false);
}

}  // namespace

PlugInApp::~PlugInApp() = default;
// The defaults answer Ok so that a plug-in overrides only what it needs. For Init and Unload the
// answer matters: anything but Ok makes LoadPlugIn or UnloadPlugIn refuse.
EntryResult PlugInApp::OnInit(void*) { return EntryResult::Ok; }
EntryResult PlugInApp::OnUnload(void*) { return EntryResult::Ok; }
EntryResult PlugInApp::OnLoadDrawing(void*) { return EntryResult::Ok; }
EntryResult PlugInApp::OnUnloadDrawing(void*) { return EntryResult::Ok; }
EntryResult PlugInApp::OnInvokeFunction(void*) { return EntryResult::Ok; }
EntryResult PlugInApp::OnPreQuit(void*) { return EntryResult::Ok; }
EntryResult PlugInApp::OnDocumentBecameCurrent(void*) { return EntryResult::Ok; }

// Maps a message number to the matching method and stops exceptions from leaving the plug-in's
// entry. A throw is logged and becomes EntryResult::Error, so a throwing OnInit counts as a
// refusal to load. A number that matches no case calls nothing and returns Ok.
int RunEntry(PlugInApp& app, int message, void* appId)
{
    try {
        EntryResult result = EntryResult::Ok;
        switch (static_cast<EntryMessage>(message)) {
            case EntryMessage::Init: result = app.OnInit(appId); break;
            case EntryMessage::Unload: result = app.OnUnload(appId); break;
            case EntryMessage::LoadDrawing: result = app.OnLoadDrawing(appId); break;
            case EntryMessage::UnloadDrawing: result = app.OnUnloadDrawing(appId); break;
            case EntryMessage::InvokeFunction: result = app.OnInvokeFunction(appId); break;
            case EntryMessage::PreQuit: result = app.OnPreQuit(appId); break;
            case EntryMessage::DocumentBecameCurrent:
                result = app.OnDocumentBecameCurrent(appId);
                break;
        }
        return static_cast<int>(result);
    } catch (const std::exception& e) {
        LogLine(Format(L"plug-in entry, message %d: %S", message, e.what()));
    } catch (...) {
        LogLine(Format(L"plug-in entry, message %d: failed", message));
    }
    return static_cast<int>(EntryResult::Error);
}

Result<ModuleHandle> LoadPlugIn(const std::filesystem::path& path)
{
    const std::wstring shown = PathToText(path);
    auto& registry = Registry();
    // Loading a plug-in twice returns the existing handle, with no second Init.
    if (LoadedPlugIn* loaded = registry.Find(shown); loaded != nullptr)
        return loaded->module;
    auto module = LoadModule(path);
    if (!module)
        return module.error();
    // There is no record yet at this point, so failure has only the module to release.
    auto entry = FindExportAs<EntryFunction>(*module, "HostModuleEntry");
    if (entry == nullptr) {
        (void)UnloadModule(*module);
        return Error{Status::InvalidInput, shown + L": no HostModuleEntry export"};
    }
    // Listed before Init, so the plug-in can call SetUnloadable and the like while it starts.
    registry.plugIns.push_back(LoadedPlugIn{*module, FileNameOf(shown), entry});
    // A plug-in may have registered commands or reactors before refusing. These are dropped while
    // its module is still loaded, because afterwards they would point into code that is gone. No
    // Unload message is sent to it.
    if (Send(registry.plugIns.back(), EntryMessage::Init) != static_cast<int>(EntryResult::Ok)) {
        (void)detail::DropRegistrationsOf(*module, FileNameOf(shown));
        Forget(*module);
        (void)UnloadModule(*module);
        return Error{Status::Refused, shown + L": refused to load"};
    }
    // Comes after Init, so a plug-in loaded on its own gets no document events until it has
    // accepted loading. Documents already open are then made known by the next call.
    registry.Watch(true);
    registry.AnnounceOpenDocuments(registry.plugIns.back());
    return *module;
}

// KeyNotFound means no such plug-in is loaded. Refused means either that it never called
// SetUnloadable or that it answered Unload with something other than Ok; in both cases it stays
// loaded and listed.
Status UnloadPlugIn(std::wstring_view fileName)
{
    LoadedPlugIn* found = Registry().Find(fileName);
    if (found == nullptr)
        return Status::KeyNotFound;
    if (!found->unloadable)
        return Status::Refused;
    // Copied because the Unload call may change the vector and leave the found pointer dangling.
    const LoadedPlugIn p = *found;
    if (Send(p, EntryMessage::Unload) != static_cast<int>(EntryResult::Ok))
        return Status::Refused;
    (void)detail::DropRegistrationsOf(p.module, p.fileName);
    // The record goes before the module, so no later broadcast can reach an entry function that is
    // no longer mapped.
    Forget(p.module);
    return UnloadModule(p.module);
}

// The id is the one passed to the entry, the module's m_impl. It already works during Init because
// the record is added beforehand; an unknown id is ignored.
void SetUnloadable(void* appId)
{
    if (LoadedPlugIn* p = Registry().FindApp(appId))
        p->unloadable = true;
}

void SetMultiDocumentAware(void* appId)
{
    if (LoadedPlugIn* p = Registry().FindApp(appId))
        p->multiDocumentAware = true;
}

// An unknown id answers false, the same as a plug-in that never declared itself aware.
bool IsMultiDocumentAware(void* appId)
{
    const LoadedPlugIn* p = Registry().FindApp(appId);
    return p != nullptr && p->multiDocumentAware;
}

ModuleHandle FindPlugIn(std::wstring_view fileName)
{
    const LoadedPlugIn* p = Registry().Find(fileName);
    return p != nullptr ? p->module : ModuleHandle{};
}

// The innermost plug-in being called. If A's entry leads to a call into B, this gives B until that
// call returns and then A again; outside any served call it gives an empty handle.
ModuleHandle detail::ModuleBeingServed()
{
    const auto& served = ServedModules();
    return served.empty() ? ModuleHandle{} : served.back();
}

detail::ServingModule::ServingModule(ModuleHandle module)
{
    ServedModules().push_back(module);
}

detail::ServingModule::~ServingModule()
{
    ServedModules().pop_back();
}

// Answers Error when the plug-in is no longer listed. The entry is called through a copy, since
// the function invoked may itself change the list.
int detail::SendInvokeFunction(ModuleHandle module)
{
    const LoadedPlugIn* p = Registry().FindApp(module.m_impl);
    if (p == nullptr)
        return static_cast<int>(EntryResult::Error);
    const LoadedPlugIn copy = *p;
    return Send(copy, EntryMessage::InvokeFunction);
}

// Removes what the plug-in registered with the host and returns how many items that was. It must
// run before the module is unloaded.
std::size_t detail::DropRegistrationsOf(ModuleHandle module, std::wstring_view fileName)
{
    if (!module)
        return 0;
    // Commands and LISP functions count towards the total but do not appear in the log line below.
    const std::size_t commands = CommandStack::Get().RemoveOwnedBy(module) +
                                 detail::DropLispFunctionsOf(module.m_impl);
    void* appId = module.m_impl;  // a plug-in's application id is its module
    struct Leftover {
        std::size_t count;
        const wchar_t* one;
        const wchar_t* many;
    };
    // The removals happen here, while the array is being initialised, from top to bottom; the loop
    // afterwards only counts and reports. A new kind of registration needs just one more row.
    const Leftover leftovers[] = {
        {RemoveContextMenusOf(module, appId), L"context menu", L"context menus"},
        {RemoveEditorReactorsOf(module), L"editor reactor", L"editor reactors"},
        {DocumentManager::Get().RemoveReactorsOf(module), L"document reactor",
         L"document reactors"},
        {RemoveDatabaseReactorsOf(module), L"database reactor", L"database reactors"},
        {RemoveSelectionFiltersOf(module), L"selection filter", L"selection filters"},
        {RemoveInputPointWatchersOf(module), L"input-point monitor or filter",
         L"input-point monitors and filters"},
        {RemoveWindowMessageFiltersOf(module), L"window-message filter", L"window-message filters"},
        {RemoveDoubleClickHandlersOf(module), L"double-click handler", L"double-click handlers"},
    };
    std::wstring said;
    std::size_t total = commands;
    for (const Leftover& l : leftovers) {
        if (l.count == 0)
            continue;
        total += l.count;
        // One context menu and two database reactors read "1 context menu, 2 database reactors";
        // kinds with a count of zero are left out.
        said += Format(L"%s%d %s", said.empty() ? L"" : L", ", static_cast<int>(l.count),
                       l.count == 1 ? l.one : l.many);
    }
    if (!said.empty())
        LogLine(std::wstring(fileName) + L": removed at unload: " + said);
    return total;
}

// The answers are discarded, so a plug-in cannot hold up quitting through its result.
void SendPreQuit()
{
    Registry().Broadcast(EntryMessage::PreQuit);
}

void UnloadAllPlugIns()
{
    auto& list = Registry().plugIns;
    // Works from the last loaded to the first, ignoring both the unloadable flag and the answer to
    // Unload. The list is read afresh on each turn and Forget removes the record, so the loop ends
    // even if a plug-in's Unload takes others out of the list.
    while (!list.empty()) {
        const LoadedPlugIn p = list.back();
        (void)Send(p, EntryMessage::Unload);
        (void)detail::DropRegistrationsOf(p.module, p.fileName);
        Forget(p.module);
        (void)UnloadModule(p.module);
    }
}

}  // namespace host
