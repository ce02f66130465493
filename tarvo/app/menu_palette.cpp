// The menu palette window and its message slots.
#include "tarvo/app/menu_palette.h"

#include "tarvo/app/entity_reactor_data.h"

#include "host/ui/message.h"

#include <memory>

namespace tarvo {
namespace {

// The one palette of the process; main thread only.
std::unique_ptr<CKxMenu>& PaletteSlot()
{
    static std::unique_ptr<CKxMenu> palette;
    return palette;
}

}  // namespace

CKxMenu* MenuPalette()
{
    return PaletteSlot().get();
}

bool CreateMenuPalette()
{
    if (PaletteSlot())
        return true;
    auto palette = std::make_unique<CKxMenu>();
    if (!palette->Create({.text = L"KxMenu"}))
        return false;
    palette->RegisterCallback(kKxRunPendingWork, [](host::WParam) { RunPendingReactorWork(); });
    PaletteSlot() = std::move(palette);
    return true;
}

void DestroyMenuPalette()
{
    PaletteSlot().reset();
}

void SendPendingReactorWork()
{
    if (CKxMenu* palette = MenuPalette(); palette != nullptr && !palette->Handle().IsNull())
        (void)host::Send(palette->Handle(), kKxRunPendingWork, 100, 0);
}

}  // namespace tarvo

CKxMenu::CKxMenu() = default;
CKxMenu::~CKxMenu() = default;

void CKxMenu::RegisterCallback(host::MessageId message, std::function<void(host::WParam)> callback)
{
    if (callback)
        m_callbacks[message] = std::move(callback);
    else
        m_callbacks.erase(message);
}

host::LResult CKxMenu::OnMessage(host::Message& m)
{
    if (auto it = m_callbacks.find(m.id); it != m_callbacks.end()) {
        // A copy: the callback may register another for its own message.
        const auto callback = it->second;
        callback(m.wParam);
        return 0;
    }
    return Default(m);
}
