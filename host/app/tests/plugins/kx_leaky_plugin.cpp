// A plug-in for the tests only: it registers commands in two groups, a command with its own
// menu, object and default context menus, editor, document and database reactors, a selection
// filter, an input-point monitor and filter, a window-message filter and a double-click handler,
// and takes none of them back, so that the host has to. Built a second time with
// KX_LEAKY_REFUSES, it refuses to start after registering all of it.
#include "host/db/database.h"
#include "host/db/entity.h"
#include "host/db/reactors.h"
#include "host/editor/command_line.h"
#include "host/editor/command_stack.h"
#include "host/editor/context_menus.h"
#include "host/editor/document_manager.h"
#include "host/editor/double_click.h"
#include "host/editor/editor_reactors.h"
#include "host/editor/input_points.h"
#include "host/editor/plugin.h"
#include "host/editor/selection_filter.h"
#include "host/ui/menu.h"
#include "host/ui/message_filters.h"

namespace {

using namespace host;

class LeakyMenu : public ContextMenuSource {
public:
    LeakyMenu() { m_menu.AddItem(40, L"Leaky item"); }
    Menu* GetMenu() override { return &m_menu; }
    void OnCommand(unsigned) override { Print(L"KX_LEAKY: item chosen"); }

private:
    Menu m_menu;
};

class LeakyEditorReactor : public EditorReactor {
public:
    void OnCommandWillStart(std::wstring_view name) override
    {
        Print(L"KX_LEAKY: heard " + std::wstring(name));
    }
};

class LeakyDocumentReactor : public DocumentManagerReactor {
public:
    void OnBecameCurrent(Document&) override { Print(L"KX_LEAKY: current"); }
};

class LeakyDoubleClick : public DoubleClickHandler {
public:
    void StartEdit(Entity&, const Point3d&) override { Print(L"KX_LEAKY: double click"); }
    void FinishEdit() override {}
};

class LeakyDatabaseReactor : public DatabaseReactor {
public:
    void OnObjectAppended(const Database&, const DbObject&) override
    {
        Print(L"KX_LEAKY: appended");
    }
};

class LeakySelectionFilter : public SelectionFilter {
public:
    void OnSelectionEnd(Status, unsigned, SelectionService&, SelectionSetName) override
    {
        Print(L"KX_LEAKY: selection");
    }
};

class LeakyMonitor : public InputPointMonitor {
public:
    void Monitor(const InputPoint&, std::wstring& tooltip) override { tooltip = L"KX_LEAKY"; }
};

class LeakyPointFilter : public InputPointFilter {
public:
    Status Process(const InputPoint&, Point3d&, bool&, bool&) override
    {
        Print(L"KX_LEAKY: point");
        return Status::Ok;
    }
};

void WatchMessages(const Message&) {}

// Static storage: alive until the module goes, after the host has dropped them.
LeakyMenu commandMenu, objectMenu, defaultMenu;
LeakyEditorReactor editorReactor;
LeakyDocumentReactor documentReactor;
LeakyDatabaseReactor databaseReactor;
LeakySelectionFilter selectionFilter;
LeakyMonitor monitor;
LeakyPointFilter pointFilter;

class LeakyApp : public PlugInApp {
public:
    EntryResult OnInit(void* appId) override
    {
        const auto say = [](const wchar_t* text) { return [text] { Print(text); }; };
        (void)CommandStack::Get().Add(L"LEAKA", L"KXLEAKYONE", L"", CommandFlags::Modal,
                                      say(L"KX_LEAKY: one"), &commandMenu);
        (void)CommandStack::Get().Add(L"LEAKB", L"KXLEAKYTWO", L"", CommandFlags::Modal,
                                      say(L"KX_LEAKY: two"));
        (void)AddObjectContextMenu(Entity::Type(), &objectMenu, appId);
        (void)AddDefaultContextMenu(&defaultMenu, appId, L"Leaky");
        AddEditorReactor(&editorReactor);
        DocumentManager::Get().AddReactor(&documentReactor);
        if (Document* doc = DocumentManager::Get().Current())
            doc->GetDatabase().AddReactor(&databaseReactor);
        (void)AddSelectionFilter(&selectionFilter);
        (void)InputPoints().AddMonitor(&monitor);
        (void)InputPoints().RegisterFilter(&pointFilter);
        (void)AddWindowMessageFilter(WatchMessages);
        AddDoubleClickHandler(Entity::Type(), std::make_shared<LeakyDoubleClick>());
        SetUnloadable(appId);
#ifdef KX_LEAKY_REFUSES
        return EntryResult::Error;
#else
        return EntryResult::Ok;
#endif
    }
};

}  // namespace

extern "C" [[gnu::visibility("default")]] int HostModuleEntry(int message, void* appId)
{
    static LeakyApp app;
    return host::RunEntry(app, message, appId);
}

extern "C" [[gnu::visibility("default")]] int HostModuleApiVersion()
{
    return host::kHostModuleApiVersion;
}
