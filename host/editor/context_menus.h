// Context menus: an application's items on the menu of an entity class (shown when such an
// entity is picked first) and on the default menu (nothing picked). Scripts answer them with
// "@context HANDLE "Item"" and "@context default "Item"", which call InvokeContextMenu.
#pragma once

#include "host/base/modules.h"
#include "host/base/status.h"
#include "host/db/ids.h"
#include "host/export.h"
#include "host/ui/window_handle.h"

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
// pick-first set; a null entity uses the default menus. A source that shows its own menu
// (TrackOwnContextMenu) answers when its menu has the item. Ok when an item answered; KeyNotFound
// when no menu has the item; the failure of opening the entity.
HOST_API Status InvokeContextMenu(ObjectId entity, std::wstring_view itemText);

// Chooses the item on the menu of the innermost command running in the current document that
// has one (CommandSpec::menu); by its text as above, or by command id when itemText is empty.
// Ok when an item answered; NotApplicable when no running command has a menu; KeyNotFound when
// its menu lacks the item.
HOST_API Status InvokeCommandContextMenu(std::wstring_view itemText, unsigned commandId = 0);

// A right click in a drag: the menu of the innermost running command that has one, when its
// source gives a menu with items, is shown at the last message position (TrackPopup, answered
// from the input queue: "@menu") and the chosen item is carried out. True when a menu was shown,
// chosen from or cancelled; false when there was none to show (the click is then Enter).
HOST_API bool ShowCommandContextMenu();

// The host's own shortcut menus, which a source that draws its own menu may read and empty while
// it is asked for its menu: Default (nothing picked) and Edit (objects picked). Rebuilt with the
// host's items before each source is asked; null while SHORTCUTMENU lacks the mode's bit (1
// default, 2 edit).
enum class ShortcutMenuMode { Default, Edit };
HOST_API Menu* HostShortcutMenu(ShortcutMenuMode mode);

// Shows a menu that a source draws itself (instead of handing the host a menu) and returns the
// chosen command id, 0 for none. While InvokeContextMenu asks the source, the item it names
// answers (recorded in the transcript as a popup answer); otherwise the input queue answers, as
// TrackPopup at the last message position.
HOST_API int TrackOwnContextMenu(const Menu& menu, WindowHandle owner);

// Removes the object and default menus added with this application id or whose source's class
// the module defines (a plug-in about to be unloaded); how many.
HOST_API std::size_t RemoveContextMenusOf(ModuleHandle module, void* appId);

}  // namespace host
