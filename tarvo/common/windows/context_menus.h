// The plug-in's context menus: the command context menu every command of the plug-in carries,
// the object menu for entities, and the default menus (nothing picked) read from ".mni" menu files
// of the menu folder ([環境設定] ﾒﾆｭｰ).
#pragma once

#include "host/base/text.h"
#include "host/editor/context_menus.h"
#include "host/ui/menu.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

// The context menu of the plug-in's commands: the hooks of shell/command_menu.h fill it and carry
// out the chosen entry.
class CCmdsContextMenu : public host::ContextMenuSource {
public:
    CCmdsContextMenu();
    ~CCmdsContextMenu() override;
    host::Menu* GetMenu() override;
    void OnCommand(unsigned id) override;

private:
    host::Menu m_menu;
};

// The object menu shown when exactly one program part is picked: the rows of its category's menu
// file and of 共通.mni whose conditions the part meets. When the host has its edit-mode shortcut
// menu, the program shows its own owner-drawn menu with the rows' icons instead of handing the
// host a menu.
class CKXContextMenu : public host::ContextMenuSource {
public:
    CKXContextMenu();
    ~CKXContextMenu() override;
    host::Menu* GetMenu() override;
    // Sends the command text of entry id (index + 1) to the current document.
    void OnCommand(unsigned id) override;

    // The owner-drawn menu shown last; empty until one was shown.
    const host::Menu& LastShownMenu() const { return m_shown; }

private:
    host::Menu* ShowOwnerDrawn(const std::vector<host::StringList>& rows);

    host::Menu m_outer;           // holds the inner pop-up under "Tarvo"
    host::Menu m_equipmentMenu;   // the four fixed equipment entries, in a pop-up "Korvex"
    host::StringList m_commands;  // command text of menu id index + 1
    host::Menu m_shown;
};

// One row of a default menu file: field 1 the command text, field 2 the caption (empty: a
// separator), field 4 the icon file (empty when the row is shorter).
struct DefaultMenuItem {
    std::wstring command;
    std::wstring caption;
    std::wstring icon;
};

// A default menu read from a menu file (its path); rows with fewer than two fields are
// skipped, a missing file gives no items. Ids: the command history first (1 to H), then the file's
// rows (H + 1 + row).
class CKXDefaultMenu : public host::ContextMenuSource {
public:
    explicit CKXDefaultMenu(const std::wstring& menuFile);
    ~CKXDefaultMenu() override;
    host::Menu* GetMenu() override;
    // Sends the chosen entry's command text to the current document, cancelling a running one.
    void OnCommand(unsigned id) override;

    const std::vector<DefaultMenuItem>& Items() const { return m_items; }
    const std::wstring& MenuFile() const { return m_menuFile; }
    // The capacity of the command history: [ｵﾌﾟｼｮﾝ] ｺﾏﾝﾄﾞ履歴 + 1.
    int HistoryCapacity() const { return m_historyCapacity; }
    const host::Menu& LastShownMenu() const { return m_shown; }

private:
    void ShowOwnerDrawn();

    std::wstring m_menuFile;
    int m_historyCapacity = 1;
    // Commands and captions of the command history; nothing adds to them yet.
    host::StringList m_historyCommands;
    host::StringList m_historyCaptions;
    std::vector<DefaultMenuItem> m_items;
    host::Menu m_menu;
    host::Menu m_shown;
};

namespace tarvo {

// How the menu palette wants the default menu drawn; set by the palette when it loads its look.
struct DefaultMenuLook {
    bool ownerDrawn = false;
    host::Rgb titleBackground{0, 0, 128};
    host::Rgb titleText{255, 255, 255};
    // The icon file the palette shows for a command (compared without case); empty for none.
    std::function<std::wstring(const std::wstring& command)> iconOf;
};
DefaultMenuLook& DefaultMenuStyle();

// The image of an ".ico" file of the menu folder, for a menu row; nullopt when it does not load.
std::optional<host::Bitmap> LoadMenuIcon(const std::wstring& file);
// Clears the bit 2 of INPUTHISTORYMODE after a program entry ran from an owner-drawn menu.
void ClearInputHistoryBit();

// The menu folder, [環境設定] ﾒﾆｭｰ of the main settings file; empty when missing.
std::wstring MenuFolder();
// The rows of a "|" menu table; empty when it cannot be read.
std::vector<host::StringList> ReadMenuTable(const std::wstring& path);

}  // namespace tarvo
