// The context menus and the reading of menu files.
#include "tarvo/app/context_menus.h"

#include "tarvo/app/resources.h"
#include "tarvo/app/settings_access.h"

#include "hostutil/commands.h"
#include "kxcomn/data/tables.h"

namespace tarvo {

std::wstring MenuFolder()
{
    return ReadSetting(LoadText(res::kEnvironmentSection), L"ﾒﾆｭｰ");
}

std::vector<host::StringList> ReadMenuTable(const std::wstring& path)
{
    auto rows = kxcomn::ReadTable(path, 0, kxcomn::ColumnSelection(), L'|');
    return rows ? std::move(*rows) : std::vector<host::StringList>();
}

}  // namespace tarvo

CCmdsContextMenu::CCmdsContextMenu() = default;
CCmdsContextMenu::~CCmdsContextMenu() = default;

host::Menu* CCmdsContextMenu::GetMenu()
{
    // The menu is a member, so the pointer holds only while this object lives.
    return &m_menu;
}

void CCmdsContextMenu::OnCommand(unsigned) {}

CKXContextMenu::CKXContextMenu()
{
    m_menu.AddSubMenu(L"Korvex");
}

CKXContextMenu::~CKXContextMenu() = default;

host::Menu* CKXContextMenu::GetMenu()
{
    return &m_menu;
}

void CKXContextMenu::OnCommand(unsigned id)
{
    // Ids start at 1; the lower bound keeps id 0 from wrapping round to a huge index.
    if (id >= 1 && id <= m_commands.size())
        (void)ApiComn_sendCommand(m_commands[id - 1].c_str(), false, true, false);
}

CKXDefaultMenu::CKXDefaultMenu(const std::wstring& menuFile) : m_menuFile(menuFile)
{
    for (const host::StringList& row : tarvo::ReadMenuTable(menuFile)) {
        if (row.size() < 2)
            continue;
        // The length is tested again because field 4 is optional: a row of two or three fields is
        // kept with an empty icon.
        m_items.push_back({row[0], row[1], row.size() >= 4 ? row[3] : std::wstring()});
    }
    // Ids follow the position in m_items, separators counted: for an entry, a separator and an
    // entry, the last gets id 3 and OnCommand finds it at m_items[2]. Numbering the visible
    // entries alone would send the wrong command.
    for (std::size_t i = 0; i < m_items.size(); ++i) {
        const int id = static_cast<int>(i + 1);
        if (m_items[i].caption.empty())
            m_menu.AddItem(0, L"", host::kMenuSeparator);
        else
            m_menu.AddItem(id, m_items[i].caption);
    }
}

CKXDefaultMenu::~CKXDefaultMenu() = default;

host::Menu* CKXDefaultMenu::GetMenu()
{
    return &m_menu;
}

void CKXDefaultMenu::OnCommand(unsigned id)
{
    if (id >= 1 && id <= m_items.size())
        (void)ApiComn_sendCommand(m_items[id - 1].command.c_str(), false, true, false);
}
