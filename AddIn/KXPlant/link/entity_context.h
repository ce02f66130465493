// The entity context menu "設備管理/設備台帳表示" on one linked equipment block, and the request
// that asks the asset manager to show that equipment's register.
#pragma once

#include "host/db/ids.h"
#include "host/editor/context_menus.h"

#include <cstdint>
#include <memory>

namespace host {
class Menu;
}

class CFMEntityContext : public host::ContextMenuSource {
public:
    static constexpr unsigned kRegisterItem = 32768;

    CFMEntityContext();
    ~CFMEntityContext() override;
    // The popup for a single pick-first block with an equipment number; null otherwise.
    host::Menu* GetMenu() override;
    void OnCommand(unsigned id) override;

private:
    std::unique_ptr<host::Menu> m_menu;
    host::ObjectId m_object;
};

namespace kxplant {

inline constexpr wchar_t kAssetManagerClass[] = L"KXAManager32Class";

// Sends the request to the asset manager's window; the error boxes when it is missing or answers
// 0. False on either.
bool RequestRegister(std::int32_t equipmentNumber);

}  // namespace kxplant
