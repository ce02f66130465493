// Menus and popup menus answered from the input queue.
#include "host/ui/menu.h"

#include "host/base/result.h"
#include "host/base/text.h"
#include "host/ui/input_queue.h"
#include "host/ui/message.h"
#include "host/ui/messages.h"
#include "host/ui/transcript.h"

#include <algorithm>
#include <utility>

namespace host {

struct Menu::Item {
    int id = 0;
    std::wstring text;
    unsigned flags = 0;
    std::unique_ptr<Menu> subMenu;
    Bitmap image;
};

namespace {

// An item's text as a user reads it: no accelerator after a tab, no "(&X)" mnemonic group as
// Japanese menus add it, and "&x" read as x ("&&" as "&").
std::wstring WithoutMnemonics(std::wstring_view text)
{
    text = text.substr(0, std::min(text.size(), text.find(L'\t')));
    if (text.size() >= 4 && text.substr(text.size() - 4, 2) == L"(&" && text.back() == L')')
        text.remove_suffix(4);
    std::wstring plain;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == L'&' && i + 1 < text.size())
            ++i;  // "&&" stands for one "&"
        plain += text[i];
    }
    return plain;
}

// The text of the item with the id, for the transcript.
std::wstring TextOf(const Menu& menu, int id)
{
    for (int i = 0; i < menu.Count(); ++i) {
        if (const Menu* sub = menu.SubMenu(i)) {
            if (std::wstring text = TextOf(*sub, id); !text.empty())
                return text;
        } else if (menu.ItemId(i) == id) {
            return WithoutMnemonics(menu.ItemText(i));
        }
    }
    return {};
}

bool Usable(unsigned flags)
{
    return (flags & (kMenuGrayed | kMenuDisabled | kMenuSeparator)) == 0;
}

}  // namespace

Menu::Menu() = default;
Menu::~Menu() = default;
Menu::Menu(Menu&&) noexcept = default;
Menu& Menu::operator=(Menu&&) noexcept = default;

bool Menu::AddItem(int id, std::wstring_view text, unsigned flags)
{
    return InsertItem(Count(), id, text, flags);
}

bool Menu::InsertItem(int position, int id, std::wstring_view text, unsigned flags)
{
    const bool separator = (flags & kMenuSeparator) != 0;
    if (id == 0 && !separator)
        return false;
    auto item = std::make_unique<Item>();
    item->id = separator ? 0 : id;
    item->text = separator ? std::wstring() : std::wstring(text);
    item->flags = flags;
    const auto at = std::clamp(position, 0, Count());
    m_items.insert(m_items.begin() + at, std::move(item));
    return true;
}

Menu& Menu::AddSubMenu(std::wstring_view text)
{
    return InsertSubMenu(Count(), text);
}

Menu& Menu::InsertSubMenu(int position, std::wstring_view text)
{
    auto item = std::make_unique<Item>();
    item->id = -1;
    item->text = text;
    item->subMenu = std::make_unique<Menu>();
    Menu& sub = *item->subMenu;
    const auto at = std::clamp(position, 0, Count());
    m_items.insert(m_items.begin() + at, std::move(item));
    return sub;
}

bool Menu::SetItemImage(int position, Bitmap image)
{
    if (position < 0 || position >= Count())
        return false;
    m_items[static_cast<std::size_t>(position)]->image = std::move(image);
    return true;
}

const Bitmap* Menu::ItemImage(int position) const
{
    if (position < 0 || position >= Count())
        return nullptr;
    const Bitmap& image = m_items[static_cast<std::size_t>(position)]->image;
    return image.IsEmpty() ? nullptr : &image;
}

void Menu::SetTitle(std::wstring_view text, Rgb background, Rgb textColor)
{
    m_title = text;
    m_titleBackground = background;
    m_titleText = textColor;
}

bool Menu::Remove(int position)
{
    if (position < 0 || position >= Count())
        return false;
    m_items.erase(m_items.begin() + position);
    return true;
}

bool Menu::RemoveById(int id)
{
    for (std::size_t i = 0; i < m_items.size(); ++i) {
        if (m_items[i]->subMenu) {
            if (m_items[i]->subMenu->RemoveById(id))
                return true;
        } else if (m_items[i]->id == id && id != 0) {
            m_items.erase(m_items.begin() + static_cast<std::ptrdiff_t>(i));
            return true;
        }
    }
    return false;
}

int Menu::Count() const
{
    return static_cast<int>(m_items.size());
}

std::wstring Menu::ItemText(int position) const
{
    return position >= 0 && position < Count() ? m_items[static_cast<std::size_t>(position)]->text
                                               : std::wstring();
}

int Menu::ItemId(int position) const
{
    return position >= 0 && position < Count() ? m_items[static_cast<std::size_t>(position)]->id
                                               : -1;
}

bool Menu::IsSeparator(int position) const
{
    return position >= 0 && position < Count() &&
           (m_items[static_cast<std::size_t>(position)]->flags & kMenuSeparator) != 0;
}

