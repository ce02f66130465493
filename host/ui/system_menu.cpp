#include "host/ui/system_menu.h"

#include "host/ui/detail/window_registry.h"
#include "host/ui/menu.h"
#include "host/ui/messages.h"

#include <cstdint>
#include <map>
#include <memory>

namespace host {

namespace {

std::map<std::uintptr_t, std::unique_ptr<Menu>>& SystemMenus()
{
    static std::map<std::uintptr_t, std::unique_ptr<Menu>> menus;
    return menus;
}

void ForgetSystemMenuOf(WindowHandle window)
{
    SystemMenus().erase(window.Value());
}

std::unique_ptr<Menu> StandardSystemMenu()
{
    auto menu = std::make_unique<Menu>();
    (void)menu->AddItem(system_command::kRestore, L"元のサイズに戻す(&R)");
    (void)menu->AddItem(system_command::kMove, L"移動(&M)");
    (void)menu->AddItem(system_command::kSize, L"サイズ変更(&S)");
    (void)menu->AddItem(system_command::kMinimize, L"最小化(&N)");
    (void)menu->AddItem(system_command::kMaximize, L"最大化(&X)");
    (void)menu->AddItem(0, L"", kMenuSeparator);
    (void)menu->AddItem(system_command::kClose, L"閉じる(&C)\tAlt+F4");
    return menu;
}

}  // namespace

Menu* SystemMenu(WindowHandle window)
{
    if (!window.Exists() || (window.Style() & style::kSysMenu) == 0)
        return nullptr;
    detail::AddWindowGoneListener(&ForgetSystemMenuOf);
    auto& slot = SystemMenus()[window.Value()];
    if (!slot)
        slot = StandardSystemMenu();
    return slot.get();
}

bool RemoveSystemClose(WindowHandle window)
{
    Menu* menu = SystemMenu(window);
    if (menu == nullptr)
        return false;
    const auto at = menu->PositionOf(system_command::kClose);
    if (!at)
        return false;
    (void)menu->Remove(*at);
    if (*at > 0 && menu->IsSeparator(*at - 1))
        (void)menu->Remove(*at - 1);
    return true;
}

bool OffersSystemClose(WindowHandle window)
{
    Menu* menu = SystemMenu(window);
    return menu != nullptr && menu->PositionOf(system_command::kClose).has_value();
}

}  // namespace host
