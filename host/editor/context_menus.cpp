#include "host/editor/context_menus.h"

#include "host/db/class_info.h"
#include "host/db/entity.h"
#include "host/db/open.h"
#include "host/editor/command_stack.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"
#include "host/editor/sysvars.h"
#include "host/ui/menu.h"
#include "host/ui/transcript.h"

#include <algorithm>
#include <vector>

namespace host {

ContextMenuSource::~ContextMenuSource() = default;

namespace {

struct Registration {
    const ClassInfo* entityClass = nullptr;  // null: the default menu
    ContextMenuSource* source = nullptr;
    void* appId = nullptr;
    std::wstring appName;
};

std::vector<Registration>& Registrations()
{
    static std::vector<Registration> registrations;
    return registrations;
}

Status Add(Registration registration)
{
    auto& all = Registrations();
    if (registration.source == nullptr)
        return Status::InvalidInput;
    for (const Registration& r : all)
        if (r.entityClass == registration.entityClass && r.source == registration.source)
            return Status::DuplicateKey;
    all.push_back(std::move(registration));
    return Status::Ok;
}

Status Remove(const ClassInfo* entityClass, ContextMenuSource* source)
{
    auto removed = std::erase_if(Registrations(), [&](const Registration& r) {
        return r.entityClass == entityClass && r.source == source;
    });
    return removed > 0 ? Status::Ok : Status::KeyNotFound;
}

// The item InvokeContextMenu offers while a source is asked for its menu.
struct PendingAnswer {
    std::wstring_view itemText;
    bool tracked = false;  // the source showed its own menu
    bool answered = false;
};
PendingAnswer* g_pending = nullptr;

struct ShortcutMenus {
    Menu defaultMenu;
    Menu editMenu;
};

ShortcutMenus& HostMenus()
{
    static ShortcutMenus menus;
    return menus;
}

void RebuildShortcutMenus();

// Built on first use and again before each source is asked.
ShortcutMenus& BuiltHostMenus()
{
    static bool built = false;
    if (!built) {
        built = true;
        RebuildShortcutMenus();
    }
    return HostMenus();
}

// The host's items; ids in the range of the host's own commands. Runs of separators and "$"
// items are as the host's menu customisation leaves them.
void RebuildShortcutMenus()
{
    ShortcutMenus& menus = HostMenus();
    menus.defaultMenu = Menu();
    menus.defaultMenu.AddItem(0xE100, L"繰り返し(&R)");
    menus.defaultMenu.AddItem(0, L"", kMenuSeparator);
    menus.defaultMenu.AddItem(0xE101, L"元に戻す(&U)");
    menus.defaultMenu.AddItem(0xE102, L"やり直し(&D)");
    menus.defaultMenu.AddItem(0, L"", kMenuSeparator);
    menus.defaultMenu.AddItem(0, L"", kMenuSeparator);
    menus.defaultMenu.AddItem(0xE103, L"$M=$(if,$(getvar,cmdactive),,_pan)");
    menus.defaultMenu.AddItem(0xE104, L"画面移動(&A)");
    menus.defaultMenu.AddItem(0xE105, L"ズーム(&Z)");
    menus.defaultMenu.AddItem(0, L"", kMenuSeparator);
    menus.editMenu = Menu();
    menus.editMenu.AddItem(0xE110, L"繰り返し(&R)");
    menus.editMenu.AddItem(0, L"", kMenuSeparator);
    menus.editMenu.AddItem(0xE111, L"削除");
    menus.editMenu.AddItem(0xE112, L"移動(&M)");
    menus.editMenu.AddItem(0xE113, L"複写(&Y)");
    menus.editMenu.AddItem(0, L"", kMenuSeparator);
}

// Offers the item to the sources registered for the class.
bool OfferToSources(const ClassInfo* entityClass, std::wstring_view itemText)
{
    // Copied: a command may add or remove menus.
    const std::vector<Registration> all = Registrations();
    for (const Registration& r : all) {
        if (r.entityClass != entityClass)
            continue;
        RebuildShortcutMenus();
        PendingAnswer pending{itemText};
        g_pending = &pending;
        Menu* menu = r.source->GetMenu();
        g_pending = nullptr;
        if (pending.tracked) {
            if (pending.answered)
                return true;
            continue;
        }
        if (menu == nullptr)
            continue;
        if (auto id = menu->FindCommandByText(itemText)) {
            r.source->OnCommand(static_cast<unsigned>(*id));
            return true;
        }
    }
    return false;
}

// Chooses the item by text, or by id when the text is empty; false when the menu lacks it.
bool Choose(ContextMenuSource& source, std::wstring_view itemText, unsigned commandId)
{
    Menu* menu = source.GetMenu();
    if (menu == nullptr)
        return false;
    if (itemText.empty()) {
        if (commandId == 0 || !menu->FindCommand(static_cast<int>(commandId)))
            return false;
        source.OnCommand(commandId);
        return true;
    }
    if (auto id = menu->FindCommandByText(itemText)) {
        source.OnCommand(static_cast<unsigned>(*id));
        return true;
    }
    return false;
}

// The menu of the innermost running command of the current document that has one; null when
// there is no document or no such command.
ContextMenuSource* InnermostCommandMenuSource()
{
    Document* doc = DocumentManager::Get().Current();
    if (doc == nullptr)
        return nullptr;
    const auto running = doc->ActiveCommands();
    for (auto name = running.rbegin(); name != running.rend(); ++name)
        if (const CommandSpec* spec = CommandStack::Get().Find(*name);
            spec != nullptr && spec->menu != nullptr)
            return spec->menu;
    return nullptr;
}

}  // namespace

Menu* HostShortcutMenu(ShortcutMenuMode mode)
{
    const int bit = mode == ShortcutMenuMode::Default ? 1 : 2;
    if ((GetVarInt(L"SHORTCUTMENU") & bit) == 0)
        return nullptr;
    ShortcutMenus& menus = BuiltHostMenus();
    return mode == ShortcutMenuMode::Default ? &menus.defaultMenu : &menus.editMenu;
}

int TrackOwnContextMenu(const Menu& menu, WindowHandle owner)
{
    if (g_pending == nullptr || g_pending->tracked)
        return TrackPopup(menu, LastMessagePos(), owner, kTrackReturnCommand);
    g_pending->tracked = true;
    const auto id = menu.FindCommandByText(g_pending->itemText);
    Transcript::Get().AddLine(id ? L"menu: " + std::wstring(g_pending->itemText) + L" (" +
                                       std::to_wstring(*id) + L")"
                                 : std::wstring(L"menu: cancel"));
    g_pending->answered = id.has_value();
    return id.value_or(0);
}

Status AddObjectContextMenu(const ClassInfo& entityClass, ContextMenuSource* source, void* appId)
{
    return Add({&entityClass, source, appId, {}});
}

Status RemoveObjectContextMenu(const ClassInfo& entityClass, ContextMenuSource* source)
{
    return Remove(&entityClass, source);
}

Status AddDefaultContextMenu(ContextMenuSource* source, void* appId, std::wstring appName)
{
    return Add({nullptr, source, appId, std::move(appName)});
}

Status RemoveDefaultContextMenu(ContextMenuSource* source)
{
    return Remove(nullptr, source);
}

Status InvokeContextMenu(ObjectId entityId, std::wstring_view itemText)
{
    if (entityId.IsNull())
        return OfferToSources(nullptr, itemText) ? Status::Ok : Status::KeyNotFound;
    const ClassInfo* entityClass = nullptr;
    {
        auto entity = OpenForRead<Entity>(entityId);
        if (!entity)
            return entity.status();
        entityClass = &entity->Class();
    }
    // The menu is shown for what is picked first.
    if (Document* doc = DocumentManager::Get().Current())
        doc->SetPickFirst({entityId});
    for (const ClassInfo* c = entityClass; c != nullptr; c = c->Parent())
        if (OfferToSources(c, itemText))
            return Status::Ok;
    return Status::KeyNotFound;
}

Status InvokeCommandContextMenu(std::wstring_view itemText, unsigned commandId)
{
    if (DocumentManager::Get().Current() == nullptr)
        return Status::NotApplicable;
    ContextMenuSource* source = InnermostCommandMenuSource();
    if (source == nullptr)
        return Status::NotApplicable;
    return Choose(*source, itemText, commandId) ? Status::Ok : Status::KeyNotFound;
}

bool ShowCommandContextMenu()
{
    ContextMenuSource* source = InnermostCommandMenuSource();
    if (source == nullptr)
        return false;
    const Menu* menu = source->GetMenu();
    if (menu == nullptr || menu->Count() == 0)
        return false;
    const int id =
        TrackPopup(*menu, LastMessagePos(), WindowHandle{}, kTrackRightButton | kTrackReturnCommand);
    if (id != 0)
        source->OnCommand(static_cast<unsigned>(id));
    return true;
}

std::size_t RemoveContextMenusOf(ModuleHandle module, void* appId)
{
    return std::erase_if(Registrations(), [&](const Registration& r) {
        return (appId != nullptr && r.appId == appId) ||
               (module && ModuleOfClass(*r.source) == module);
    });
}

}  // namespace host