Menu* Menu::SubMenu(int position)
{
    return position >= 0 && position < Count()
               ? m_items[static_cast<std::size_t>(position)]->subMenu.get()
               : nullptr;
}

const Menu* Menu::SubMenu(int position) const
{
    return position >= 0 && position < Count()
               ? m_items[static_cast<std::size_t>(position)]->subMenu.get()
               : nullptr;
}

std::optional<int> Menu::PositionOf(int id) const
{
    for (int i = 0; i < Count(); ++i) {
        if (m_items[static_cast<std::size_t>(i)]->id == id &&
            !m_items[static_cast<std::size_t>(i)]->subMenu)
            return i;
    }
    return std::nullopt;
}

Menu::Item* Menu::FindItem(int id)
{
    return const_cast<Item*>(std::as_const(*this).FindItem(id));
}

const Menu::Item* Menu::FindItem(int id) const
{
    for (const auto& item : m_items) {
        if (item->subMenu) {
            if (const Item* found = item->subMenu->FindItem(id))
                return found;
        } else if (item->id == id && id != 0) {
            return item.get();
        }
    }
    return nullptr;
}

bool Menu::SetItemText(int id, std::wstring_view text)
{
    Item* item = FindItem(id);
    if (item == nullptr)
        return false;
    item->text = text;
    return true;
}

bool Menu::Check(int id, bool checked)
{
    Item* item = FindItem(id);
    if (item == nullptr)
        return false;
    item->flags = checked ? (item->flags | kMenuChecked) : (item->flags & ~kMenuChecked);
    return true;
}

bool Menu::IsChecked(int id) const
{
    const Item* item = FindItem(id);
    return item != nullptr && (item->flags & kMenuChecked) != 0;
}

bool Menu::Enable(int id, bool enabled)
{
    Item* item = FindItem(id);
    if (item == nullptr)
        return false;
    item->flags =
        enabled ? (item->flags & ~(kMenuGrayed | kMenuDisabled)) : (item->flags | kMenuGrayed);
    return true;
}

bool Menu::IsEnabled(int id) const
{
    const Item* item = FindItem(id);
    return item != nullptr && Usable(item->flags);
}

std::optional<int> Menu::FindCommand(int id) const
{
    const Item* item = FindItem(id);
    return item != nullptr && Usable(item->flags) ? std::optional<int>(id) : std::nullopt;
}

std::optional<int> Menu::FindCommandByText(std::wstring_view text) const
{
    const std::wstring wanted = WithoutMnemonics(text);
    for (const auto& item : m_items) {
        if (item->subMenu) {
            if (const auto found = item->subMenu->FindCommandByText(text))
                return found;
        } else if (Usable(item->flags) && EqualCaseless(WithoutMnemonics(item->text), wanted)) {
            return item->id;
        }
    }
    return std::nullopt;
}

namespace {

MenuTrackingHook& TrackingHook()
{
    static MenuTrackingHook hook;
    return hook;
}

}  // namespace

void SetMenuTrackingHook(MenuTrackingHook hook)
{
    TrackingHook() = std::move(hook);
}

int TrackPopup(const Menu& menu, PointPx at, WindowHandle owner, unsigned flags)
{
    InputQueue& queue = InputQueue::Get();
    if (queue.IsEmpty() && TrackingHook()) {
        // A copy, so that the hook may replace itself while it runs.
        const MenuTrackingHook hook = TrackingHook();
        hook(menu, at);
    }
    const InputEvent* front = queue.Peek();
    int chosen = 0;
    if (front == nullptr || !std::holds_alternative<MenuAnswer>(*front)) {
        Transcript::Get().AddLine(L"menu at " + std::to_wstring(at.x) + L"," +
                                  std::to_wstring(at.y) + L": no answer queued -> cancel");
    } else {
        const SourceLine where = queue.PeekWhere() ? *queue.PeekWhere() : SourceLine{};
        const MenuAnswer answer = std::get<MenuAnswer>(*queue.Take());
        std::optional<int> found;
        if (!answer.cancel)
            found = answer.itemText.empty() ? menu.FindCommand(answer.commandId)
                                            : menu.FindCommandByText(answer.itemText);
        if (!answer.cancel && !found) {
            const std::wstring name = answer.itemText.empty() ? std::to_wstring(answer.commandId)
                                                              : L"\"" + answer.itemText + L"\"";
            const std::wstring prefix =
                where.file.empty() ? std::wstring()
                                   : where.file + L":" + std::to_wstring(where.line) + L": ";
            LogLine(prefix + L"menu: no enabled item " + name);
        }
        chosen = found.value_or(0);
        Transcript::Get().AddLine(chosen != 0 ? L"menu: " + TextOf(menu, chosen) + L" (" +
                                                    std::to_wstring(chosen) + L")"
                                              : std::wstring(L"menu: cancel"));
    }
    if ((flags & kTrackReturnCommand) != 0)
        return chosen;
    if (chosen == 0)
        return 0;
    Post(owner, msg::kCommand, MakeWParam(static_cast<unsigned>(chosen), 0), 0);
    return 1;
}

}  // namespace host
