// The default menus (nothing picked): the command history and the rows of a menu file, handed to
// the host or, in the menu palette's owner-drawn style, shown with their icons above the host's
// own items.
#include "hostutil/commands.h"
#include "tarvo/common/windows/context_menus.h"
#include "tarvo/common/windows/menu_palette.h"
#include "tarvo/common/settings_access.h"

#include "host/base/numbers.h"
#include "host/base/text.h"
#include "host/ui/frame_window.h"
#include "host/ui/message.h"
#include "host/ui/messages.h"

namespace tarvo {
namespace {

constexpr int kSubMenuFrom = 7;  // program entries from which the host's items go into a sub-menu

struct HostItem {
    int id = 0;
    std::wstring text;  // empty: a separator
};

// Takes the host's items out of its menu, last first: a text equal to the one read just before
// and "$" items are dropped. Reading starts as if after a separator, so runs of separators and a
// trailing one collapse.
std::vector<HostItem> TakeHostItems(host::Menu& hostMenu)
{
    std::vector<HostItem> kept;
    std::wstring previous;
    for (int i = hostMenu.Count() - 1; i >= 0; --i) {
        HostItem item{hostMenu.ItemId(i), hostMenu.ItemText(i)};
        (void)hostMenu.Remove(i);
        const bool repeated = previous == item.text;
        previous = item.text;
        if (repeated || item.text.starts_with(L"$"))
            continue;
        kept.insert(kept.begin(), std::move(item));
    }
    return kept;
}

void AddHostItems(host::Menu& menu, const std::vector<HostItem>& items)
{
    for (const HostItem& item : items) {
        if (item.text.empty())
            menu.AddItem(0, L"", host::kMenuSeparator);
        else
            menu.AddItem(item.id, item.text);
    }
}

}  // namespace
}  // namespace tarvo

CKXDefaultMenu::CKXDefaultMenu(const std::wstring& menuFile) : m_menuFile(menuFile)
{
    m_historyCapacity = host::WtoI(tarvo::ReadOption(L"ｺﾏﾝﾄﾞ履歴")) + 1;
    for (const host::StringList& row : tarvo::ReadMenuTable(menuFile)) {
        if (row.size() < 2)
            continue;
        m_items.push_back({row[0], row[1], row.size() >= 4 ? row[3] : std::wstring()});
    }
}

CKXDefaultMenu::~CKXDefaultMenu() = default;

host::Menu* CKXDefaultMenu::GetMenu()
{
    m_menu = host::Menu();
    const int history = static_cast<int>(m_historyCaptions.size());
    for (int i = 0; i < history; ++i)
        m_menu.AddItem(i + 1, m_historyCaptions[static_cast<std::size_t>(i)]);
    for (std::size_t j = 0; j < m_items.size(); ++j) {
        if (m_items[j].caption.empty())
            m_menu.AddItem(0, L"", host::kMenuSeparator);
        else
            m_menu.AddItem(history + 1 + static_cast<int>(j), m_items[j].caption);
    }
    if (tarvo::MenuPalette() != nullptr && tarvo::DefaultMenuStyle().ownerDrawn &&
        host::HostShortcutMenu(host::ShortcutMenuMode::Default) != nullptr) {
        ShowOwnerDrawn();
        return nullptr;
    }
    return &m_menu;
}

void CKXDefaultMenu::ShowOwnerDrawn()
{
    const tarvo::DefaultMenuLook& look = tarvo::DefaultMenuStyle();
    // Image 1 of the menu: the program's own icon, for entries whose icon does not load.
    const std::optional<host::Bitmap> programIcon = tarvo::LoadMenuIcon(L"kxce.ico");
    const auto setImage = [&](const std::wstring& file) {
        std::optional<host::Bitmap> icon = tarvo::LoadMenuIcon(file);
        if (!icon)
            icon = programIcon;
        if (icon)
            (void)m_shown.SetItemImage(m_shown.Count() - 1, std::move(*icon));
    };
    const std::vector<tarvo::HostItem> hostItems =
        tarvo::TakeHostItems(*host::HostShortcutMenu(host::ShortcutMenuMode::Default));

    m_shown = host::Menu();
    int programEntries = 0;
    const int history = static_cast<int>(m_historyCommands.size());
    for (int i = 0; i < history; ++i) {
        m_shown.AddItem(i + 1, m_historyCaptions[static_cast<std::size_t>(i)]);
        setImage(look.iconOf ? look.iconOf(m_historyCommands[static_cast<std::size_t>(i)])
                             : std::wstring());
        ++programEntries;
    }
    if (!m_items.empty() && history > 0)
        m_shown.AddItem(0, L"", host::kMenuSeparator);
    for (std::size_t j = 0; j < m_items.size(); ++j) {
        if (m_items[j].caption.empty()) {
            m_shown.AddItem(0, L"", host::kMenuSeparator);
            continue;
        }
        m_shown.AddItem(history + 1 + static_cast<int>(j), m_items[j].caption);
        setImage(m_items[j].icon);
        ++programEntries;
    }
    if (!hostItems.empty()) {
        if (programEntries < tarvo::kSubMenuFrom) {
            m_shown.AddItem(0, L"", host::kMenuSeparator);
            tarvo::AddHostItems(m_shown, hostItems);
        } else {
            m_shown.InsertItem(0, 0, L"", host::kMenuSeparator);
            tarvo::AddHostItems(m_shown.InsertSubMenu(0, L"AutoCAD"), hostItems);
        }
    }
    m_shown.SetTitle(L"ﾃﾞﾌｫﾙﾄ ﾒﾆｭｰ", look.titleBackground, look.titleText);

    const int chosen = host::TrackOwnContextMenu(m_shown, host::MainFrame().Handle());
    if (chosen >= 1 && chosen <= history + static_cast<int>(m_items.size())) {
        OnCommand(static_cast<unsigned>(chosen));
        tarvo::ClearInputHistoryBit();
    } else if (chosen != 0) {
        (void)host::Post(host::MainFrame().Handle(), host::msg::kCommand,
                         host::MakeWParam(static_cast<unsigned>(chosen), 0), 0);
    }
}

void CKXDefaultMenu::OnCommand(unsigned id)
{
    const std::size_t history = m_historyCommands.size();
    const std::wstring* command = nullptr;
    if (id > history && id - history - 1 < m_items.size())
        command = &m_items[id - history - 1].command;
    else if (id >= 1 && id <= history)
        command = &m_historyCommands[id - 1];
    if (command != nullptr)
        (void)ApiComn_sendCommand(command->c_str(), true, false, true);
}
