// The command context menu and its hooks.
#include "tarvo/common/windows/command_menu.h"

#include "tarvo/common/windows/context_menus.h"

#include "host/editor/document.h"
#include "host/editor/document_manager.h"

#include <vector>

namespace tarvo {
namespace {

struct Hook {
    CmdMenuBuilder builder = nullptr;
    CmdMenuHandler handler = nullptr;
    void* word = nullptr;
};

// The hooks of the process; main thread only.
struct CmdMenuHooks {
    Hook palette;
    Hook addIn;
    CmdMenuHandler addInLast = nullptr;
    std::vector<Hook> builders;
};

CmdMenuHooks& Hooks()
{
    static CmdMenuHooks hooks;
    return hooks;
}

host::ObjectIdList PickedObjects()
{
    host::Document* doc = host::DocumentManager::Get().Current();
    return doc != nullptr ? doc->PickFirst() : host::ObjectIdList{};
}

}  // namespace

void ResetCmdMenuHooks()
{
    Hooks() = CmdMenuHooks{};
}

}  // namespace tarvo

void SetCmdMenuHook(CmdMenuBuilder builder, CmdMenuHandler handler, void* ownerWindow)
{
    tarvo::CmdMenuHooks& hooks = tarvo::Hooks();
    hooks.palette = {builder, handler, ownerWindow};
    if (builder == nullptr && handler == nullptr)
        hooks.builders.clear();
}

void AddCmdMenuBuilder(CmdMenuBuilder builder, CmdMenuHandler handler, void* ownerWindow)
{
    tarvo::Hooks().builders.push_back({builder, handler, ownerWindow});
}

void ClearCmdMenuBuilders()
{
    tarvo::Hooks().builders.clear();
}

void KxAddCmdMenu(CmdMenuBuilder builder, CmdMenuHandler handler, void* data) noexcept
{
    tarvo::CmdMenuHooks& hooks = tarvo::Hooks();
    hooks.addIn = {builder, handler, data};
    hooks.addInLast = nullptr;
}

void KxAddLastCmdMenu(CmdMenuBuilder builder, CmdMenuHandler handler, CmdMenuHandler lastHandler,
                      void* data) noexcept
{
    tarvo::CmdMenuHooks& hooks = tarvo::Hooks();
    hooks.addIn = {builder, handler, data};
    hooks.addInLast = lastHandler;
}

CmdMenuBuilder KxGetCmdMenu() noexcept
{
    return tarvo::Hooks().palette.builder;
}

CCmdsContextMenu::CCmdsContextMenu() = default;
CCmdsContextMenu::~CCmdsContextMenu() = default;

host::Menu* CCmdsContextMenu::GetMenu()
{
    // A copy: a builder may change the hooks while it runs.
    const tarvo::CmdMenuHooks hooks = tarvo::Hooks();
    m_menu = host::Menu();
    const host::ObjectIdList ids = tarvo::PickedObjects();
    for (const tarvo::Hook& entry : hooks.builders)
        if (entry.builder != nullptr)
            (void)entry.builder(nullptr, &ids, &m_menu, this, entry.word);
    host::Menu* addInMenu = nullptr;
    if (hooks.addIn.builder != nullptr)
        addInMenu = hooks.addIn.builder(nullptr, &ids, &m_menu, this, hooks.addIn.word);
    if (hooks.palette.builder != nullptr)
        return hooks.palette.builder(nullptr, &ids, &m_menu, this, hooks.palette.word);
    if (hooks.addIn.builder != nullptr)
        return addInMenu;
    return hooks.builders.empty() ? nullptr : &m_menu;
}

void CCmdsContextMenu::OnCommand(unsigned id)
{
    const tarvo::CmdMenuHooks hooks = tarvo::Hooks();
    if (hooks.addIn.handler != nullptr)
        hooks.addIn.handler(id, this, hooks.addIn.word);
    for (const tarvo::Hook& entry : hooks.builders)
        if (entry.handler != nullptr)
            entry.handler(id, this, entry.word);
    if (hooks.palette.handler != nullptr)
        hooks.palette.handler(id, this, hooks.palette.word);
    if (hooks.addInLast != nullptr)
        hooks.addInLast(id, this, hooks.addIn.word);
}
