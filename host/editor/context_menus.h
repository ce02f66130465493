// Context menus: an application's items on the menu of an entity class (shown when such an
// entity is picked first) and on the default menu (nothing picked). Scripts answer them with
// "@context HANDLE "Item"" and "@context default "Item"", which call InvokeContextMenu.
#pragma once

#include "host/base/modules.h"
#include "host/base/status.h"
#include "host/db/ids.h"
#include "host/export.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace host {

class ClassInfo;
class Menu;

class HOST_API ContextMenuSource {
public:
    virtual ~ContextMenuSource();
    // The items to show; the source owns the menu. Null shows nothing.
    virtual Menu* GetMenu() = 0;
    // The item with this command id was chosen.
    virtual void OnCommand(unsigned id) = 0;
};

// Not owned; appId names the application that added it. Adding the same source for the same
// class twice: DuplicateKey; removing one not added: KeyNotFound.
HOST_API Status AddObjectContextMenu(const ClassInfo& entityClass, ContextMenuSource* source,
                                     void* appId);
HOST_API Status RemoveObjectContextMenu(const ClassInfo& entityClass, ContextMenuSource* source);
HOST_API Status AddDefaultContextMenu(ContextMenuSource* source, void* appId, std::wstring appName);
HOST_API Status RemoveDefaultContextMenu(ContextMenuSource* source);

// Chooses the item by its text (caseless, without mnemonic marks, sub-menus searched): on the
// menus of the entity's class and its bases, most derived first, with the entity made the
// pick-first set; a null entity uses the default menus. Ok when an item answered; KeyNotFound
// when no menu has the item; the failure of opening the entity.
HOST_API Status InvokeContextMenu(ObjectId entity, std::wstring_view itemText);

// Chooses the item on the menu of the innermost command running in the current document that
// has one (CommandSpec::menu); by its text as above, or by command id when itemText is empty.
// Ok when an item answered; NotApplicable when no running command has a menu; KeyNotFound when
// its menu lacks the item.
HOST_API Status InvokeCommandContextMenu(std::wstring_view itemText, unsigned commandId = 0);

// Removes the object and default menus added with this application id or whose source's class
// the module defines (a plug-in about to be unloaded); how many.
HOST_API std::size_t RemoveContextMenusOf(ModuleHandle module, void* appId);

}  // namespace host
