// The hooks of the command context menu that every command of the plug-in carries: the running
// palette's hook, an add-in's hook (set through the exports below) and a list of builders. They
// fill the menu and carry out the chosen entry; the menu itself owns no entries. Main thread
// only; hooks are replaced, not stacked.
#pragma once

#include "host/db/ids.h"

class CCmdsContextMenu;

namespace host {
class ClassInfo;
class Menu;
}  // namespace host

// Fills menu (emptied before the builders run) and returns the menu to show, or null for none.
// hostClass may be null; ids are the objects picked; word is the owner window or the add-in's
// data.
using CmdMenuBuilder = host::Menu* (*)(const host::ClassInfo* hostClass,
                                       const host::ObjectIdList* ids, host::Menu* menu,
                                       CCmdsContextMenu* owner, void* word);
// Carries out the chosen entry.
using CmdMenuHandler = void (*)(unsigned id, CCmdsContextMenu* owner, void* word);

// The running palette's hook; two nulls also empty the builder list.
void SetCmdMenuHook(CmdMenuBuilder builder, CmdMenuHandler handler, void* ownerWindow);
// Appends one builder with its handler and owner window to the list.
void AddCmdMenuBuilder(CmdMenuBuilder builder, CmdMenuHandler handler, void* ownerWindow);
void ClearCmdMenuBuilders();

extern "C" {
// The add-in's hook; the handler called last becomes null.
[[gnu::visibility("default")]] void KxAddCmdMenu(CmdMenuBuilder builder, CmdMenuHandler handler,
                                                 void* data) noexcept;
// The add-in's hook with a handler called after all others.
[[gnu::visibility("default")]] void KxAddLastCmdMenu(CmdMenuBuilder builder, CmdMenuHandler handler,
                                                     CmdMenuHandler lastHandler,
                                                     void* data) noexcept;
// The palette hook's builder; null when no palette hook is installed.
[[gnu::visibility("default")]] CmdMenuBuilder KxGetCmdMenu() noexcept;
}

namespace tarvo {

// Forgets every hook; for the plug-in's reset.
void ResetCmdMenuHooks();

}  // namespace tarvo
