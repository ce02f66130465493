// Titled pop-up menus with icons.
#include "host/ui/menu_kit.h"

#include "host/ui/os_version.h"
#include "host/ui/transcript.h"

namespace host {

namespace {

std::optional<ShownMenu>& LastShown()
{
    static std::optional<ShownMenu> shown;
    return shown;
}

MenuKitOptions StartingOptions()
{
    return {1, true, false, QueryOsVersion().major};
}

}  // namespace

MenuKitOptions& MenuKit()
{
    static MenuKitOptions options = StartingOptions();
    return options;
}

void ResetMenuKit()
{
    MenuKit() = StartingOptions();
    ForgetShownMenu();
}

TitledMenu::TitledMenu() : m_own(std::make_unique<Menu>()), m_menu(m_own.get()) {}

TitledMenu::TitledMenu(Menu& items) : m_menu(&items) {}

TitledMenu::~TitledMenu() = default;

void TitledMenu::SetTitle(std::wstring_view text, int titleStyle)
{
    m_title = text;
    m_titleStyle = titleStyle;
}

void TitledMenu::SetTitleColors(Rgb back, Rgb text)
{
    m_titleBack = back;
    m_titleText = text;
}

void TitledMenu::SetIconColor(Rgb color)
{
    m_iconColor = color;
}

bool TitledMenu::AddItem(int id, std::wstring_view text, unsigned flags, const Bitmap* icon)
{
    if (!m_menu->AddItem(id, text, flags))
        return false;
    if (icon != nullptr && !icon->IsEmpty())
        m_icons[id] = *icon;
    return true;
}

TitledMenu& TitledMenu::AddSubMenu(std::wstring_view text, const Bitmap* icon)
{
    Menu& items = m_menu->AddSubMenu(text);
    m_subMenus.push_back(std::unique_ptr<TitledMenu>(new TitledMenu(items)));
    m_subMenuOf[&items] = {m_subMenus.back().get(), icon != nullptr && !icon->IsEmpty()};
    return *m_subMenus.back();
}

ShownMenu TitledMenu::Snapshot() const
{
    ShownMenu shown{m_title, m_titleStyle, m_titleBack, m_titleText, m_iconColor, {}};
    for (int position = 0; position < m_menu->Count(); ++position) {
        ShownMenuEntry entry;
        entry.text = m_menu->ItemText(position);
        if (const Menu* sub = m_menu->SubMenu(position)) {
            entry.id = -1;
            if (const auto found = m_subMenuOf.find(sub); found != m_subMenuOf.end()) {
                entry.hasIcon = found->second.second;
                entry.subMenu.push_back(found->second.first->Snapshot());
            }
        } else if (!m_menu->IsSeparator(position)) {
            entry.id = m_menu->ItemId(position);
            entry.checked = m_menu->IsChecked(entry.id);
            entry.hasIcon = m_icons.count(entry.id) != 0;
        }
        shown.entries.push_back(std::move(entry));
    }
    return shown;
}

int TitledMenu::Track(PointPx at, WindowHandle owner, unsigned flags) const
{
    LastShown() = Snapshot();
    if (!m_title.empty())
        Transcript::Get().AddLine(L"menu title: " + m_title);
    return TrackPopup(*m_menu, at, owner, flags);
}

std::optional<ShownMenu> LastShownMenu()
{
    return LastShown();
}

void ForgetShownMenu()
{
    LastShown().reset();
}

}  // namespace host
