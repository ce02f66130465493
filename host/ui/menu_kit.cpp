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

const std::wstring& TitledMenu::Title() const
{
    return m_menu->Title();
}

void TitledMenu::SetTitle(std::wstring_view text, int titleStyle)
{
    m_menu->SetTitle(text, m_menu->TitleBackground(), m_menu->TitleTextColor());
    m_titleStyle = titleStyle;
}

void TitledMenu::SetTitleColors(Rgb back, Rgb text)
{
    const std::wstring title = m_menu->Title();
    m_menu->SetTitle(title, back, text);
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
        m_menu->SetItemImage(m_menu->Count() - 1, *icon);
    return true;
}

TitledMenu& TitledMenu::AddSubMenu(std::wstring_view text, const Bitmap* icon)
{
    Menu& items = m_menu->AddSubMenu(text);
    if (icon != nullptr && !icon->IsEmpty())
        m_menu->SetItemImage(m_menu->Count() - 1, *icon);
    m_subMenus.push_back(std::unique_ptr<TitledMenu>(new TitledMenu(items)));
    m_subMenuOf[&items] = m_subMenus.back().get();
    return *m_subMenus.back();
}

ShownMenu TitledMenu::Snapshot() const
{
    ShownMenu shown{m_menu->Title(),           m_titleStyle, m_menu->TitleBackground(),
                    m_menu->TitleTextColor(), m_iconColor,  {}};
    for (int position = 0; position < m_menu->Count(); ++position) {
        ShownMenuEntry entry;
        entry.text = m_menu->ItemText(position);
        entry.hasIcon = m_menu->ItemImage(position) != nullptr;
        if (const Menu* sub = m_menu->SubMenu(position)) {
            entry.id = -1;
            if (const auto found = m_subMenuOf.find(sub); found != m_subMenuOf.end())
                entry.subMenu.push_back(found->second->Snapshot());
        } else if (!m_menu->IsSeparator(position)) {
            entry.id = m_menu->ItemId(position);
            entry.checked = m_menu->IsChecked(entry.id);
        }
        shown.entries.push_back(std::move(entry));
    }
    return shown;
}

int TitledMenu::Track(PointPx at, WindowHandle owner, unsigned flags) const
{
    LastShown() = Snapshot();
    if (!Title().empty())
        Transcript::Get().AddLine(L"menu title: " + Title());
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
