// The plug-in's context menus: the command context menu every command of the plug-in carries,
// the object menu for entities, and the default menus (nothing picked) read from ".mni" menu files
// of the menu folder ([環境設定] ﾒﾆｭｰ).
#pragma once

#include "host/base/text.h"
#include "host/editor/context_menus.h"
#include "host/ui/menu.h"

#include <string>
#include <vector>

// The context menu of the plug-in's commands.
class CCmdsContextMenu : public host::ContextMenuSource {
public:
    CCmdsContextMenu();
    ~CCmdsContextMenu() override;
    host::Menu* GetMenu() override;
    void OnCommand(unsigned id) override;

private:
    host::Menu m_menu;
};

// The object menu shown when a program entity is picked: a pop-up "Korvex" holding the entries.
class CKXContextMenu : public host::ContextMenuSource {
public:
    CKXContextMenu();
    ~CKXContextMenu() override;
    host::Menu* GetMenu() override;
    void OnCommand(unsigned id) override;

private:
    host::Menu m_menu;
    host::StringList m_commands;  // command text of menu id index + 1
};

// One row of a default menu file: field 1 the command text, field 2 the caption (empty: a
// separator), field 4 the icon file (empty when the row is shorter).
struct DefaultMenuItem {
    std::wstring command;
    std::wstring caption;
    std::wstring icon;
};

// A default menu read from a menu file (its path); rows with fewer than two fields are
// skipped, a missing file gives no items.
class CKXDefaultMenu : public host::ContextMenuSource {
public:
    explicit CKXDefaultMenu(const std::wstring& menuFile);
    ~CKXDefaultMenu() override;
    host::Menu* GetMenu() override;
    // Sends the chosen entry's command text to the current document.
    void OnCommand(unsigned id) override;

    const std::vector<DefaultMenuItem>& Items() const { return m_items; }
    const std::wstring& MenuFile() const { return m_menuFile; }

private:
    std::wstring m_menuFile;
    std::vector<DefaultMenuItem> m_items;
    host::Menu m_menu;
};

namespace tarvo {

// The menu folder, [環境設定] ﾒﾆｭｰ of the main settings file; empty when missing.
std::wstring MenuFolder();
// The rows of a "|" menu table; empty when it cannot be read.
std::vector<host::StringList> ReadMenuTable(const std::wstring& path);

}  // namespace tarvo
